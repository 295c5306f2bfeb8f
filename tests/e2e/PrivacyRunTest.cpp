// End-to-end: the screens a person reaches by tapping links, fields and the settings widget. The
// consent screens' links open their pages or move between pages; the privacy settings open from
// the settings widget, take an e-mail address without keeping or logging it, and change the
// consent, which the next launch keeps; the rating screen opens from the widget too and sends
// only a happy player to the store page.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "GameRun.h"
#include "publisher/ScopedLocale.h"

namespace {

using nlohmann::json;

constexpr const char* kWidget = "SettingsPanel.OnPressSettingsButton";

class PrivacyRun : public e2e::GameRun {
protected:
    bool Shown(const std::string& path) { return Send({{"cmd", "node"}, {"path", path}})["activeInHierarchy"]; }
    void OpenFromTheWidget(const std::string& handler) {
        Click(kWidget);
        Click(handler);
    }
    std::string StoredText(const std::string& key) { return Send({{"cmd", "store.get"}, {"key", key}}).value("value", ""); }
    json Record() const {
        std::ifstream in(folder.path / "Pelora.CMP.TCData");
        return json::parse(in, nullptr, false);
    }
};

TEST_F(PrivacyRun, TheConsentScreensLinksOpenTheirPagesAsATapOnThemWould) {
    const publisher::test::ScopedLocale germany("de_DE.UTF-8");
    Start();
    Advance(0.5);
    ASSERT_TRUE(Shown("GDPRView/Welcome")) << folder.StderrText();
    EXPECT_EQ(Send({{"cmd", "link"}, {"text", "Privacy Policy"}})["path"], "GDPRView/Welcome/List/Content/Text");
    EXPECT_TRUE(Logged("OpenUrl: [https://"));
    EXPECT_TRUE(Logged("] not opened, this run has no browser"));
    EXPECT_EQ(Refused({{"cmd", "link"}, {"id", "ourPartners"}}), R"(link: no active link with id "ourPartners")");

    Click("GDPRView.EnablePage", "Let me choose");
    Send({{"cmd", "link"}, {"text", "our partners"}});
    Advance(0.4);
    EXPECT_TRUE(Shown("GDPRView/Partners"));
    EXPECT_FALSE(Shown("GDPRView/Personalize"));
    Click("GDPRView.ClosePartnersButtonPressed");
    EXPECT_TRUE(Shown("GDPRView/Personalize"));  // back to the page it came from
    Send({{"cmd", "link"}, {"id", "customizeOptions"}});
    Advance(0.4);
    EXPECT_TRUE(Shown("GDPRView/Purposes"));
    Quit();
}

// Not asked at the first launch, a player opens the privacy settings later, leaves an address in
// the help box (neither kept nor logged) and allows every purpose from the ad preferences.
TEST_F(PrivacyRun, ThePrivacySettingsOpenFromTheSettingsWidgetAndAConsentChangedThereIsKept) {
    const publisher::test::ScopedLocale noConsentAsked("C.UTF-8");
    Start();
    ReachGame();
    EXPECT_EQ(StoredText("IABConsent_ParsedPurposeConsents"), "");
    OpenFromTheWidget("CMP.OpenSettingsScreen");
    ASSERT_TRUE(Shown("PrivacySettingsView/Settings")) << folder.StderrText();

    Click("PrivacySettingsView.AccessToDataButtonPressed");
    Send({{"cmd", "tap"}, {"path", "PrivacySettingsView/AccessHelp/Email"}});
    EXPECT_EQ(Send({{"cmd", "type"}, {"text", "pilot@example.org"}})["text"], "pilot@example.org");
    Click("PrivacySettingsView.SendEmailDataPressed");
    EXPECT_FALSE(Shown("PrivacySettingsView/AccessHelp"));
    EXPECT_FALSE(Logged("pilot@example.org"));
    for (const json& call : Calls("")) EXPECT_EQ(call.dump().find("pilot@example.org"), std::string::npos) << call.dump();

    Click("PrivacySettingsView.PreferencesButtonPressed");
    EXPECT_EQ(Send({{"cmd", "tap"}, {"path", "GDPRView/Purposes/List/Content/AllPurposes/Switch"}})["clicked"],
              "GDPRView/Purposes/List/Content/AllPurposes/Switch");
    Advance(0.3);
    Click("GDPRView.ConfirmChoisesPurposesPageButtonPressed");
    EXPECT_FALSE(HasButton("GDPRView.ConfirmChoisesPurposesPageButtonPressed"));
    EXPECT_EQ(StoredText("IABConsent_ParsedPurposeConsents"), "2 1,3 1,4 1,5 1,6 1,7 1,8 1,9 1,10 1,");
    int reports = 0;
    for (const json& call : Calls("attribution", "TrackEvent")) reports += call["eventToken"] == "simconsent";
    EXPECT_EQ(reports, 1);
    Click("PrivacySettingsView.CloseButtonPressed");
    EXPECT_FALSE(HasButton("PrivacySettingsView.CloseButtonPressed"));
    Quit();

    const json record = Record();
    EXPECT_EQ(record["IsAlreadyAsked"], true);
    EXPECT_EQ(record["eventStatus"], "useractioncomplete");
    for (const auto& [purpose, consented] : record["purposes"]["consents"].items()) EXPECT_EQ(consented, true) << purpose;
    EXPECT_EQ(record.dump().find("pilot@example.org"), std::string::npos);

    Start();
    ReachGame();
    EXPECT_EQ(StoredText("IABConsent_ParsedPurposeConsents"), "2 1,3 1,4 1,5 1,6 1,7 1,8 1,9 1,10 1,");
    EXPECT_FALSE(HasButton("GDPRView.AcceptWelcomePageButtonPressed"));
    Quit();
}

TEST_F(PrivacyRun, TheRatingScreenOpensFromTheSettingsWidgetAndOnlyFiveStarsOpenTheStorePage) {
    const publisher::test::ScopedLocale noConsentAsked("C.UTF-8");
    Start();
    ReachGame();
    OpenFromTheWidget("PeloraSDK.OpenRateUsScreen");
    ASSERT_TRUE(HasButton("RateUsView.RateUsButtonPressed")) << folder.StderrText();
    Click("RateUsView.RateUsButtonPressed");  // the three stars it opens with
    EXPECT_FALSE(HasButton("RateUsView.RateUsButtonPressed"));
    EXPECT_FALSE(Logged("OpenUrl: [https://play.google.com/"));

    Click("PeloraSDK.OpenRateUsScreen");  // the widget is still open
    Send({{"cmd", "click"}, {"handler", "RateUsView.StarButtonPressed"}, {"index", 4}});
    Click("RateUsView.RateUsButtonPressed");
    EXPECT_TRUE(Logged("OpenUrl: [https://play.google.com/store/apps/details?id=com.skyroutes.game] not opened"));
    Quit();
}

}  // namespace
