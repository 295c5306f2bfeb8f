// LinkHandlerForRichText: a tap beside every link does nothing.
#include "publisher/consent/LinkHandlerForRichText.h"

#include "engine/ui/TextLink.h"

namespace publisher {

void LinkHandlerForRichText::Awake() {
    if (!_tpmTextBox) _tpmTextBox = GetComponent<engine::Text>();
}

void LinkHandlerForRichText::OnPointerClick(engine::PointerEventData& eventData) {
    if (!_tpmTextBox) return;
    if (const auto link = engine::TextLink::At(*_tpmTextBox, eventData.position)) OnClickedOnLinkEvent.Invoke(link->text, link->id);
}

}  // namespace publisher
