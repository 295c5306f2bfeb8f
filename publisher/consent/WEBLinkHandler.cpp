// WEBLinkHandler: the URL check is the engine's; anything else is refused there with a log line.
#include "publisher/consent/WEBLinkHandler.h"

#include "engine/platform/OpenUrl.h"
#include "engine/ui/TextLink.h"

namespace publisher {

void WEBLinkHandler::Awake() {
    if (!text) text = GetComponent<engine::Text>();
}

void WEBLinkHandler::OnPointerClick(engine::PointerEventData& eventData) {
    if (!text) return;
    if (const auto link = engine::TextLink::At(*text, eventData.position)) engine::OpenUrl::Open(link->id);
}

}  // namespace publisher
