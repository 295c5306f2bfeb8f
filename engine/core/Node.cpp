/*
 * Keeps the scene tree, node activity and world transforms in step as nodes are moved, switched
 * and changed. A node is owned by one list, its parent's children or its scene's roots, and
 * reparenting moves the unique_ptr from one list to another. World-space setters convert into the
 * parent's space and store local values, which marks the cached world data stale; reads rebuild
 * it, ancestors first. Changes of effective activity are handed to the current Application.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

Node::Node(std::string nodeName, Scene& owner) : name(std::move(nodeName)), scene(&owner) {}

Node::~Node() {
    // Children go before components, so nothing outlives what it may point at above it.
    children.clear();
    // Cleared by hand because members are destroyed in reverse order of declaration, which would
    // take components before children.
    components.clear();
}

// Defined here because the header's templates see Component only as a forward declaration and
// cannot read its fields.
bool Node::Alive(const Component* component) { return !component->destroyed; }

// --- activity ------------------------------------------------------------------------------------

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    const bool parentActive = !parent || parent->activeInHierarchy;
    // Under an inactive parent only the flag changes, since the node's effective state stays off.
    // UpdateHierarchyActive takes the flag into account later, for instance when the node gets an
    // active parent.
    if (!parentActive) return;
    if (active)
        Application::Current().OnHierarchyActivated(*this);
    else
        Application::Current().OnHierarchyDeactivated(*this);
}

void Node::UpdateHierarchyActive() {
    const bool shouldBe = activeSelf && (!parent || parent->activeInHierarchy);
    if (shouldBe == activeInHierarchy) return;
    if (shouldBe)
        Application::Current().OnHierarchyActivated(*this);
    else
        Application::Current().OnHierarchyDeactivated(*this);
}

std::string Node::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

// --- hierarchy -----------------------------------------------------------------------------------

Node* Node::Child(std::size_t index) const {
    if (index < children.size()) return children[index].get();
    Log::Error("Node: '" + name + "' has no child at index " + std::to_string(index) + " (it has " +
               std::to_string(children.size()) + ")");
    return nullptr;
}

std::vector<std::unique_ptr<Node>>& Node::OwnerList() { return parent ? parent->children : scene->roots; }

std::size_t Node::SiblingIndex() const {
    auto& list = const_cast<Node*>(this)->OwnerList();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    auto& list = OwnerList();
    const std::size_t from = SiblingIndex();
    // The clamp makes an index past the end mean last. As the node is erased before it is
    // inserted, index is its final place: moving a to 2 in [a, b, c, d] gives [b, c, a, d].
    index = std::min(index, list.size() - 1);
    auto self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(OwnerList().size() - 1); }
void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// Walks down one name at a time: "a/b" looks for "a" here, then "b" under it. Among siblings of
// the same name the first wins, and an empty path gives this node itself.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& child : current->children)
            if (child->name == head) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        // The last name needs its own case: npos + 1 wraps to 0, so substr would return the same
        // name again.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

Node& Node::CreateChild(std::string childName) {
    children.push_back(std::unique_ptr<Node>(new Node(std::move(childName), *scene)));
    Node& child = *children.back();
    child.parent = this;
    // activeSelf starts true, so the parent's effective state is the child's too.
    child.activeInHierarchy = activeInHierarchy;
    return child;
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = parent; n; n = n->parent)
        if (n == &ancestor) return true;
    return false;
}

// Finds the list through parent and scene, so callers must detach before they change either. The
// returned pointer is then the only owner, and dropping it would delete the subtree.
std::unique_ptr<Node> Node::DetachFromOwner() {
    auto& list = OwnerList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    list.erase(it);
    return self;
}

void Node::SetParent(Node* newParent, bool keepWorld) {
    if (newParent == parent) return;
    // Such a move would close a loop in the parent chain, and the walks up it in Path,
    // LocalToWorld and IsChildOf would not end.
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
        Log::Error("Node: cannot parent '" + name + "' under itself or its own child");
        return;
    }
    // Read while the old parent is still in place, since these values depend on it.
    const Vec3 worldPosition = Position();
    const Quat worldRot = Rotation();
    const Vec3 worldScale = LossyScale();

    std::unique_ptr<Node> self = DetachFromOwner();
    parent = newParent;
    if (newParent) {
        AssignSceneRecursive(*newParent->scene);
        newParent->children.push_back(std::move(self));
    } else {
        AssignSceneRecursive(*scene);
        scene->roots.push_back(std::move(self));
    }
    if (keepWorld) {
        SetPosition(worldPosition);
        SetRotation(worldRot);
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1.0f);
        // Undoes the new parent's scale per axis: world scale 6 under a parent scale of 2 gives 3.
        // An axis on which the parent is 0 gets 0 instead of a division by zero.
        localScale = Vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                          parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                          parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f);
    }
    // localScale was written directly, and without keepWorld no setter has run, so the cache may
    // still hold the matrix made under the old parent.
    InvalidateWorld();
    UpdateHierarchyActive();
}

void Node::AssignSceneRecursive(Scene& target) {
    scene = &target;
    for (auto& child : children) child->AssignSceneRecursive(target);
}

void Node::AssignScene(Scene& target) {
    // A child stays in its parent's scene, so only roots are moved.
    if (parent) return;
    std::unique_ptr<Node> self = DetachFromOwner();
    AssignSceneRecursive(target);
    target.roots.push_back(std::move(self));
}

// --- components ----------------------------------------------------------------------------------

void Node::SetFrameSteps(Component& component, std::uint8_t steps) { component.frameSteps = steps; }

void Node::Attach(std::unique_ptr<Component> component) {
    // The reference is taken before the move empties the pointer; the component itself stays at
    // the same address. Its node is set before Application hears of it.
    Component& c = *component;
    c.node = this;
    components.push_back(std::move(component));
    Application::Current().OnComponentAttached(c);
}

// --- transform -----------------------------------------------------------------------------------

void Node::InvalidateWorld() {
    // A stale node has a stale subtree, because reading a child first refreshes its parent.
    // Stopping here makes repeated changes between two reads cheap.
    if (worldDirty) return;
    worldDirty = true;
    if (childrenStale) return;
    for (auto& child : children) child->InvalidateWorld();
    childrenStale = true;
}

const Mat4& Node::LocalToWorld() const {
    if (worldDirty) {
        const Mat4 local = TRS(localPosition, localRotation, localScale);
        worldMatrix = parent ? parent->LocalToWorld() * local : local;
        // Composed from quaternions instead of being taken out of the matrix, where scale is mixed
        // in.
        worldRotation = parent ? parent->Rotation() * localRotation : localRotation;
        worldDirty = false;
        inverseStale = true;
        // This child is now fresh, so the parent's next InvalidateWorld must visit its children
        // again. Without this line it would skip them and leave this matrix outdated.
        if (parent) parent->childrenStale = false;
    }
    return worldMatrix;
}

Mat4 Node::WorldToLocal() const {
    // Must come before the test below, as a rebuild of the matrix is what sets inverseStale.
    const Mat4& world = LocalToWorld();
    if (inverseStale) {
        inverseWorldMatrix = glm::inverse(world);
        inverseStale = false;
    }
    return inverseWorldMatrix;
}

Vec3 Node::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Node::Rotation() const {
    LocalToWorld();
    return worldRotation;
}

Vec3 Node::LossyScale() const {
    // Multiplies scales axis by axis and ignores rotations between the levels, so under a rotated,
    // unevenly scaled parent it only approximates the real stretch.
    return parent ? parent->LossyScale() * localScale : localScale;
}

void Node::SetPosition(Vec3 world) { SetLocalPosition(parent ? InParentSpace(world) : world); }

// A parent scaled to zero on an axis has no inverse (a city still to grow in, say): along that axis
// the point is taken as though the scale were 1, so a child placed there sits where it was asked
// once the parent grows, instead of at a position of NaN.
Vec3 Node::InParentSpace(Vec3 world) const {
    const Vec3 scale = parent->LossyScale();
    if (scale.x != 0.0f && scale.y != 0.0f && scale.z != 0.0f) return Vec3(parent->WorldToLocal() * Vec4(world, 1.0f));
    // Undoes position, then rotation, then scale. For an unrotated parent at the origin with scale
    // (2, 0, 1), world (4, 5, 6) becomes (2, 5, 6).
    const Vec3 turned = glm::inverse(parent->Rotation()) * (world - parent->Position());
    const auto along = [](float value, float axisScale) { return axisScale != 0.0f ? value / axisScale : value; };
    return {along(turned.x, scale.x), along(turned.y, scale.y), along(turned.z, scale.z)};
}

void Node::SetRotation(Quat world) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * world : world);
}

Vec3 Node::Forward() const { return Rotation() * Vec3(0, 0, 1); }
Vec3 Node::Up() const { return Rotation() * Vec3(0, 1, 0); }
Vec3 Node::Right() const { return Rotation() * Vec3(1, 0, 0); }

Vec3 Node::TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1.0f)); }
Vec3 Node::InverseTransformPoint(Vec3 world) const { return Vec3(WorldToLocal() * Vec4(world, 1.0f)); }
Vec3 Node::TransformDirection(Vec3 local) const { return Rotation() * local; }
Vec3 Node::InverseTransformDirection(Vec3 world) const { return glm::inverse(Rotation()) * world; }

void Node::Translate(Vec3 offset, Space space) {
    // TransformDirection rotates without scaling, so a Self offset of length 2 moves the node 2
    // world units whatever its scale.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Node::Rotate(Vec3 eulerDegrees, Space space) {
    const Quat delta = Euler(eulerDegrees);
    // Multiplying on the right turns about the node's own axes, on the left about the world's.
    if (space == Space::Self)
        SetLocalRotation(localRotation * delta);
    else
        SetRotation(delta * Rotation());
}

void Node::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat delta = AngleAxis(degrees, axis);
    // Turns the offset from the point: at (2, 0, 0), half a turn about the y axis through (1, 0,
    // 0) takes offset (1, 0, 0) to (-1, 0, 0), so the node lands on the origin.
    SetPosition(point + delta * (Position() - point));
    SetRotation(delta * Rotation());
}

void Node::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    const Vec3 forward = worldTarget - Position();
    // A target closer than about 1e-6 units gives no usable direction, so the rotation is kept.
    if (glm::dot(forward, forward) < 1e-12f) return;
    SetRotation(LookRotation(forward, worldUp));
}

RectData& Node::EnsureRect() {
    if (!rect) rect = std::make_unique<RectData>();
    return *rect;
}

}  // namespace engine
