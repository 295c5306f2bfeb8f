// The driver's scene commands: buttons and their labels, click matching, texts, node and input.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Application.h"
#include "engine/driver/Driver.h"
#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Fixture that owns an Application, builds nodes in its active scene and sends command lines to
// the current Driver. Tests compare the reply, or its serialized text, with what the scene holds.
// Clicks are observed from the other side: each listener bound by AddButton adds to `clicks`, so
// an empty map proves that no such listener ran.
class DriverUi : public ::testing::Test {
protected:
    Driver::Reply Send(const std::string& line) { return Driver::Current().Handle(line); }
    // Comparing serialized text pins the order of the fields and the way numbers are printed,
    // which looking up single fields with Send does not.
    std::string SendText(const std::string& line) { return Driver::Serialize(Send(line)); }

    Scene& scene() { return app.Scenes().ActiveScene(); }
    // A button under `parent` bound to `handler`, with a label child when `label` is not empty;
    // each click is counted under the button's path.
    Button& AddButton(Node& parent, const std::string& name, const std::string& handler, const std::string& label) {
        Node& node = parent.CreateChild(name);
        Button& button = node.AddComponent<Button>();
        // The path is taken when the listener is bound, so the node needs its final name and
        // parent by then; a later rename would still count under the old path.
        button.AddListener(handler, [this, path = node.Path()] { ++clicks[path]; });
        // An empty label creates no Text at all, which is why such buttons are expected with an
        // empty "texts" list.
        if (!label.empty()) node.CreateChild("Label").AddComponent<Text>().SetText(label);
        return button;
    }

    Application app;
    std::map<std::string, int> clicks;
};

TEST_F(DriverUi, ButtonsListsEveryActiveEnabledButtonInSceneOrderWithItsHandlersAndLabels) {
    Node& canvas = scene().CreateNode("Canvas");
    Button& buy = AddButton(canvas, "Buy", "Market.Buy", "Buy");
    // With two listeners on one button, "handler" reports the first one bound and "handlers" lists
    // both in binding order.
    buy.AddListener("Sound.Click", [] {});
    buy.GetNode().CreateChild("Price").AddComponent<Text>().SetText("100");
    Node& hidden = buy.GetNode().CreateChild("Hidden");
    hidden.AddComponent<Text>().SetText("never");
    // Deactivating the child keeps "never" out of the button's texts, while the active Price child
    // is reported next to Label.
    hidden.SetActive(false);
    // Inactive and disabled buttons are left out of the reply. A button that is merely not
    // interactable stays in it, with its flag set to false.
    AddButton(canvas, "Closed", "Market.Close", "").GetNode().SetActive(false);
    AddButton(canvas, "Off", "Market.Off", "").SetEnabled(false);
    AddButton(canvas, "Greyed", "Market.Sell", "").interactable = false;
    // Created before Later but expected after it: nodes kept across loads are listed behind those
    // of the active scene.
    Node& kept = scene().CreateNode("Sdk");
    AddButton(kept, "Close", "Ads.Close", "");
    KeepAcrossLoads(kept);
    scene().CreateNode("Later").AddComponent<Button>();  // a control bound to nothing

    EXPECT_EQ(SendText(R"({"cmd":"buttons"})"),
              R"({"ok":true,"buttons":[)"
              R"({"handler":"Market.Buy","handlers":["Market.Buy","Sound.Click"],"path":"Canvas/Buy",)"
              R"("interactable":true,"texts":["Buy","100"]},)"
              R"({"handler":"Market.Sell","handlers":["Market.Sell"],"path":"Canvas/Greyed",)"
              R"("interactable":false,"texts":[]},)"
              R"({"handler":null,"handlers":[],"path":"Later","interactable":true,"texts":[]},)"
              R"({"handler":"Ads.Close","handlers":["Ads.Close"],"path":"Sdk/Close",)"
              R"("interactable":true,"texts":[]}]})");
}

struct ClickCase {
    std::string args;     // the fields after "cmd"
    std::string clicked;  // the path that must have been clicked, or empty for an error
    std::string error;    // a fragment of the error
};
// GoogleTest finds this overload by argument type and uses it to show the parameter, so a failing
// case is identified by its arguments instead of a byte dump.
void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.args; }

// The fixture already derives from testing::Test, so only the parameter interface is added here.
class DriverClick : public DriverUi, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(DriverClick, ClicksExactlyTheOneMatchingButtonOrSaysWhyNot) {
    // All three buttons share one handler, and "Ro" occurs in two labels. A text filter therefore
    // runs before the index: "Ro" leaves Rome and Roskilde, and index 1 then picks Roskilde
    // although it is third in the list.
    Node& list = scene().CreateNode("List");
    AddButton(list, "Oslo", "ItemButton.StartGo", "Oslo 120 km");
    AddButton(list, "Rome", "ItemButton.StartGo", "Rome 900 km");
    // Tutorial.Next is the second listener of this button alone, so finding it by that name shows
    // that every bound handler is searched, not just the first. The click still runs the counting
    // listener.
    AddButton(list, "Roskilde", "ItemButton.StartGo", "Roskilde 300 km").AddListener("Tutorial.Next", [] {});

    // The arguments are spliced in as raw JSON, so each case must hold complete fields without a
    // leading comma or a closing brace.
    const Driver::Reply reply = Send(R"({"cmd":"click",)" + GetParam().args + "}");
    if (GetParam().clicked.empty()) {
        EXPECT_EQ(reply["ok"], false);
        EXPECT_NE(reply["error"].get<std::string>().find(GetParam().error), std::string::npos) << reply["error"];
        EXPECT_TRUE(clicks.empty());
        return;
    }
    EXPECT_EQ(reply["path"], GetParam().clicked);
    // Comparing the whole map also fails when a second button was clicked or the right one was
    // clicked twice.
    EXPECT_EQ(clicks, (std::map<std::string, int>{{GetParam().clicked, 1}}));
}

// Indexes count from zero, so 3 is the first one refused with three matches. Handler names must
// match in full, as "ItemButton.Start" finds nothing, while label text matches as a fragment.
// Without an index, more than one match is an error rather than a click on the first.
INSTANTIATE_TEST_SUITE_P(
    Matching, DriverClick,
    ::testing::Values(
        ClickCase{R"("handler":"ItemButton.StartGo","index":1)", "List/Rome", ""},
        ClickCase{R"("handler":"ItemButton.StartGo","text":"Oslo")", "List/Oslo", ""},
        ClickCase{R"("handler":"ItemButton.StartGo","text":"Ro","index":1)", "List/Roskilde", ""},
        ClickCase{R"("handler":"Tutorial.Next")", "List/Roskilde", ""},
        ClickCase{R"("handler":"ItemButton.StartGo")", "",
                  R"(there are 3 active buttons bound to "ItemButton.StartGo"; pick one)"},
        ClickCase{R"("handler":"ItemButton.StartGo","text":"Ro")", "",
                  R"(there are 2 active buttons bound to "ItemButton.StartGo" with a label containing "Ro")"},
        ClickCase{R"("handler":"ItemButton.StartGo","index":3)", "",
                  R"("index" is 3 but there are only 3 active buttons)"},
        ClickCase{R"("handler":"ItemButton.StartGo","text":"Paris")", "",
                  R"(no active button bound to "ItemButton.StartGo" with a label containing "Paris")"},
        ClickCase{R"("handler":"ItemButton.Start")", "", "no active button bound to \"ItemButton.Start\""},
        ClickCase{R"("handler":"ItemButton.StartGo","index":-1)", "", "\"index\" must be a whole number"},
        ClickCase{R"("index":0)", "", "missing \"handler\""}));

TEST_F(DriverUi, ClickingAButtonThatRefusesTapsIsAnErrorAndRunsNothing) {
    Node& panel = scene().CreateNode("Panel");
    AddButton(panel, "Own", "Hangar.BuyWings", "").interactable = false;
    Node& grouped = panel.CreateChild("Group");
    // The button below keeps its own flag untouched, so its refusal can only come from the group
    // on its parent.
    grouped.AddComponent<CanvasGroup>().interactable = false;
    AddButton(grouped, "InGroup", "Hangar.BuyEngine", "");

    EXPECT_EQ(Send(R"({"cmd":"click","handler":"Hangar.BuyWings"})")["error"],
              "click: the button at \"Panel/Own\" is not interactable");
    EXPECT_EQ(Send(R"({"cmd":"click","handler":"Hangar.BuyEngine"})")["error"],
              "click: the button at \"Panel/Group/InGroup\" is not interactable");
    EXPECT_TRUE(clicks.empty());
}

TEST_F(DriverUi, TextsListsTheActiveLabelsWithTheirPaths) {
    Node& hud = scene().CreateNode("Hud");
    hud.CreateChild("Money").AddComponent<Text>().SetText("700");
    hud.CreateChild("Off").AddComponent<Text>().SetEnabled(false);
    Node& closed = hud.CreateChild("Closed");
    closed.CreateChild("Title").AddComponent<Text>().SetText("Hangar");
    // Title itself stays active and enabled; it is missing from the reply because its parent is
    // inactive.
    closed.SetActive(false);
    EXPECT_EQ(SendText(R"({"cmd":"texts"})"), R"({"ok":true,"texts":[{"path":"Hud/Money","text":"700"}]})");
}

TEST_F(DriverUi, NodeAnswersActivityTransformAlphaAndText) {
    Node& hud = scene().CreateNode("Hud");
    // The reply gives the world position: the parent's 10 plus the child's 0.5 makes the expected
    // 10.5.
    hud.SetLocalPosition({10, 0, 0});
    Node& money = hud.CreateChild("Money");
    money.SetLocalPosition({0.5f, -2, 0});
    money.SetLocalScale({1.5f, 1.5f, 1});
    Text& label = money.AddComponent<Text>();
    label.SetText("700");
    // The float nearest to 0.3 would print as 0.30000001192092896 if it were simply widened to
    // double; the reply must show the short form.
    label.SetAlpha(0.3f);
    // Only the parent is switched off, so "active" stays true while "activeInHierarchy" turns
    // false. The node is still found by path, unlike inactive buttons in the button list.
    hud.SetActive(false);
    // A node without a Text answers null for alpha and text instead of leaving the fields out.
    scene().CreateNode("Globe");

    EXPECT_EQ(SendText(R"({"cmd":"node","path":"Hud/Money"})"),
              R"({"ok":true,"active":true,"activeInHierarchy":false,"position":[10.5,-2.0,0.0],)"
              R"("scale":[1.5,1.5,1.0],"alpha":0.3,"text":"700"})");
    EXPECT_EQ(SendText(R"({"cmd":"node","path":"Globe"})"),
              R"({"ok":true,"active":true,"activeInHierarchy":true,"position":[0.0,0.0,0.0],)"
              R"("scale":[1.0,1.0,1.0],"alpha":null,"text":null})");
    EXPECT_EQ(Send(R"({"cmd":"node","path":"Hud/Mony"})")["error"], "node: no node at \"Hud/Mony\"");
}

TEST_F(DriverUi, PointerAndKeyEventsReachInputInTheNextFrame) {
    ASSERT_EQ(Send(R"({"cmd":"pointer","phase":"down","x":120,"y":48.5,"finger":1})")["ok"], true);
    // Without "down" the command is a whole tap: the key goes down in the next frame and up in the
    // one after.
    ASSERT_EQ(Send(R"({"cmd":"key","key":"M"})")["ok"], true);
    // An accepted command has not reached Input yet; the touch appears only once a frame is
    // stepped.
    EXPECT_EQ(Input::TouchCount(), 0);
    app.Step(1.0f / 60);
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(0).position, Vec2(120.0f, 48.5f));
    // The key was sent as "M" and is asked for as "m", so the case of the name must not matter.
    EXPECT_TRUE(Input::GetKeyDown("m"));
    app.Step(1.0f / 60);
    EXPECT_TRUE(Input::GetKeyUp("m"));
    Send(R"({"cmd":"key","key":"Escape","down":true})");
    app.Step(1.0f / 60);
    // A tap would have been released by this second frame, so the key still being held shows that
    // "down":true waits for an explicit release.
    app.Step(1.0f / 60);
    EXPECT_TRUE(Input::GetKey("escape"));
}

TEST_F(DriverUi, BadInputArgumentsAreRefused) {
    EXPECT_EQ(Send(R"({"cmd":"pointer","phase":"press","x":1,"y":1})")["error"],
              "pointer: \"phase\" must be \"down\", \"move\" or \"up\"");
    EXPECT_EQ(Send(R"({"cmd":"pointer","phase":"up","x":1})")["error"], "pointer: missing \"y\"");
    // 10 is the first finger number past the accepted range.
    EXPECT_EQ(Send(R"({"cmd":"pointer","phase":"up","x":1,"y":1,"finger":10})")["error"],
              "pointer: \"finger\" must be a whole number from 0 to 9");
    EXPECT_EQ(Send(R"({"cmd":"key","key":""})")["error"], "key: \"key\" must name a key");
    // The number 1 is not taken as a substitute for true.
    EXPECT_EQ(Send(R"({"cmd":"key","key":"M","down":1})")["error"], "key: \"down\" must be true or false");
}

}  // namespace
