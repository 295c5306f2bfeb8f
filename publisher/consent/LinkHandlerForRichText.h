// LinkHandlerForRichText: tells whoever listens which link of its rich text was tapped, by the
// link's shown text and its id (the consent screens follow them).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Text.h"

namespace publisher {

class LinkHandlerForRichText : public engine::Component, public engine::PointerClickHandler {
public:
    // (keyword: the link's shown text, linkID)
    static inline engine::Event<const std::string&, const std::string&> OnClickedOnLinkEvent;

    engine::Ref<engine::Text> _tpmTextBox;  // the text on this node when not set

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace publisher
