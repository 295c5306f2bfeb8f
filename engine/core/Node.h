// Node: a scene object and its transform. A node has a name, an active flag, a parent and ordered
// children (which it owns), a local position, rotation and scale, and its components (which it
// owns). World transforms are cached and invalidated down the tree when a local value changes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectData.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Component;
class Scene;

enum class Space { Self, World };

class Node final : public Object {
public:
    ~Node() override;

    // --- identity and activity -------------------------------------------------------------
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    Scene* GetScene() const { return scene; }
    // Names from the scene root joined by '/'.
    std::string Path() const;

    // --- hierarchy -------------------------------------------------------------------------
    Node* Parent() const { return parent; }
    std::size_t ChildCount() const { return children.size(); }
    // The child at `index`, or null (with a log line) when there is none.
    Node* Child(std::size_t index) const;
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // A descendant by relative path ("a/b"), or null.
    Node* Find(std::string_view path) const;
    // Creates an active child node at the local origin.
    Node& CreateChild(std::string childName);
    // Moves this node under `newParent` (null: a root of its scene). With keepWorld the world
    // position, rotation and scale stay as they are.
    void SetParent(Node* newParent, bool keepWorld = true);
    bool IsChildOf(const Node& ancestor) const;

    // --- components ------------------------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        SetFrameSteps(ref, T::template FrameStepsOf<T>());
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && Alive(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent)
            if (T* found = n->GetComponent<T>()) return found;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get()); typed && Alive(c.get())) out.push_back(typed);
        for (const auto& child : children) child->GetComponentsInChildren(out, includeInactive);
    }
    // The last live T of the active subtree in drawing order (a parent before its children,
    // earlier siblings before later ones) that `accept` takes; a node `enter` refuses is passed
    // over with its subtree. The walk stops at the first taken, so it seldom visits everything.
    template <class T, class Enter, class Accept>
    T* FindLastInChildren(Enter&& enter, Accept&& accept) const {
        if (!activeInHierarchy || !enter(*this)) return nullptr;
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (T* found = (*child)->FindLastInChildren<T>(enter, accept)) return found;
        for (auto c = components.rbegin(); c != components.rend(); ++c)
            if (auto* typed = dynamic_cast<T*>(c->get()); typed && Alive(c->get()) && accept(*typed)) return typed;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // --- transform -------------------------------------------------------------------------
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEulerAngles() const { return EulerAngles(localRotation); }
    // A value set again unchanged keeps the cached world matrices of the subtree: followers and
    // tweens write every frame, often where the node already is. Inline: tweens call them for
    // every running tween every frame.
    void SetLocalPosition(Vec3 value) {
        const bool moved = value != localPosition;
        localPosition = value;
        if (moved) InvalidateWorld();
    }
    void SetLocalRotation(Quat value) {
        const Quat normalized = glm::normalize(value);
        const bool turned = normalized != localRotation;
        localRotation = normalized;
        if (turned) InvalidateWorld();
    }
    void SetLocalScale(Vec3 value) {
        const bool scaled = value != localScale;
        localScale = value;
        if (scaled) InvalidateWorld();
    }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 EulerAnglesWorld() const { return EulerAngles(Rotation()); }
    Vec3 LossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }

    Vec3 Forward() const;
    Vec3 Up() const;
    Vec3 Right() const;
    const Mat4& LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const;
    Vec3 InverseTransformDirection(Vec3 world) const;
    void Translate(Vec3 offset, Space space = Space::Self);
    void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3(0, 1, 0));

    // --- UI layout ---------------------------------------------------------------------------
    // Layout data of a UI node; null for a plain 3D node.
    RectData* Rect() { return rect.get(); }
    const RectData* Rect() const { return rect.get(); }
    RectData& EnsureRect();

private:
    friend class Scene;
    friend class Application;
    friend class Component;
    friend class SceneManager;

    Node(std::string name, Scene& scene);

    static bool Alive(const Component* component);
    void Attach(std::unique_ptr<Component> component);
    static void SetFrameSteps(Component& component, std::uint8_t steps);
    void InvalidateWorld();
    // `world` in the parent's space; the parent must be set.
    Vec3 InParentSpace(Vec3 world) const;
    void UpdateHierarchyActive();
    std::unique_ptr<Node> DetachFromOwner();
    std::vector<std::unique_ptr<Node>>& OwnerList();
    void AssignScene(Scene& newScene);
    void AssignSceneRecursive(Scene& target);

    std::string name;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    Scene* scene;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0.0f};
    Quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vec3 localScale{1.0f};
    mutable Mat4 worldMatrix{1.0f};
    mutable Quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool worldDirty = true;
    // Every child is stale already (a stale node's subtree always is), so invalidating this node
    // need not visit them: children nobody reads, such as a headless run's meshes, stay untouched.
    mutable bool childrenStale = true;
    // The inverse of worldMatrix, made when first asked for: children placed by world position
    // every frame under a still parent then cost no inversion.
    mutable Mat4 inverseWorldMatrix{1.0f};
    mutable bool inverseStale = true;

    std::unique_ptr<RectData> rect;
};

}  // namespace engine
