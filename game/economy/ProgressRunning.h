// ProgressRunning: the fleet panel that holds the plane cards. It slides open and shut through its
// animator's "Open" and "Close" triggers, and its add-plane button opens the buy panel.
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

    void Awake() override;
    void Start() override;

    void OpenPanel();
    void ClosePanel();
    void AddPlane();

private:
    void Fire(const char* trigger);
};

}  // namespace skyroutes
