// The consent manager over launches: the region decides whether the screens are shown, a completed
// consent is stored, reported once and not asked again, and clearing starts over.
#include "publisher/consent/CMP.h"

#include <gtest/gtest.h>

#include <string>

#include "ConsentTest.h"
#include "CountryServer.h"
#include "ScopedLocale.h"
#include "publisher/consent/CMPListener.h"
#include "publisher/consent/ConsentIDs.h"
#include "publisher/consent/GDPRView.h"
#include "publisher/services/SimulatedAttribution.h"

namespace publisher::test {
namespace {

using Pelora::CMP::ConsentIDs;

// Each launch test starts a small country server, calls Launch and then looks at which way the
// start-up went: consent screens open, or the starter enabled. Two kinds of state matter. The
// class-wide record in CMP::TCData is reset by each Launch, while the record file on disk survives
// it, so a second Launch in the same test shows what was really stored. The later tests call the
// static functions of CMP without a launch and check the record, the file and the published store
// values.
constexpr const char* kConsentToken = "consent-token";

class ConsentManager : public ConsentTest {
protected:
    // Writes the settings and registers the view and the scene, but starts nothing. The scene
    // function runs anew at every LoadScene, so each launch gets new components.
    ConsentManager() {
        PeloraSDKSettings settings = Off();
        // Without a token the start-up goes ahead with no consent check, so nearly all the
        // launches here depend on it.
        settings.attributionConsentToken = kConsentToken;
        UseSettings(settings);
        // A stand-in for the consent screens: the tests here look at whether they are opened.
        engine::Resources::Register(CMP::kGDPRViewPath, [](engine::Node& root) {
            engine::Node& page = root.CreateChild("Page");
            page.EnsureRect();
            root.AddComponent<GDPRView>().pages.push_back(page);
        });
        app.Scenes().Register("Consent", [this](engine::Scene& s) {
            SDKStarter& starter = s.CreateNode("SDKStarter").AddComponent<SDKStarter>();
            // The starter begins disabled, and its being enabled is the sign that the start-up has
            // been released, which Started reads.
            starter.SetEnabled(false);
            CMP& cmp = s.CreateNode("CMP").AddComponent<CMP>();
            cmp.SDKStarter = starter;
            cmp.regionIdentifier = cmp.GetNode().AddComponent<RegionIdentifier>();
            s.CreateNode("CMPListener").AddComponent<CMPListener>();
            // Points the fixture at the starter of the current launch. The local variable has the
            // same name, hence the explicit this.
            this->starter = starter;
        });
    }
    // A launch of the app: everything of the last one and the class-wide state are gone, the record
    // file stays. Runs until the region question is settled.
    void Launch(const std::string& countryHost) {
        // Both scenes are emptied because the consent manager moves to the persistent one. The
        // loop takes the first root until none is left, so each root has to be removed at once,
        // not at the end of a frame.
        for (engine::Scene* old : {&app.Scenes().ActiveScene(), &app.Scenes().PersistentScene()})
            while (!old->Roots().empty()) engine::DestroyImmediate(old->Roots().front().get());
        ResetConsentState();
        // Set before the scene is loaded, because the region lookup starts with it.
        RegionIdentifier::hostOverride = countryHost;
        app.Scenes().LoadScene("Consent");
        Step();
        // Either outcome ends the wait. The macro needs a function that returns void, which is why
        // Launch hands nothing back.
        ASSERT_TRUE(StepUntil([this] { return ScreensShown() || (starter && starter->Enabled()); }));
    }
    bool ScreensShown() { return app.Scenes().ActiveScene().Find("GDPRView") != nullptr; }
    // The reference is empty until the first launch, so it is tested before it is used.
    bool Started() const { return starter && starter->Enabled(); }

    // Filters by the consent token, so other attribution events do not count as reports.
    std::vector<nlohmann::json> ConsentReports() {
        std::vector<nlohmann::json> reports;
        for (const auto& call : Calls("attribution", "TrackEvent"))
            if (call["eventToken"] == kConsentToken) reports.push_back(call);
        return reports;
    }

    engine::Ref<SDKStarter> starter;
    // Decides the region when the lookup fails. As a member it is in force before the
    // constructor's body runs and for the whole test.
    const ScopedLocale locale{"fr_FR.UTF-8"};
};

TEST_F(ConsentManager, ALookupAnsweringGermanyShowsTheScreensAndHoldsTheStartUp) {
    CountryServer service({200, "DE"});
    Launch(service.Host());
    EXPECT_TRUE(ScreensShown());
    // The screens stay unanswered for a second, and the start-up must still be waiting.
    Advance(1);
    EXPECT_FALSE(Started());
    EXPECT_EQ(CMP::TCData->eventStatus, "tcloaded");
    EXPECT_TRUE(app.Scenes().PersistentScene().Find("CMP"));  // it outlives the start scene
}

TEST_F(ConsentManager, ALookupAnsweringTheUnitedStatesStartsAtOnceAndTheNextLaunchAsksAgain) {
    CountryServer service({200, "US"});
    Launch(service.Host());
    EXPECT_TRUE(Started());
    EXPECT_FALSE(ScreensShown());
    EXPECT_FALSE(CMP::TCData->IsAlreadyAsked);
    Launch(service.Host());
    // One request per launch: nothing was stored after the first answer, so the second launch has
    // to ask again.
    EXPECT_EQ(service.Hits(), 2);
    EXPECT_TRUE(Started());
}

TEST_F(ConsentManager, AFailedLookupInFranceShowsTheScreens) {
    // The server answers with an error and no country, so the French locale of the fixture
    // decides, and it calls for the screens.
    CountryServer service({503, ""});
    Launch(service.Host());
    EXPECT_TRUE(ScreensShown());
    EXPECT_FALSE(Started());
}

TEST_F(ConsentManager, ACompletedConsentIsStoredAndTheNextLaunchSkipsTheCheck) {
    CountryServer service({200, "DE"});
    Launch(service.Host());
    CMP::CMP_Completed();
    EXPECT_TRUE(Started());
    const nlohmann::ordered_json file = RecordOnDisk();
    EXPECT_EQ(file["IsAlreadyAsked"], true);
    EXPECT_EQ(file["eventStatus"], "useractioncomplete");

    Launch(service.Host());
    // Still the one request of the first launch. The stored record answers the question, and
    // because Launch resets the class-wide state, the flag checked below must have come from the
    // file.
    EXPECT_EQ(service.Hits(), 1);
    EXPECT_TRUE(Started());
    EXPECT_FALSE(ScreensShown());
    EXPECT_TRUE(CMP::TCData->IsAlreadyAsked);
}

TEST_F(ConsentManager, EachCompletionIsReportedOnceWithTheRecordAsJson) {
    // Started before the consent is completed, so the report can go out at once and is not marked
    // as dropped.
    services().Attribution().Start({"app-token"});
    CountryServer service({200, "DE"});
    Launch(service.Host());
    // Neither a changed choice nor opening the settings sends a report. The choice shows up later,
    // inside the report of the completion.
    CMP::ChangeConsentStatus(CMP::TCData->vendors.consents, ConsentIDs::KiteMetrics, true);
    CMP::OpenSettingsScreen();
    EXPECT_TRUE(ConsentReports().empty());

    CMP::CMP_Completed();
    const auto reports = ConsentReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["dropped"], false);
    const auto& parameters = reports[0]["callbackParameters"];
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0][0], "consent");
    const std::string json = parameters[0][1];
    EXPECT_EQ(json.find('\n'), std::string::npos);
    // The ordered type keeps the keys as they were written, which lets the last check see that
    // tcString comes first. A plain json object would sort them.
    const auto consent = nlohmann::ordered_json::parse(json);
    EXPECT_EQ(consent["eventStatus"], "useractioncomplete");
    EXPECT_EQ(consent["vendors"]["consents"][std::to_string(ConsentIDs::KiteMetrics)], true);
    EXPECT_EQ(consent.begin().key(), "tcString");

    CMP::CMP_Completed();
    // Reports go by completion and not by launch, so completing again sends a second one.
    EXPECT_EQ(ConsentReports().size(), 2u);
}

TEST_F(ConsentManager, ACompletionBeforeTheAttributionServiceStartsIsReportedOnceItHasStarted) {
    CountryServer service({200, "DE"});
    Launch(service.Host());
    CMP::CMP_Completed();
    Advance(1);
    // Nothing is recorded while the service is not running, not even as dropped: the report waits.
    EXPECT_TRUE(ConsentReports().empty());
    services().Attribution().Start({"app-token"});
    // Gives the waiting report a few frames to notice that the service has started.
    Step(3);
    const auto reports = ConsentReports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["dropped"], false);
    EXPECT_EQ(nlohmann::json::parse(reports[0]["callbackParameters"][0][1].get<std::string>())["eventStatus"], "useractioncomplete");
}

TEST_F(ConsentManager, WithoutAConsentTokenTheStartUpBeginsAtOnceAndNoRecordIsLoaded) {
    // Replaces the fixture's settings with ones that have no consent token.
    UseSettings(Off());
    nlohmann::ordered_json file = Pelora::CMP::TCData();
    // Marks the question as asked in the file alone. If the launch loaded the file, the flag
    // checked below would be true.
    file["IsAlreadyAsked"] = true;
    ASSERT_TRUE(engine::JsonFile::WriteText(RecordFile::savePath(), file.dump()));
    const ScopedLocale us("en_US.UTF-8");
    Launch("127.0.0.1:1");
    EXPECT_TRUE(Started());
    EXPECT_FALSE(CMP::TCData->IsAlreadyAsked);
    EXPECT_FALSE(CMP::TCData->eventStatus.has_value());
    EXPECT_FALSE(app.Scenes().PersistentScene().Find("CMP"));
}

TEST_F(ConsentManager, ClearingResetsEveryConsentAndTheQuestionAndPublishesTheRefusals) {
    Pelora::CMP::TCData& record = *CMP::TCData;
    // Grants every recorded purpose, one vendor and one legitimate interest first, so that
    // clearing has something to undo in each part of the record.
    for (int purpose : ConsentIDs::RecordedPurposes) CMP::ChangeConsentStatus(record.purposes.consents, purpose, true);
    CMP::ChangeConsentStatus(record.vendors.consents, ConsentIDs::Mediatrix, true);
    CMP::ChangeLegitimateInterestStatus(ToogleType::MeasureContentPerfomance, "Pelora", true);
    record.IsAlreadyAsked = true;

    CMP::ClearConsents();

    const Pelora::CMP::TCData fresh;
    EXPECT_EQ(CMP::TCData->purposes, fresh.purposes);
    EXPECT_EQ(CMP::TCData->vendors, fresh.vendors);
    EXPECT_FALSE(CMP::GetLegitimateInterestStatus(ToogleType::MeasureContentPerfomance, "Pelora"));
    EXPECT_FALSE(CMP::TCData->IsAlreadyAsked);
    EXPECT_EQ(RecordOnDisk()["IsAlreadyAsked"], false);
    engine::Store& store = engine::Store::Main();
    // Each entry is the id, a space, 1 or 0, and a comma, so this is a refusal of all nine
    // purposes.
    EXPECT_EQ(store.GetString("IABConsent_ParsedPurposeConsents"), "2 0,3 0,4 0,5 0,6 0,7 0,8 0,9 0,10 0,");
    // Fourteen characters cover the entries of 42 and 97 and the id of the third vendor, enough to
    // check the order and the format.
    EXPECT_EQ(store.GetString("IABConsent_ParsedVendorConsents").substr(0, 14), "42 0,97 0,138 ");
    EXPECT_EQ(store.GetString("IABConsent_CMPPresent"), "true");
    EXPECT_EQ(store.GetString("IABConsent_ConsentString"), Pelora::CMP::TCData::kDefaultTcString);
    EXPECT_EQ(store.GetString("IABConsent_SubjectToGDPR"), "1");
    EXPECT_EQ(store.GetString("UseNonStandardStacks"), "1");
}

TEST_F(ConsentManager, CompletingPublishesTheChoicesJustMade) {
    CMP::ChangeConsentStatus(CMP::TCData->purposes.consents, ConsentIDs::UseLimitedDataToSelectAds, true);
    CMP::CMP_Completed();
    // Purpose 2 was just granted and purpose 3 was not, so the published text starts with a 1 and
    // then a 0.
    EXPECT_EQ(engine::Store::Main().GetString("IABConsent_ParsedPurposeConsents").substr(0, 8), "2 1,3 0,");
}

TEST_F(ConsentManager, ConsentChangesKeepTheMapsOrderAndIgnoreUnknownKeysButStillSave) {
    Pelora::CMP::ConsentMap& purposes = CMP::TCData->purposes.consents;
    // The map has no purpose 11. It is not added and reads as refused, yet the record file is
    // still written.
    CMP::ChangeConsentStatus(purposes, 11, true);
    EXPECT_FALSE(purposes.Contains(11));
    EXPECT_FALSE(CMP::GetConsentStatus(purposes, 11));
    EXPECT_FALSE(RecordOnDisk().is_null());
    CMP::ChangeConsentStatus(purposes, 6, true);
    // Entry 6 changes in place: the order stays the same and the other purposes remain refused.
    EXPECT_EQ(CMP::ConsentText(purposes), "2 0,3 0,4 0,5 0,6 1,7 0,8 0,9 0,10 0,");
    EXPECT_EQ(RecordOnDisk()["purposes"]["consents"]["6"], true);
}

TEST_F(ConsentManager, ALegitimateInterestChangeTouchesOnlyThatVendorsEntryOfThatName) {
    CMP::ChangeLegitimateInterestStatus(ToogleType::UseLimitedDataToSelectAds, "Adnova", true);
    // An entry is found by interest and vendor together. The three refusals that follow vary the
    // vendor, then the interest, and then use a vendor that does not exist, which reads as false.
    EXPECT_TRUE(CMP::GetLegitimateInterestStatus(ToogleType::UseLimitedDataToSelectAds, "Adnova"));
    EXPECT_FALSE(CMP::GetLegitimateInterestStatus(ToogleType::UseLimitedDataToSelectAds, "Pelora"));
    EXPECT_FALSE(CMP::GetLegitimateInterestStatus(ToogleType::CreateProfilesForPersonalizedAds, "Adnova"));
    EXPECT_FALSE(CMP::GetLegitimateInterestStatus(ToogleType::UseLimitedDataToSelectAds, "Nobody"));
    const nlohmann::ordered_json file = RecordOnDisk();
    // Adnova is the second vendor in the file, and the name check confirms that before its first
    // interest is read.
    const auto& adnova = file["legitimateInterests"]["consents"][1];
    EXPECT_EQ(adnova["vendorName"], "Adnova");
    EXPECT_EQ(adnova["legitimateInterests"][0]["isConsented"], true);
}

}  // namespace
}  // namespace publisher::test
