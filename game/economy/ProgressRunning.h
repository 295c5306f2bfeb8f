// ProgressRunning: the fleet panel that holds the plane cards. It slides open and shut through its
// animator's "Open" and "Close" triggers, its add-plane button opens the buy panel, and while two
// or more cards have earnings waiting it offers to collect them all at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"

namespace skyroutes {

class ProgressRunning : public engine::Component {
public:
    static inline engine::Ref<ProgressRunning> instance;
    static constexpr const char* kOpenTrigger = "Open";
    static constexpr const char* kCloseTrigger = "Close";

    engine::Ref<engine::Node> content;  // the plane cards go under it
    engine::Ref<engine::Node> open;
    engine::Ref<engine::Node> close;
    engine::Ref<engine::Node> addbutton;
    engine::Ref<engine::Node> rectCity;
    engine::Ref<engine::Node> collectAll;  // the header's collect of every card

    static constexpr int kCollectAllFrom = 2;  // cards with earnings waiting

    void Awake() override;
    void Start() override;
    void Update() override;

    void OpenPanel();
    void ClosePanel();
    void AddPlane();
    // Opens the panel, so the coins fly from the cards the player sees, and collects each card
    // that offers its collect.
    void CollectAll();

private:
    void Fire(const char* trigger);
};

}  // namespace skyroutes
