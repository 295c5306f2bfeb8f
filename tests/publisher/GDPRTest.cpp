// The one-button agreement popup: its name and icon, what agreeing does, and what it remembers.
#include "publisher/consent/GDPR.h"

#include <gtest/gtest.h>

#include "ConsentTest.h"
#include "engine/ui/Canvas.h"

namespace publisher::test {
namespace {

// Takes the popup from hidden, through Ask() and a frame, to a click on its button. The checks
// before the click show that being displayed does not count as an answer. The click then has to
// call the caller back once, store the answer and hide the popup.
class AgreementPopup : public ConsentTest {};

TEST_F(AgreementPopup, AgreeingTellsTheCallerRemembersTheAnswerAndHides) {
    PeloraSDKSettings settings = Off();
    settings.appIcon = "icon-7";
    UseSettings(settings);
    engine::Node& root = scene().CreateNode("GDPR");
    root.AddComponent<engine::Canvas>();
    GDPR& popup = root.AddComponent<GDPR>();
    popup.appName = root.CreateChild("Name").AddComponent<engine::Text>();
    // Each {0} becomes the app name, while {1} has no value and has to stay as written.
    popup.appName->SetText("Welcome to {0}, {1} and {0}");
    popup.appIcon = root.CreateChild("Icon").AddComponent<engine::Image>();
    popup.agreeButton = root.CreateChild("Agree").AddComponent<engine::Button>();
    int completed = 0;
    popup.OnCompleted = [&completed] { ++completed; };
    // Hidden first, so the later active check proves that Ask() shows it.
    root.SetActive(false);
    popup.Ask();
    Step();

    EXPECT_TRUE(root.ActiveSelf());
    EXPECT_EQ(popup.appName->GetText(), "Welcome to Skyroutes, {1} and Skyroutes");
    EXPECT_EQ(popup.appIcon->sprite, "icon-7");
    EXPECT_FALSE(GDPR::IsAlreadyAsked());
    EXPECT_EQ(popup.agreeButton->HandlerNames(), std::vector<std::string>{"GDPR.Close"});

    ASSERT_TRUE(popup.agreeButton->Click());
    EXPECT_EQ(completed, 1);
    // IsAlreadyAsked() was false before the click and turns true along with this stored 1.
    EXPECT_EQ(engine::Store::Main().GetInt("GDPR"), 1);
    EXPECT_TRUE(GDPR::IsAlreadyAsked());
    EXPECT_FALSE(root.ActiveSelf());
}

}  // namespace
}  // namespace publisher::test
