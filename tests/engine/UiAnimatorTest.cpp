// Tests of Animator triggers: played once each at the frame's LateUpdate in the order set, taken
// back by ResetTrigger, recorded for the driver, and dropped while the node is off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/Animator.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

// Gives an animator three clips that merely note their names, so a test can compare what was
// played with what was announced through the triggered event. Tests set triggers first and then
// step the application, because nothing plays before the frame runs. The node and the animator are
// each made from the member declared above them, so that order must stay.
class UiAnimator : public ::testing::Test {
protected:
    UiAnimator() {
        for (const char* name : {"Show", "Hide", "Pulse"})
            animator.SetClip(name, [this, name] { played.push_back(name); });
        animator.triggered.Add([this](const std::string& t) { raised.push_back(t); });
    }
    Application app;
    Node& node = app.Scenes().ActiveScene().CreateNode("panel");
    Animator& animator = node.AddComponent<Animator>();
    Strings played;
    Strings raised;
};

// Setting Hide again while it is pending neither plays it twice nor moves it back. A trigger
// without a clip plays nothing but is still announced and recorded.
TEST_F(UiAnimator, TriggersPlayTheirClipsOnceAtTheNextLateUpdateInTheOrderSet) {
    animator.SetTrigger("Hide");
    animator.SetTrigger("Show");
    animator.SetTrigger("Hide");
    animator.SetTrigger("Unclipped");
    EXPECT_TRUE(played.empty());
    app.Step(1.0f / 60);
    EXPECT_EQ(played, (Strings{"Hide", "Show"}));
    EXPECT_EQ(raised, (Strings{"Hide", "Show", "Unclipped"}));
    EXPECT_EQ(animator.LastTrigger(), "Unclipped");
    app.Step(1.0f / 60);
    // The second frame added nothing, and the record outlasts the frame that fired it.
    EXPECT_EQ(animator.FiredTriggers(), (Strings{"Hide", "Show", "Unclipped"}));
}

TEST_F(UiAnimator, AResetTriggerIsNotPlayed) {
    animator.SetTrigger("Show");
    animator.SetTrigger("Pulse");
    animator.ResetTrigger("Show");
    EXPECT_FALSE(animator.IsTriggerPending("Show"));
    app.Step(1.0f / 60);
    EXPECT_EQ(played, Strings{"Pulse"});
}

// Show was pending when the node went off, and Hide was set while it was off. Switching the node
// on again brings neither back.
TEST_F(UiAnimator, TriggersOnAnInactiveNodeAreDroppedWithALogLine) {
    Log::SetEchoToStderr(false);
    animator.SetTrigger("Show");
    node.SetActive(false);
    animator.SetTrigger("Hide");
    node.SetActive(true);
    app.Step(1.0f / 60);
    Log::SetEchoToStderr(true);
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(Log::Contains("Animator: [panel] is not active, trigger 'Hide' dropped"));
}

}  // namespace
}  // namespace engine
