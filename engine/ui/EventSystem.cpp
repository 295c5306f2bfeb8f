#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/DeselectHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/SelectHandler.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

template <class Handler>
bool Handles(const Node& node) {
    for (const auto& component : node.Components())
        if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
    return false;
}

// The nearest node at or above `start` with an active component handling `Handler`, or null.
template <class Handler>
Node* HandlerOf(Node* start) {
    for (Node* n = start; n; n = n->Parent())
        if (Handles<Handler>(*n)) return n;
    return nullptr;
}

// Calls `call` on every active `Handler` of `node`. The components are gathered first, since a
// handler may add, remove or destroy components while it runs.
template <class Handler, class Call>
void Execute(Node* node, Call&& call) {
    if (!node) return;
    std::vector<Ref<Component>> targets;
    for (const auto& component : node->Components())
        if (dynamic_cast<Handler*>(component.get())) targets.emplace_back(component.get());
    for (const Ref<Component>& target : targets)
        if (target && target->IsActiveAndEnabled()) call(*dynamic_cast<Handler*>(target.Get()));
}

// Sends `Handler` to the nearest node at or above `start` that handles it; returns that node.
template <class Handler, class Call>
Node* ExecuteHierarchy(Node* start, Call&& call) {
    Node* target = HandlerOf<Handler>(start);
    Execute<Handler>(target, call);
    return target;
}

}  // namespace

EventSystem::EventSystem() {
    // Input hooks the frame first, so this runs on the touches it has just updated.
    Input::Current();
    frameHook = FrameHook(FramePhase::Input, [this] { Process(); });
}

// --- raycasting ----------------------------------------------------------------------------------

Node* EventSystem::Raycast(Vec2 screenPixels, const Node* ignored) {
    const std::vector<Canvas*>& canvases = CanvasRegistry::Current().Sorted();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        // A nested canvas is searched as part of the tree that holds it.
        if (!canvas.IsActiveAndEnabled() || Canvas::RootOf(canvas.GetNode()) != &canvas) continue;
        if (Node* hit = RaycastCanvas(canvas, screenPixels, ignored)) return hit;
    }
    return nullptr;
}

// The topmost graphic under the point, found from the top down: a subtree clipped by a mask
// that leaves the point out, or the ignored one, is passed over whole, so a long scrolled list
// costs only its visible part.
Node* EventSystem::RaycastCanvas(Canvas& canvas, Vec2 screenPixels, const Node* ignored) {
    const Vec2 point = canvas.ScreenToCanvas(screenPixels);
    const auto enter = [&](const Node& node) {
        if (&node == ignored) return false;
        const auto* mask = node.GetComponent<RectMask>();
        return !mask || !mask->Enabled() || UiLayout::Contains(node, point);
    };
    const auto hits = [&](const Graphic& graphic) {
        if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled()) return false;
        const Node& node = graphic.GetNode();
        return UiLayout::Contains(node, point) && RectMask::PassesMasks(node, point) &&
               CanvasGroup::GroupsBlockRaycasts(node);
    };
    const Graphic* hit = canvas.GetNode().FindLastInChildren<Graphic>(enter, hits);
    return hit ? &hit->GetNode() : nullptr;
}

bool EventSystem::Reaches(const Node& target, Vec2 screenPixels, const Node* ignored) {
    const Node* hit = Raycast(screenPixels, ignored);
    return hit && (hit == &target || hit->IsChildOf(target));
}

bool EventSystem::IsPointerOverUi(int finger) {
    // The newest pointer of the finger, which may have ended this frame.
    auto it = std::find_if(pointers.rbegin(), pointers.rend(),
                           [&](const Pointer& p) { return p.data.pointerId == finger; });
    if (it != pointers.rend()) return static_cast<bool>(it->data.pointerEnter);
    return finger == 0 && Raycast(Input::MousePosition()) != nullptr;
}

bool EventSystem::PressesControl(Vec2 screenPixels) {
    return HandlerOf<PointerClickHandler>(Raycast(screenPixels)) != nullptr;
}

// --- selection -----------------------------------------------------------------------------------

void EventSystem::SetSelected(Node* node) {
    if (selected == node) return;
    Node* previous = selected.Get();
    selected = node;
    Execute<DeselectHandler>(previous, [](DeselectHandler& h) { h.OnDeselect(); });
    Execute<SelectHandler>(node, [](SelectHandler& h) { h.OnSelect(); });
}

// --- pointer routing -----------------------------------------------------------------------------

void EventSystem::Process() {
    DropFinishedPointers();
    touches.assign(Input::Touches().begin(), Input::Touches().end());
    for (const Touch& touch : touches) {
        Pointer* pointer = Find(touch.fingerId);
        if (touch.phase == TouchPhase::Began) {
            if (pointer) Cancel(*pointer);
            Press(touch);
        } else if (!pointer) {
            continue;  // a finger that went down before this system existed
        } else if (touch.phase == TouchPhase::Moved) {
            Move(*pointer, touch);
        } else if (touch.phase == TouchPhase::Ended) {
            Release(*pointer, touch);
        }
    }
}

void EventSystem::DropFinishedPointers() {
    // A finger that vanished without coming up (input reset on focus loss) is cancelled.
    for (Pointer& pointer : pointers) {
        const bool present = std::any_of(Input::Touches().begin(), Input::Touches().end(),
                                         [&](const Touch& t) { return t.fingerId == pointer.data.pointerId; });
        if (!pointer.ended && !present) Cancel(pointer);
    }
    std::erase_if(pointers, [](const Pointer& p) { return p.ended; });
}

EventSystem::Pointer* EventSystem::Find(int finger) {
    // An ended pointer stays until the next frame, beside a new press of the same finger.
    auto it = std::find_if(pointers.begin(), pointers.end(),
                           [&](const Pointer& p) { return p.data.pointerId == finger && !p.ended; });
    return it == pointers.end() ? nullptr : &*it;
}

void EventSystem::Press(const Touch& touch) {
    Pointer& pointer = pointers.emplace_back();
    PointerEventData& data = pointer.data;
    data.pointerId = touch.fingerId;
    data.position = touch.position;
    data.pressPosition = touch.position;
    Node* hit = Raycast(touch.position);
    data.pointerEnter = hit;
    data.rawPointerPress = hit;

    // Tapping anywhere but the selected control (or inside it) takes the selection away.
    if (HandlerOf<SelectHandler>(hit) != selected.Get()) SetSelected(nullptr);

    Node* press = ExecuteHierarchy<PointerDownHandler>(hit, [&](PointerDownHandler& h) { h.OnPointerDown(data); });
    data.pointerPress = press ? press : HandlerOf<PointerClickHandler>(hit);
    data.eligibleForClick = true;
    data.pointerDrag = HandlerOf<DragHandler>(hit);
}

void EventSystem::Move(Pointer& pointer, const Touch& touch) {
    PointerEventData& data = pointer.data;
    data.position = touch.position;
    data.delta = touch.deltaPosition;
    data.pointerEnter = Raycast(touch.position);
    BeginDragIfPastThreshold(data);
    if (data.dragging && data.pointerDrag)
        Execute<DragHandler>(data.pointerDrag.Get(), [&](DragHandler& h) { h.OnDrag(data); });
}

void EventSystem::BeginDragIfPastThreshold(PointerEventData& data) {
    if (data.dragging || !data.pointerDrag) return;
    if (data.useDragThreshold && glm::distance(data.position, data.pressPosition) < kDragThreshold) return;
    data.dragging = true;
    Execute<BeginDragHandler>(data.pointerDrag.Get(), [&](BeginDragHandler& h) { h.OnBeginDrag(data); });
    // A drag taken by another node (a scroll view under a button) ends the press without a click.
    if (data.pointerPress && data.pointerPress != data.pointerDrag) {
        Execute<PointerUpHandler>(data.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
        data.pointerPress = nullptr;
        data.eligibleForClick = false;
    }
}

bool EventSystem::Release(Pointer& pointer, const Touch& touch) {
    PointerEventData& data = pointer.data;
    data.position = touch.position;
    data.delta = touch.deltaPosition;
    Node* press = data.pointerPress.Get();
    Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    // Hit-tested once the press has let go, so a control that shrank while held still takes a
    // finger that comes up on its edge.
    Node* hit = Raycast(touch.position);
    data.pointerEnter = hit;
    const bool clicked = press && data.eligibleForClick && HandlerOf<PointerClickHandler>(hit) == press;
    if (clicked) Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        Execute<EndDragHandler>(data.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    pointer.ended = true;
    return clicked;
}

Node* EventSystem::Tap(Vec2 screenPixels) {
    if (Pointer* earlier = Find(kTapFinger)) Cancel(*earlier);
    Touch touch{kTapFinger, screenPixels, Vec2(0.0f), TouchPhase::Began};
    Press(touch);
    Pointer& pointer = pointers.back();
    const Ref<Node> press = pointer.data.pointerPress;  // a click handler may destroy it
    touch.phase = TouchPhase::Ended;
    return Release(pointer, touch) ? press.Get() : nullptr;
}

void EventSystem::Cancel(Pointer& pointer) {
    PointerEventData& data = pointer.data;
    Execute<PointerUpHandler>(data.pointerPress.Get(), [&](PointerUpHandler& h) { h.OnPointerUp(data); });
    if (data.dragging)
        Execute<EndDragHandler>(data.pointerDrag.Get(), [&](EndDragHandler& h) { h.OnEndDrag(data); });
    data.pointerEnter = nullptr;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
    data.dragging = false;
    pointer.ended = true;
}

}  // namespace engine
