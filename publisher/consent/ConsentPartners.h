// ConsentPartners: the publisher and its partner companies as the consent screens name them: the
// name the legitimate interests are kept under, the vendor id and the privacy-policy page.
// The pages of these fictional partners live under the reserved .example domain.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "publisher/consent/ConsentIDs.h"

namespace Pelora::CMP {

struct ConsentPartner {
    const char* name;
    std::int32_t vendorId;
    const char* privacyPolicyUrl;
};

struct ConsentPartners {
    static constexpr const char* kPublisherName = "Pelora";
    static constexpr const char* kPublisherTermsUrl = "https://www.pelora.example/terms";
    static constexpr const char* kPublisherPrivacyPolicyUrl = "https://www.pelora.example/privacy";

    // In the partners' fixed order, which is also the order of ConsentIDs::PartnerVendors.
    static constexpr std::array<ConsentPartner, 19> kAll = {{
        {"Adnova", ConsentIDs::Adnova, "https://www.adnova.example/privacy"},
        {"BrightBid", ConsentIDs::BrightBid, "https://www.brightbid.example/privacy"},
        {"CobaltAds", ConsentIDs::CobaltAds, "https://www.cobaltads.example/privacy"},
        {"DuneMedia", ConsentIDs::DuneMedia, "https://www.dunemedia.example/privacy"},
        {"EchoReach", ConsentIDs::EchoReach, "https://www.echoreach.example/privacy"},
        {"FjordExchange", ConsentIDs::FjordExchange, "https://www.fjordexchange.example/privacy"},
        {"GlimmerAds", ConsentIDs::GlimmerAds, "https://www.glimmerads.example/privacy"},
        {"HarborPlay", ConsentIDs::HarborPlay, "https://www.harborplay.example/privacy"},
        {"IrisMobile", ConsentIDs::IrisMobile, "https://www.irismobile.example/privacy"},
        {"JadeNetworks", ConsentIDs::JadeNetworks, "https://www.jadenetworks.example/privacy"},
        {"KiteMetrics", ConsentIDs::KiteMetrics, "https://www.kitemetrics.example/privacy"},
        {"LumenTrack", ConsentIDs::LumenTrack, "https://www.lumentrack.example/privacy"},
        {"MapleMonetize", ConsentIDs::MapleMonetize, "https://www.maplemonetize.example/privacy"},
        {"NimbusCloud", ConsentIDs::NimbusCloud, "https://www.nimbuscloud.example/privacy"},
        {"OrbitAudience", ConsentIDs::OrbitAudience, "https://www.orbitaudience.example/privacy"},
        {"PulseGrid", ConsentIDs::PulseGrid, "https://www.pulsegrid.example/privacy"},
        {"QuartzAds", ConsentIDs::QuartzAds, "https://www.quartzads.example/privacy"},
        {"RivetBidding", ConsentIDs::RivetBidding, "https://www.rivetbidding.example/privacy"},
        {"Mediatrix", ConsentIDs::Mediatrix, "https://www.mediatrix.example/privacy"},
    }};

    // The partner of that name, or null.
    static constexpr const ConsentPartner* ByName(std::string_view name) {
        for (const ConsentPartner& partner : kAll)
            if (name == partner.name) return &partner;
        return nullptr;
    }
};

constexpr bool PartnersInVendorOrder() {
    if (ConsentPartners::kAll.size() != ConsentIDs::PartnerVendors.size()) return false;
    for (std::size_t i = 0; i < ConsentPartners::kAll.size(); ++i)
        if (ConsentPartners::kAll[i].vendorId != ConsentIDs::PartnerVendors[i]) return false;
    return true;
}
static_assert(PartnersInVendorOrder(), "ConsentPartners lists the partners in the order of ConsentIDs::PartnerVendors");

}  // namespace Pelora::CMP
