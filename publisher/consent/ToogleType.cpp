// ToogleType: names and the partner mapping. The partner members follow ConsentPartners' order,
// with the analytics service slotted in after its parent company and the second analytics
// service last.
#include "publisher/consent/ToogleType.h"

#include <array>

#include "publisher/consent/ConsentPartners.h"

namespace publisher {

namespace {
using Pelora::CMP::ConsentPartners;

// Turns a switch type into its name and, for partners, into a vendor id, both by the member's
// numeric value. PartnerVendorId asks PartnerIndex for a position in ConsentPartners::kAll, so the
// enumeration, kNames and that list must change together.
constexpr int kFirstPartner = static_cast<int>(ToogleType::Adnova);
constexpr int kAnalytics = static_cast<int>(ToogleType::NimbusAnalytics);
constexpr int kLastPartner = static_cast<int>(ToogleType::StrataProgress);

// Indexed by value, 0 to 35. The size is fixed, so a name left out would shift those after it and
// leave a null pointer at the end.
constexpr std::array<const char*, 36> kNames = {
    "Dedault",       "EnableAllPurposes", "EnableAllPartners", "Adnova",        "BrightBid",
    "CobaltAds",     "DuneMedia",         "EchoReach",         "FjordExchange", "GlimmerAds",
    "HarborPlay",    "IrisMobile",        "JadeNetworks",      "KiteMetrics",   "LumenTrack",
    "MapleMonetize", "NimbusCloud",       "NimbusAnalytics",   "OrbitAudience", "PulseGrid",
    "QuartzAds",     "RivetBidding",      "Mediatrix",         "StrataProgress",
    "StoreAndAccessInformation",          "UseLimitedDataToSelectAds",          "CreateProfilesForPersonalizedAds",
    "UseProfilesToSelectPersonalizedAds", "CreateProfilesToPersonalizeContent", "UseProfilesToSelectPersonalizedContent",
    "MeasureAdvertisingPerfomance",       "MeasureContentPerfomance",           "UnderstandAudiencesThroughStatistics",
    "DevelopAndImproveServices",          "UseLimitedDataToSelectContent",      "VendorLegitimateInterest",
};

// The entry of ConsentPartners a partner member stands for, or -1.
int PartnerIndex(ToogleType type) {
    const int value = static_cast<int>(type);
    // The upper bound is exclusive: StrataProgress (23) has no entry in the list.
    if (value < kFirstPartner || value >= kLastPartner) return -1;
    if (value < kAnalytics) return value - kFirstPartner;
    // NimbusAnalytics shares its parent's entry, so later members move back by one: NimbusCloud 16
    // - 3 = 13, NimbusAnalytics 17 - 1 - 3 = 13, OrbitAudience 18 - 1 - 3 = 14, Mediatrix 22 - 1 -
    // 3 = 18.
    return value == kAnalytics ? kAnalytics - 1 - kFirstPartner : value - 1 - kFirstPartner;
}
}  // namespace

const char* ToogleTypeName(ToogleType type) {
    // A negative value becomes a huge index, so the one test below covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kNames.size() ? kNames[index] : "";
}

// NimbusCloud and NimbusAnalytics yield the same id, so their switches read and write one consent.
std::optional<std::int32_t> PartnerVendorId(ToogleType type) {
    const int index = PartnerIndex(type);
    if (index < 0) return std::nullopt;
    return ConsentPartners::kAll[static_cast<std::size_t>(index)].vendorId;
}

}  // namespace publisher
