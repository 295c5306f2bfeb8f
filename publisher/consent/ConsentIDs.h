// ConsentIDs: the ids the consent record is keyed by: the partner vendors' ids in the global
// vendor list of the consent framework (in the partners' fixed order) and the framework's purpose
// ids. The purposes the record keeps consents for are 2 to 10.
#pragma once

#include <array>
#include <cstdint>

namespace Pelora::CMP {

struct ConsentIDs {
    static constexpr std::int32_t Adnova = 42;
    static constexpr std::int32_t BrightBid = 97;
    static constexpr std::int32_t CobaltAds = 138;
    static constexpr std::int32_t DuneMedia = 211;
    static constexpr std::int32_t EchoReach = 276;
    static constexpr std::int32_t FjordExchange = 315;
    static constexpr std::int32_t GlimmerAds = 377;
    static constexpr std::int32_t HarborPlay = 431;
    static constexpr std::int32_t IrisMobile = 502;
    static constexpr std::int32_t JadeNetworks = 568;
    static constexpr std::int32_t KiteMetrics = 623;
    static constexpr std::int32_t LumenTrack = 690;
    static constexpr std::int32_t MapleMonetize = 745;
    static constexpr std::int32_t NimbusCloud = 803;
    static constexpr std::int32_t OrbitAudience = 884;
    static constexpr std::int32_t PulseGrid = 951;
    static constexpr std::int32_t QuartzAds = 1012;
    static constexpr std::int32_t RivetBidding = 1079;
    static constexpr std::int32_t Mediatrix = 1148;

    static constexpr std::int32_t StoreAndAccessInformation = 1;
    static constexpr std::int32_t UseLimitedDataToSelectAds = 2;
    static constexpr std::int32_t CreateProfilesForPersonalizedAds = 3;
    static constexpr std::int32_t UseProfilesToSelectPersonalizedAds = 4;
    static constexpr std::int32_t CreateProfilesToPersonalizeContent = 5;
    static constexpr std::int32_t UseProfilesToSelectPersonalizedContent = 6;
    static constexpr std::int32_t MeasureAdvertisingPerformance = 7;
    static constexpr std::int32_t MeasureContentPerformance = 8;
    static constexpr std::int32_t UnderstandAudiencesThroughStatistics = 9;
    static constexpr std::int32_t DevelopAndImproveServices = 10;
    static constexpr std::int32_t UseLimitedDataToSelectContent = 11;
    static constexpr std::int32_t MatchAndCombineData = 1;

    // The partner vendors, in their fixed order.
    static constexpr std::array<std::int32_t, 19> PartnerVendors = {
        Adnova,      BrightBid,   CobaltAds,     DuneMedia,   EchoReach,    FjordExchange, GlimmerAds,
        HarborPlay,  IrisMobile,  JadeNetworks,  KiteMetrics, LumenTrack,   MapleMonetize, NimbusCloud,
        OrbitAudience, PulseGrid, QuartzAds,     RivetBidding, Mediatrix,
    };
    // The purposes the record keeps a consent for.
    static constexpr std::array<std::int32_t, 9> RecordedPurposes = {
        UseLimitedDataToSelectAds,          CreateProfilesForPersonalizedAds,     UseProfilesToSelectPersonalizedAds,
        CreateProfilesToPersonalizeContent, UseProfilesToSelectPersonalizedContent, MeasureAdvertisingPerformance,
        MeasureContentPerformance,          UnderstandAudiencesThroughStatistics, DevelopAndImproveServices,
    };
};

}  // namespace Pelora::CMP
