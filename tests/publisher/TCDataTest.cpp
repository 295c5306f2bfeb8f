// The consent record: its file name and JSON shape, its TC string read by a standard decoder, and
// what loading a file keeps, replaces and refuses.
#include "publisher/consent/TCData.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ConsentTest.h"
#include "TcStringDecoder.h"
#include "publisher/consent/ConsentIDs.h"
#include "publisher/consent/ConsentPartners.h"

namespace publisher::test {
namespace {

using Pelora::CMP::ConsentIDs;
using Pelora::CMP::TCData;

// The consent record is followed through saving, decoding and loading. RecordFile writes and reads
// it as a JSON file, TcStringDecoder reads its consent string independently so that the string and
// the record's fields can be compared, and CMP::LoadTCData loads it the way the program does. The
// tests edit the JSON between saving and loading to see which members are taken from the file,
// which keep their fixed values and which make the whole file be refused.
class ConsentRecord : public ConsentTest {};

// Needs ordered_json, which keeps members in the order they were written. The plain json type
// sorts its keys, so a change in the member order would go unnoticed.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

TEST_F(ConsentRecord, IsSavedUnderItsQualifiedTypeNameWithTheMembersInTheirOrder) {
    EXPECT_EQ(RecordFile::fileName(), "Pelora.CMP.TCData");
    RecordFile::SaveJsonData(TCData());
    const nlohmann::ordered_json file = RecordOnDisk();

    EXPECT_EQ(Keys(file), (std::vector<std::string>{"tcString", "acString", "tcfPolicyVersion", "cmpId", "cmpVersion", "gdprApplies",
                                                    "eventStatus", "cmpStatus", "listenerId", "isServiceSpecific", "useNonStandardTexts",
                                                    "publisherCC", "purposeOneTreatment", "purposes", "vendors", "legitimateInterests",
                                                    "IsAlreadyAsked"}));
    EXPECT_TRUE(file["eventStatus"].is_null());
    EXPECT_EQ(file["tcfPolicyVersion"], 4);
    // The keys start at "2": the record has no entry for purpose 1.
    EXPECT_EQ(Keys(file["purposes"]["consents"]), (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    std::vector<std::string> vendorIds;
    for (int id : ConsentIDs::PartnerVendors) vendorIds.push_back(std::to_string(id));
    EXPECT_EQ(Keys(file["vendors"]["consents"]), vendorIds);

    const auto& interests = file["legitimateInterests"]["consents"];
    ASSERT_EQ(interests.size(), 20u);
    EXPECT_EQ(interests[0]["vendorName"], "Pelora");
    EXPECT_EQ(interests[19]["vendorName"], "Mediatrix");
    for (const auto& vendor : interests) {
        ASSERT_EQ(vendor["legitimateInterests"].size(), 11u);
        EXPECT_EQ(Keys(vendor["legitimateInterests"][0]), (std::vector<std::string>{"legitimateInterestName", "purposeID", "isConsented"}));
    }
    // Compared letter for letter, spelling included, since the name is part of the saved file.
    EXPECT_EQ(interests[3]["legitimateInterests"][5]["legitimateInterestName"], "MeasureAdvertisingPerfomance");
    // The last of the eleven entries is for the vendor as a whole and belongs to no single
    // purpose, which the purposeID of -1 marks.
    EXPECT_EQ(interests[3]["legitimateInterests"][10], nlohmann::ordered_json({{"legitimateInterestName", "VendorLegitimateInterest"},
                                                                               {"purposeID", -1},
                                                                               {"isConsented", false}}));
    const std::string text = file.dump();
    // The first and the last "true" are at the same position, so the text holds at most one. The
    // next line shows that this one is isServiceSpecific, which is not a consent.
    EXPECT_EQ(text.find("true"), text.rfind("true"));  // a fresh record consents to nothing
    EXPECT_TRUE(file["isServiceSpecific"].get<bool>());
}

TEST_F(ConsentRecord, ItsConsentStringIsAValidFrameworkStringThatSaysWhatTheRecordSays) {
    const TCData record;
    // The 240 characters are the 44 of the first segment, the dot and the 195 of the second, as
    // the pattern below spells out.
    ASSERT_EQ(record.tcString.size(), 240u);
    EXPECT_TRUE(std::regex_match(record.tcString, std::regex("[A-Za-z0-9_-]{44}\\.[A-Za-z0-9_-]{195}")));
    EXPECT_TRUE(std::regex_match(record.acString, std::regex("1~[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+")));

    const TcString decoded = TcStringDecoder::Decode(record.tcString);
    EXPECT_EQ(decoded.core.version, 2);
    EXPECT_EQ(decoded.core.cmpId, record.cmpId);
    EXPECT_EQ(decoded.core.cmpVersion, record.cmpVersion);
    EXPECT_EQ(decoded.core.tcfPolicyVersion, record.tcfPolicyVersion);
    EXPECT_EQ(decoded.core.isServiceSpecific, record.isServiceSpecific);
    EXPECT_EQ(decoded.core.useNonStandardTexts, record.useNonStandardTexts);
    EXPECT_EQ(decoded.core.purposeOneTreatment, record.purposeOneTreatment);
    EXPECT_EQ(decoded.core.publisherCC, record.publisherCC);
    EXPECT_EQ(decoded.core.consentLanguage, "EN");
    EXPECT_GT(decoded.core.created, 0);
    EXPECT_LE(decoded.core.created, decoded.core.lastUpdated);
    // Nothing is consented to in the string, as in a fresh record.
    EXPECT_EQ(decoded.core.purposesConsent, 0u);
    EXPECT_EQ(decoded.core.specialFeatureOptIns, 0u);
    EXPECT_TRUE(decoded.core.vendorConsents.empty());
    EXPECT_TRUE(decoded.core.vendorLegitimateInterests.empty());
    EXPECT_EQ(decoded.core.publisherRestrictions, 0);
    ASSERT_TRUE(decoded.hasDisclosedVendors);
    // Compared as sets, because the string says which vendors are disclosed and not in what order
    // the list names them.
    EXPECT_EQ(decoded.disclosedVendors, std::set<int>(ConsentIDs::PartnerVendors.begin(), ConsentIDs::PartnerVendors.end()));
}

TEST_F(ConsentRecord, TheDecoderRefusesWhatAStrictDecoderRefuses) {
    const std::string good = TCData().tcString;
    // The first is cut inside the first segment, the second has a character outside the base64url
    // alphabet in an otherwise full-length string, and the third stops two characters after the
    // dot.
    for (const std::string& bad : {good.substr(0, 30), "CP6y*kAP" + good.substr(8), good.substr(0, 47), std::string("BOEFEAyOEFEAyAHABDENAI4AAAB9vABAASA")})
        EXPECT_THROW(TcStringDecoder::Decode(bad), std::runtime_error) << bad;
}

TEST_F(ConsentRecord, LoadingKeepsTheFixedValuesReplacesWhatIsThereAndLeavesWhatIsMissing) {
    nlohmann::ordered_json file = TCData();
    // Three members with fixed values are altered here. Loading must ignore what the file says
    // about them and keep the built-in constants.
    file["tcString"] = "tampered";
    file["cmpId"] = 1;
    file["publisherCC"] = "ZZ";
    // Only two purposes, with 5 ahead of 3. If loading merged them into the default nine the size
    // would stay 9, and if it sorted them 3 would come first. The test expects neither.
    file["purposes"] = {{"consents", {{"5", true}, {"3", false}}}};
    file.erase("vendors");
    file["IsAlreadyAsked"] = true;
    file["eventStatus"] = "useractioncomplete";
    ASSERT_TRUE(engine::JsonFile::WriteText(RecordFile::savePath(), file.dump(2)));

    const TCData loaded = RecordFile::LoadJsonData();

    EXPECT_EQ(loaded.tcString, TCData::kDefaultTcString);
    EXPECT_EQ(loaded.cmpId, TCData::kCmpId);
    EXPECT_EQ(loaded.publisherCC, TCData::kPublisherCountry);
    ASSERT_EQ(loaded.purposes.consents.Size(), 2u);
    EXPECT_EQ(loaded.purposes.consents.Entries()[0], std::make_pair(5, true));  // the file's order is kept
    // The member was erased from the file, so it must keep what a new record has.
    EXPECT_EQ(loaded.vendors, TCData().vendors);
    EXPECT_TRUE(loaded.IsAlreadyAsked);
    EXPECT_EQ(loaded.eventStatus, "useractioncomplete");
}

TEST_F(ConsentRecord, AnUnreadableFileGivesAFreshRecordAndALogLine) {
    // Builds a valid record with one member replaced. IsAlreadyAsked is set to true first, so a
    // loader that took over some members before reaching the bad one would be caught. The
    // replacement comes last, which lets a case overwrite IsAlreadyAsked itself.
    auto withMember = [](const char* name, nlohmann::ordered_json value) {
        nlohmann::ordered_json file = TCData();
        file["IsAlreadyAsked"] = true;
        file[name] = std::move(value);
        return file.dump();
    };
    // Besides broken JSON and wrong types, the cases include numbers that do not fit the member.
    // 4294967296 is 2 to the power of 32 and would turn into 0 if cut to 32 bits, so it has to be
    // refused and not narrowed. The last case hides such a number deep inside the vendor list.
    const std::string cases[] = {
        "{ not json",
        withMember("purposes", nlohmann::ordered_json::array()),
        withMember("vendors", {{"consents", {{"seven", true}}}}),
        withMember("IsAlreadyAsked", "yes"),
        withMember("legitimateInterests", nullptr),
        withMember("listenerId", 1e300),
        withMember("listenerId", 4294967296),
        withMember("legitimateInterests",
                   {{"consents", {{{"vendorName", "Pelora"},
                                   {"legitimateInterests", {{{"legitimateInterestName", "VendorLegitimateInterest"},
                                                             {"purposeID", -1e300}, {"isConsented", true}}}}}}}}),
    };
    const TCData fresh;
    for (const std::string& text : cases) {
        // Cleared for each case, so the line looked for at the end must come from this load.
        engine::Log::ClearRecent();
        ASSERT_TRUE(engine::JsonFile::WriteText(RecordFile::savePath(), text));
        CMP::LoadTCData();
        // Taken only after the load, so that it refers to the record the load put in place.
        const TCData& loaded = *CMP::TCData;
        EXPECT_FALSE(loaded.IsAlreadyAsked) << text;
        EXPECT_EQ(loaded.purposes, fresh.purposes) << text;
        EXPECT_EQ(loaded.vendors, fresh.vendors) << text;
        EXPECT_EQ(loaded.legitimateInterests, fresh.legitimateInterests) << text;
        // A newly built record has a null eventStatus, as the first test shows, so this value is
        // set while loading and does not come from the record's defaults.
        EXPECT_EQ(loaded.eventStatus, "tcloaded") << text;
        EXPECT_TRUE(Logged("CMP: [Pelora.CMP.TCData] cannot be read, a fresh consent record is used")) << text;
    }
}

}  // namespace
}  // namespace publisher::test
