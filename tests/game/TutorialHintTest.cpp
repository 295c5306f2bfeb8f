// The hand-and-text hints on the HUD's tutorial panel: the sample shown once and dismissed by its
// touch, its animations, and a hint with a limit of three, each run a fresh load of the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/core/Application.h"
#include "engine/store/StoreKey.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/EndPanel.h"
#include "game/economy/GamePanel.h"
#include "game/frame/DataManager.h"
#include "game/frame/GameManager.h"
#include "game/frame/LevelManager.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/tutorial/TutorialPanel.h"
#include "game/tutorial/TutorialSample.h"
#include "GameTestScene.h"

using namespace skyroutes;
using engine::Node;

namespace {

// A hint that may be completed three times, under its own key.
class ThreeTimesHint : public TutorialBase {
public:
    // The count of completed showings. It lives in the store and not in the hint, so it outlasts
    // the scene loads that stand for separate runs.
    static inline const engine::StoreKey<int> key{"tutorial-three-times", 0};
    // The key and the limit are handed over in Awake, ahead of Start, because Activate depends on
    // them to decide whether the hint is still due.
    void Awake() override { Construct(key.name, 3); }
    void Start() override { Activate(); }
};

class HandAndTextHints : public test::GameTest {
protected:
    static constexpr const char* kScene = "Hints";

    // Loads a fresh scene with the hint `add` puts in, as a new launch does, and plays its start.
    void Launch(std::function<void(engine::Scene&)> add) {
        // The scene is built later, when it is loaded, so the callback keeps its own copy of
        // `add`. Launching again registers the same scene name with a new builder.
        app.Scenes().Register(kScene, [add](engine::Scene& s) {
            Build(s);
            add(s);
        });
        app.Scenes().LoadScene(kScene);
        app.Step(0.0f);
        app.Step(0.01f);
    }
    void LaunchSample() {
        Launch([](engine::Scene& s) { s.CreateNode("Sample").AddComponent<TutorialSample>(); });
    }
    void LaunchThreeTimes() {
        Launch([](engine::Scene& s) { s.CreateNode("Hint").AddComponent<ThreeTimesHint>(); });
    }

    template <class T>
    T* Find() {
        // Returns null once the hint has taken itself out of the scene, which several tests use as
        // the sign that it is gone.
        Node* node = scene().Find(std::is_same_v<T, TutorialSample> ? "Sample" : "Hint");
        return node ? node->GetComponent<T>() : nullptr;
    }
    TutorialPanel& panel() { return *UIManager::instance->tutorialPanel; }
    // Being active is not enough: while the panel fades, its alpha is below 1, so it only counts
    // as shown when the fade in is practically finished.
    bool PanelShown() { return panel().GetNode().ActiveSelf() && panel().group()->alpha > 0.99f; }
    float HandScale() { return panel().hand->GetNode().LocalScale().x; }
    float TextScale() { return panel().instruction->GetNode().LocalScale().x; }

private:
    template <class P>
    static P& AddPanel(engine::Scene& s, const char* name) {
        Node& node = s.CreateNode(name);
        node.AddComponent<engine::CanvasGroup>();
        return node.AddComponent<P>();
    }
    static void Build(engine::Scene& s) {
        s.CreateNode("DataManager").AddComponent<DataManager>();
        s.CreateNode("GameManager").AddComponent<GameManager>();
        // The HUD, end and hint panels are tied to the UIManager here, since the hint reaches its
        // panel through it.
        UIManager& ui = s.CreateNode("UIManager").AddComponent<UIManager>();
        s.CreateNode("LevelManager").AddComponent<LevelManager>();
        ui.gamePanel = AddPanel<GamePanel>(s, "GamePanel");
        ui.endPanel = AddPanel<EndPanel>(s, "EndPanel");
        TutorialPanel& hints = AddPanel<TutorialPanel>(s, "TutorialPanel");
        hints.instruction = hints.GetNode().CreateChild("Instruction").AddComponent<engine::Text>();
        hints.hand = hints.GetNode().CreateChild("Hand").AddComponent<engine::Image>();
        // A look left over from another hint, which a new one puts right.
        hints.hand->color = engine::Color(1.0f, 0.0f, 0.0f, 0.2f);
        hints.hand->GetNode().SetLocalScale(engine::Vec3(3.0f));
        hints.instruction->GetNode().SetLocalScale(engine::Vec3(3.0f));
        ui.tutorialPanel = hints;
    }
};

TEST_F(HandAndTextHints, TheSampleShowsItsInstructionBelowTheMiddleWithATurnedHand) {
    LaunchSample();
    // The scales were left at 3 by the scene's builder, so values near 1 show that the hint has
    // reset them. The hand gets more room because its pulse is already running.
    EXPECT_NEAR(TextScale(), 1.0f, 0.01f);
    EXPECT_NEAR(HandScale(), 1.0f, 0.1f);
    // Long enough for the panel to finish fading in.
    app.Advance(0.6, 0.01f);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(panel().instruction->GetText(), "TAP & HOLD TO CONTROL");
    EXPECT_EQ(panel().instruction->GetNode().Rect()->anchoredPosition, engine::Vec2(0.0f, -250.0f));
    EXPECT_EQ(panel().hand->GetNode().Rect()->anchoredPosition, engine::Vec2(0.0f, -500.0f));
    EXPECT_NEAR(panel().hand->GetNode().LocalEulerAngles().z, 30.0f, 0.01f);
    EXPECT_EQ(panel().hand->color, engine::Color::White());
}

TEST_F(HandAndTextHints, TheTextBreathesAndTheHandPulsesThenRestsUntilDismissed) {
    LaunchSample();
    // The hand grows for 0.3 s, shrinks for 0.5 s, rests 1.5 s, and starts again from its size; the
    // text grows to 1.1 over 2 s and back.
    struct Moment {
        double at;
        float hand, text;
    };
    // The hand's cycle is 0.3 + 0.5 + 1.5 = 2.3 seconds, so at 2.6 it is 0.3 into the second round
    // and back at 1.2; at 4.0 it rests at 0.8. The text moves 0.1 in 2 seconds: at 0.3 it is 1 +
    // 0.1 * 0.3 / 2 = 1.015, and at 2.6 it is on the way down at 1.1 - 0.1 * 0.6 / 2 = 1.07.
    const Moment moments[] = {
        {0.3, 1.2f, 1.015f}, {0.8, 0.8f, 1.04f}, {2.0, 0.8f, 1.1f}, {2.6, 1.2f, 1.07f}, {4.0, 0.8f, 1.0f},
    };
    double now = 0.0;
    for (const Moment& m : moments) {
        app.Advance(m.at - now, 0.01f);
        now = m.at;
        SCOPED_TRACE(m.at);
        EXPECT_NEAR(HandScale(), m.hand, 0.04f);
        EXPECT_NEAR(TextScale(), m.text, 0.01f);
    }

    Find<TutorialSample>()->KillTutorial();
    // The sizes are taken right after the dismissal and compared exactly a second later, so an
    // animation that kept running would show up.
    const float hand = HandScale(), text = TextScale();
    app.Advance(1.0, 0.01f);
    EXPECT_EQ(HandScale(), hand);
    EXPECT_EQ(TextScale(), text);
}

TEST_F(HandAndTextHints, DismissingTheSampleCountsItAtOnceAndHidesThePanelHalfASecondLater) {
    LaunchSample();
    app.Advance(0.6, 0.01f);
    Find<TutorialSample>()->KillTutorial();
    EXPECT_TRUE(Find<TutorialSample>()->killed);
    EXPECT_EQ(keys::tutorialSample.Read(), 1);
    // The fade out lasts half a second: at 0.45 the panel is still active, at 0.55 it is off and
    // the hint has left the scene.
    app.Advance(0.45, 0.01f);
    EXPECT_TRUE(panel().GetNode().ActiveSelf());
    app.Advance(0.1, 0.01f);
    EXPECT_FALSE(panel().GetNode().ActiveSelf());
    EXPECT_EQ(panel().group()->alpha, 0.0f);
    EXPECT_EQ(Find<TutorialSample>(), nullptr);
}

TEST_F(HandAndTextHints, ASecondTouchDuringTheFadeIsNotCountedAgain) {
    LaunchSample();
    app.Advance(0.6, 0.01f);
    Find<TutorialSample>()->KillTutorial();
    // 0.2 seconds into the half-second fade the hint still exists, so a second touch can reach it.
    // The count must stay at 1.
    app.Advance(0.2, 0.01f);
    Find<TutorialSample>()->KillTutorial();
    app.Advance(1.0, 0.01f);
    EXPECT_EQ(keys::tutorialSample.Read(), 1);
    EXPECT_FALSE(panel().GetNode().ActiveSelf());
}

TEST_F(HandAndTextHints, ADismissedSampleRemovesItselfAtTheNextRunAndThePanelNeverShows) {
    LaunchSample();
    app.Advance(0.6, 0.01f);
    Find<TutorialSample>()->KillTutorial();
    app.Advance(1.0, 0.01f);
    // The store is kept between the two launches, so the new hint finds its one showing used up.
    LaunchSample();
    EXPECT_EQ(Find<TutorialSample>(), nullptr);
    // Looks every 0.1 seconds through a full second, so a panel that came up briefly and went away
    // again would be noticed too.
    for (int i = 0; i < 10; ++i) {
        app.Advance(0.1, 0.01f);
        EXPECT_FALSE(panel().GetNode().ActiveSelf());
    }
    EXPECT_EQ(keys::tutorialSample.Read(), 1);
}

TEST_F(HandAndTextHints, AHintWithALimitOfThreeShowsInThreeRunsAndNotInTheFourth) {
    for (int run = 1; run <= 4; ++run) {
        SCOPED_TRACE(run);
        LaunchThreeTimes();
        app.Advance(0.6, 0.01f);
        const bool due = run <= 3;
        EXPECT_EQ(PanelShown(), due);
        // Stops the test before the pointer is used if a hint that is due is missing. In the
        // fourth run the hint must be gone.
        ASSERT_EQ(Find<ThreeTimesHint>() != nullptr, due);
        if (due) Find<ThreeTimesHint>()->Deactivate();
        app.Advance(0.6, 0.01f);
        // Each completed run adds one, giving 1, 2, 3; the fourth run has no hint to complete, so
        // the count stays at 3.
        EXPECT_EQ(ThreeTimesHint::key.Read(), due ? run : 3);
    }
}

}  // namespace
