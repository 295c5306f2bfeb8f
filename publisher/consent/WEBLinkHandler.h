// WEBLinkHandler: opens the web page a tapped link of its rich text names in its id. Only http
// and https addresses open, in the system's browser, never through a shell.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Text.h"

namespace publisher {

class WEBLinkHandler : public engine::Component, public engine::PointerClickHandler {
public:
    engine::Ref<engine::Text> text;  // the text on this node when not set

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace publisher
