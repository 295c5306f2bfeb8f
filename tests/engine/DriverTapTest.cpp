// The driver's taps: tap lands on the middle of a node and link on a rich-text link, both through
// the event system as a finger's tap would, and type types into the focused input field.
// Fixed-ratio metrics: a 40-unit font is 20 wide a character and 48 tall a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/driver/Driver.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLink.h"

namespace engine {
namespace {

// Records the link under each tap it is given, found from the tap's own position.
class LinkRecorder : public Component, public PointerClickHandler {
public:
    // Grows by one entry per click and is not reset by itself, so a test that taps repeatedly
    // clears it in between.
    std::vector<std::string> tapped;
    // Looks the link up again from the event's position, independently of what the driver chose,
    // so a tap placed beside the link shows up as "(none)" or another id. The node must also carry
    // a Text, because the pointer is dereferenced unchecked.
    void OnPointerClick(PointerEventData& eventData) override {
        const auto link = TextLink::At(*GetComponent<Text>(), eventData.position);
        tapped.push_back(link ? link->id : "(none)");
    }
};

// Counts the clicks it takes.
class ClickCounter : public Component, public PointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

class DriverTap : public UiTestScene {
protected:
    Driver::Reply Send(const std::string& line) { return Driver::Current().Handle(line); }
    // Gives an empty string when the reply has no error, so an unexpected success fails the
    // comparison with the expected message.
    std::string Error(const std::string& line) { return Send(line).value("error", std::string()); }

    // A paragraph of 20 characters a line whose second link wraps: "Read Terms, Privacy" / "Policy.".
    LinkRecorder& Paragraph(Node& parent, const std::string& name, float bottom) {
        // The box is 400 units wide, and 400 / 20 gives the 20 characters a line. It is 200 tall,
        // so with bottom at 1200 the first line runs from 1352 to 1400 and the second from 1304 to
        // 1352.
        Text& text = Box(parent, name, {{100, bottom}, {500, bottom + 200}}).AddComponent<Text>();
        // One link has a quoted id and bold tags inside it, the other a bare id, so both spellings
        // are parsed and the shown text must be matched without its tags.
        text.SetText(R"(Read <link="terms"><b>Terms</b></link>, <link=privacy>Privacy Policy</link>.)");
        return text.GetNode().AddComponent<LinkRecorder>();
    }
};

TEST_F(DriverTap, ALinkIsTappedByItsIdOrItsShownTextAndItsLabelSeesThatLinkUnderTheTap) {
    // At this size the canvas point (300, 1376) is the pixel (150, 688), so a tap left in canvas
    // units would miss.
    Screen::SetSize({540, 960});  // two canvas units a pixel: taps are placed in screen pixels
    LinkRecorder& first = Paragraph(canvas, "First", 1200);
    LinkRecorder& second = Paragraph(canvas, "Second", 600);
    // "index" counts from 0 over the matching links of both paragraphs, so 0 is in First, 1 in
    // Second and 2 is out of range. An id and a text given together must both match the same link.
    // "Privacy" finds nothing, because the shown text has to match as a whole: "Privacy Policy".
    const struct {
        std::string args;
        LinkRecorder* tapped;  // null: an error
        std::string idOrError;
    } cases[] = {
        {R"("id":"terms","index":0)", &first, "terms"},
        {R"("text":"Privacy Policy","index":1)", &second, "privacy"},
        {R"("id":"privacy","text":"Privacy Policy","index":0)", &first, "privacy"},
        {R"("id":"terms")", nullptr, R"(link: there are 2 active links with id "terms"; pick one with "index")"},
        {R"("text":"Terms","index":2)", nullptr, R"(link: "index" is 2 but there are only 2 active links showing "Terms")"},
        {R"("id":"terms","text":"Privacy Policy")", nullptr, R"(link: no active link with id "terms" showing "Privacy Policy")"},
        {R"("text":"Privacy")", nullptr, R"(link: no active link showing "Privacy")"},
        {R"("index":0)", nullptr, R"(link: needs the link's "id" or its shown "text")"},
    };
    for (const auto& c : cases) {
        // Both lists are emptied for each case, or taps from earlier rows would be counted again.
        first.tapped.clear();
        second.tapped.clear();
        const Driver::Reply reply = Send(R"({"cmd":"link",)" + c.args + "}");
        if (!c.tapped) {
            EXPECT_EQ(reply["error"], c.idOrError) << c.args;
            // A refused request must not have sent a click to either paragraph.
            EXPECT_TRUE(first.tapped.empty() && second.tapped.empty()) << c.args;
            continue;
        }
        ASSERT_EQ(reply["ok"], true) << c.args << " " << reply.dump();
        EXPECT_EQ(reply["id"], c.idOrError) << c.args;
        EXPECT_EQ(reply["path"], c.tapped->GetNode().Path()) << c.args;
        EXPECT_EQ(c.tapped->tapped, std::vector<std::string>{c.idOrError}) << c.args;
        // The condition picks the paragraph that was not meant, which must have heard nothing.
        EXPECT_TRUE((c.tapped == &first ? second : first).tapped.empty()) << c.args;
    }
    // Asked for by id, the link still reports its shown text, free of the bold tags.
    EXPECT_EQ(Send(R"({"cmd":"link","id":"terms","index":1})")["text"], "Terms");
}

// A cover over the first line leaves the wrapped link's second line to tap; a cover over both, a
// label that lets taps through or one that takes none refuse the tap, as they refuse a finger.
TEST_F(DriverTap, ALinkOnlyATapCannotReachIsRefusedAndTheFirstCharacterItCanReachIsTapped) {
    LinkRecorder& recorder = Paragraph(canvas, "Text", 1200);
    // Spans 1352 to 1400, exactly the first line of a paragraph whose top is at 1200 + 200 = 1400.
    Node& cover = Box(canvas, "Cover", {{100, 1352}, {500, 1400}});
    cover.AddComponent<Image>();

    // "Privacy" is under the cover, but "Policy" on the line below is free, so the tap goes there.
    // "Terms" lies wholly on the covered line and is refused.
    EXPECT_EQ(Send(R"({"cmd":"link","id":"privacy"})")["ok"], true);
    EXPECT_EQ(recorder.tapped, std::vector<std::string>{"privacy"});
    EXPECT_EQ(Error(R"({"cmd":"link","id":"terms"})"),
              R"(link: a tap on the link "Terms" at "Canvas/Text" reaches "Canvas/Cover" instead)");

    // With the cover out of the way, the refusals that follow come from the label itself.
    cover.SetActive(false);
    // The tap now passes through the label, and with nothing else there to hit it reaches nothing.
    recorder.GetComponent<Text>()->raycastTarget = false;
    EXPECT_EQ(Error(R"({"cmd":"link","id":"terms"})"),
              R"(link: a tap on the link "Terms" at "Canvas/Text" reaches nothing instead)");
    recorder.GetComponent<Text>()->raycastTarget = true;
    // The label can be hit again, but its click handler is disabled, which gives a different
    // message from a blocked tap.
    recorder.SetEnabled(false);
    EXPECT_EQ(Error(R"({"cmd":"link","id":"terms"})"), R"(link: the link "Terms" at "Canvas/Text" takes no taps)");
    // Still just the first success: none of the refused taps was delivered.
    EXPECT_EQ(recorder.tapped, std::vector<std::string>{"privacy"});
    // Links on an inactive node are left out of the search, so the error changes from an
    // unreachable link to no link at all.
    recorder.GetNode().SetActive(false);
    EXPECT_EQ(Error(R"({"cmd":"link","id":"terms"})"), R"(link: no active link with id "terms")");
}

TEST_F(DriverTap, ATapLandsOnTheMiddleOfTheNodeAndSaysWhatTookItsClick) {
    Screen::SetSize({540, 960});
    // The middle is (500, 200) in canvas units, which is the pixel (250, 100) at this screen size.
    Node& row = Box(canvas, "Row", {{100, 100}, {900, 300}});
    row.AddComponent<Image>();
    ClickCounter& counter = row.AddComponent<ClickCounter>();
    Node& knob = Box(row, "Knob", {{700, 50}, {800, 150}});  // off the row's middle
    knob.AddComponent<Image>();
    Node& plain = Box(canvas, "Plain", {{100, 500}, {300, 700}});
    plain.AddComponent<Image>();

    EXPECT_EQ(Send(R"({"cmd":"tap","path":"Canvas/Row"})"),
              Driver::Reply::parse(R"({"ok":true,"path":"Canvas/Row","clicked":"Canvas/Row"})"));
    EXPECT_EQ(counter.clicks, 1);
    // The knob takes the tap and hands the click up to the row.
    EXPECT_EQ(Send(R"({"cmd":"tap","path":"Canvas/Row/Knob"})")["clicked"], "Canvas/Row");
    EXPECT_EQ(counter.clicks, 2);
    // Plain can be hit but neither it nor its parent handles clicks, so "clicked" is null.
    EXPECT_EQ(Send(R"({"cmd":"tap","path":"Canvas/Plain"})")["clicked"], nullptr);

    // Added last, so it lies over the row's whole area and is hit first.
    Node& cover = Box(canvas, "Cover", {{0, 0}, {1080, 400}});
    cover.AddComponent<Image>();
    EXPECT_EQ(Send(R"({"cmd":"tap","path":"Canvas/Row"})")["error"],
              R"(tap: a tap on "Canvas/Row" reaches "Canvas/Cover" instead)");
    // An inactive node and a path that does not exist are answered with the same error.
    row.SetActive(false);
    EXPECT_EQ(Send(R"({"cmd":"tap","path":"Canvas/Row"})")["error"], R"(tap: no active node at "Canvas/Row")");
    EXPECT_EQ(Send(R"({"cmd":"tap","path":"Canvas/Nowhere"})")["error"], R"(tap: no active node at "Canvas/Nowhere")");
    // Still the two clicks from before the cover: no refused tap got through.
    EXPECT_EQ(counter.clicks, 2);
}

class DriverType : public UiTestScene {
protected:
    // The field is created by its member initializer, after the base class has set up the canvas
    // and before this body runs, so it can be wired here.
    DriverType() {
        field.textComponent = Box(field.GetNode(), "Text", {{0, 0}, {400, 100}}).AddComponent<Text>();
        field.characterLimit = 5;
        // Records the text handed over each time an edit ends, so tests can tell a finished edit
        // from one still open.
        field.onEndEdit.Add([this](const std::string& text) { ended.push_back(text); });
        Frames();
    }
    Driver::Reply Send(const std::string& line) { return Driver::Current().Handle(line); }

    InputField& field = Box(canvas, "Email", {{100, 100}, {500, 200}}).AddComponent<InputField>();
    std::vector<std::string> ended;
};

TEST_F(DriverType, TypingGoesToTheFocusedFieldWithItsLimitBackspaceAndReturn) {
    // Without a path the text needs a focused field, and at this point there is none.
    EXPECT_EQ(Send(R"({"cmd":"type","text":"a"})")["error"],
              R"(type: no input field is focused; tap one first or name it with "path")");
    // Naming the field focuses it first. "héllo world" is cut to "héllo", which is 5 characters
    // but 6 bytes in UTF-8, so the limit counts characters.
    EXPECT_EQ(Send(R"({"cmd":"type","path":"Canvas/Email","text":"h\u00e9llo world"})"),
              Driver::Reply::parse(R"({"ok":true,"path":"Canvas/Email","text":"h\u00e9llo","focused":true})"));
    // In JSON \b is a backspace: two of them turn "héllo" into "hél", and the p makes "hélp". No
    // path is needed, as the field kept its focus.
    EXPECT_EQ(Send(R"({"cmd":"type","text":"\b\bp"})")["text"], "h\u00e9lp");
    EXPECT_EQ(field.textComponent->GetText(), "h\u00e9lp");
    // Typing and deleting leave the edit open; it is the newline below that ends it, clears the
    // selection and reports the text once.
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(Send(R"({"cmd":"type","text":"\n"})")["focused"], false);
    EXPECT_EQ(ended, std::vector<std::string>{"h\u00e9lp"});
    EXPECT_EQ(EventSystem::Current().Selected(), nullptr);
    // The focus is gone, so the x is refused and the field keeps its text.
    EXPECT_EQ(Send(R"({"cmd":"type","text":"x"})")["ok"], false);
    EXPECT_EQ(field.GetText(), "h\u00e9lp");
}

TEST_F(DriverType, ATappedFieldTakesWhatIsTypedAndATapElsewhereEndsTheEdit) {
    EXPECT_EQ(Send(R"({"cmd":"tap","path":"Canvas/Email"})")["clicked"], "Canvas/Email");
    EXPECT_EQ(Send(R"({"cmd":"type","text":"ab"})")["text"], "ab");
    // It has no click handler, yet a tap on it must still take the focus away and end the edit.
    Box(canvas, "Elsewhere", {{100, 600}, {500, 700}}).AddComponent<Image>();
    Send(R"({"cmd":"tap","path":"Canvas/Elsewhere"})");
    EXPECT_EQ(ended, std::vector<std::string>{"ab"});
    EXPECT_EQ(Send(R"({"cmd":"type","text":"c"})")["ok"], false);
}

TEST_F(DriverType, ANodeThatIsNoFieldOrAFieldThatTakesNoInputIsRefused) {
    field.interactable = false;
    EXPECT_EQ(Send(R"({"cmd":"type","path":"Canvas/Email","text":"a"})")["error"],
              R"(type: the input field at "Canvas/Email" takes no input)");
    EXPECT_EQ(Send(R"({"cmd":"type","path":"Canvas","text":"a"})")["error"], R"(type: no input field at "Canvas")");
    // The field still takes no input here, so this also shows that the missing argument is
    // reported ahead of the field's state.
    EXPECT_EQ(Send(R"({"cmd":"type","path":"Canvas/Email"})")["error"], R"(type: missing "text")");
    EXPECT_EQ(field.GetText(), "");
}

}  // namespace
}  // namespace engine
