// ConsentRecordFuzz: any bytes as the consent record file. Loading never crashes, whatever record
// comes out is usable by the consent screens' calls, and the file it saves loads back unchanged.
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SavingSystem.h"
#include "game/frame/StoreKeys.h"
#include "publisher/PublisherKeys.h"
#include "publisher/consent/CMP.h"
#include "publisher/consent/ConsentIDs.h"
#include "publisher/consent/LegitimateInterests.h"

namespace {

namespace keys = skyroutes::keys;
using publisher::CMP;
using RecordFile = engine::SavingSystem<Pelora::CMP::TCData>;

// What the consent screens do with a record: read every switch, flip one, publish the keys.
void UseRecord() {
    Pelora::CMP::TCData& record = *CMP::TCData;
    for (const std::int32_t id : Pelora::CMP::ConsentIDs::RecordedPurposes)
        static_cast<void>(CMP::GetConsentStatus(record.purposes.consents, id));
    for (const std::int32_t id : Pelora::CMP::ConsentIDs::PartnerVendors)
        static_cast<void>(CMP::GetConsentStatus(record.vendors.consents, id));
    for (const char* vendor : Pelora::CMP::LegitimateInterests::VendorNames())
        static_cast<void>(CMP::GetLegitimateInterestStatus(publisher::ToogleType::VendorLegitimateInterest, vendor));
    record.purposes.consents.Set(Pelora::CMP::ConsentIDs::RecordedPurposes.front(), true);
    CMP::ChangeLegitimateInterestStatus(publisher::ToogleType::VendorLegitimateInterest,
                                        Pelora::CMP::LegitimateInterests::VendorNames().front(), true);
    CMP::UpdateConsents();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    publisher::PublisherKeys::Set({keys::sessionNumber, keys::gdpr, keys::iabCmpPresent, keys::iabConsentString,
                                   keys::iabParsedPurposeConsents, keys::iabParsedVendorConsents,
                                   keys::iabSubjectToGdpr, keys::useNonStandardStacks});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzFolder folder("consent");
    folder.Clear();
    engine::DataFolder::Set(folder.Path());
    fuzz::FuzzFolder::Write(RecordFile::savePath(), data, size);

    CMP::LoadTCData();
    UseRecord();
    const std::string saved = fuzz::FuzzFolder::Read(RecordFile::savePath());

    // The record's own file must read back as itself.
    CMP::LoadTCData();
    CMP::SaveTCData();
    fuzz::Require(fuzz::FuzzFolder::Read(RecordFile::savePath()) == saved);
    engine::Log::ClearRecent();
    return 0;
}
