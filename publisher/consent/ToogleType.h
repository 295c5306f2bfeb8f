// ToogleType: what a consent switch stands for: the two "all" switches, one partner each
// (members 3 to 23, in the partners' fixed order), the framework's purposes and the vendor's own
// legitimate interest. The purpose members and VendorLegitimateInterest are spelt exactly as the
// record's legitimate-interest names, which are matched against ToogleTypeName.
// Spelt so on purpose (bindings, records and scripts use them): `Toogle`, `Dedault`, `Perfomance`.
#pragma once

#include <cstdint>
#include <optional>

namespace publisher {

enum class ToogleType : std::int32_t {
    Dedault = 0,
    EnableAllPurposes = 1,
    EnableAllPartners = 2,
    Adnova = 3,
    BrightBid = 4,
    CobaltAds = 5,
    DuneMedia = 6,
    EchoReach = 7,
    FjordExchange = 8,
    GlimmerAds = 9,
    HarborPlay = 10,
    IrisMobile = 11,
    JadeNetworks = 12,
    KiteMetrics = 13,
    LumenTrack = 14,
    MapleMonetize = 15,
    NimbusCloud = 16,
    NimbusAnalytics = 17,  // the analytics and remote-config service of NimbusCloud
    OrbitAudience = 18,
    PulseGrid = 19,
    QuartzAds = 20,
    RivetBidding = 21,
    Mediatrix = 22,
    StrataProgress = 23,  // the second analytics service, not in the vendor list
    StoreAndAccessInformation = 24,
    UseLimitedDataToSelectAds = 25,
    CreateProfilesForPersonalizedAds = 26,
    UseProfilesToSelectPersonalizedAds = 27,
    CreateProfilesToPersonalizeContent = 28,
    UseProfilesToSelectPersonalizedContent = 29,
    MeasureAdvertisingPerfomance = 30,
    MeasureContentPerfomance = 31,
    UnderstandAudiencesThroughStatistics = 32,
    DevelopAndImproveServices = 33,
    UseLimitedDataToSelectContent = 34,
    VendorLegitimateInterest = 35,
};

// The member's name ("UseLimitedDataToSelectAds"); empty for a value outside the enumeration.
const char* ToogleTypeName(ToogleType type);
// The vendor id a partner member stands for; nothing for every other member and for the partner
// outside the vendor list.
std::optional<std::int32_t> PartnerVendorId(ToogleType type);

}  // namespace publisher
