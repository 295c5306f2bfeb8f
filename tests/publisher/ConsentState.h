// ConsentState: puts the consent manager's class-wide state (the record, listeners, templates,
// detected region, country host and names file) back where a fresh process starts.
#pragma once

#include <memory>

#include "publisher/consent/CMP.h"
#include "publisher/consent/CountryNames.h"
#include "publisher/consent/LinkHandlerForRichText.h"
#include "publisher/consent/RegionIdentifier.h"

namespace publisher::test {

inline void ResetConsentState() {
    CMP::eventHandler.RemoveAll();
    CMP::OnUserEmailReceivedEventHandler.RemoveAll();
    CMP::acceptAllEventHandler.RemoveAll();
    CMP::privacySettingsView = {};
    CMP::GDPRView = {};
    CMP::TCData = std::make_shared<Pelora::CMP::TCData>();
    CMP::staticSDKStarter = nullptr;
    RegionIdentifier::region = {};
    RegionIdentifier::hostOverride.clear();
    LinkHandlerForRichText::OnClickedOnLinkEvent.RemoveAll();
    CountryNames::SetSource(CountryNames::kDefaultSource);
}

}  // namespace publisher::test
