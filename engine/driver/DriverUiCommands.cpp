// DriverUiCommands: buttons by the operation they are bound to, labels, taps on nodes and on
// rich-text links, typing, node state and input.
#include "engine/driver/DriverUiCommands.h"

#include <algorithm>
#include <limits>

#include "engine/core/AlphaTarget.h"
#include "engine/driver/DriverError.h"
#include "engine/driver/DriverJson.h"
#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {
constexpr std::int64_t kMaxFinger = 9;  // ten fingers, as touch screens report them

bool BoundTo(const Button& button, const std::string& handler) {
    const std::vector<std::string> names = button.HandlerNames();
    return std::find(names.begin(), names.end(), handler) != names.end();
}

bool HasLabelContaining(const std::vector<std::string>& labels, const std::string& fragment) {
    return std::any_of(labels.begin(), labels.end(),
                       [&fragment](const std::string& label) { return label.find(fragment) != std::string::npos; });
}

PointerPhase ParsePhase(const std::string& phase) {
    if (phase == "down") return PointerPhase::Down;
    if (phase == "move") return PointerPhase::Move;
    if (phase == "up") return PointerPhase::Up;
    throw DriverError("\"phase\" must be \"down\", \"move\" or \"up\"");
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The one match a request means: the "index"-th, or the only one; `noun` and `which` say what was
// looked for, `hint` how to pick among several.
template <class T>
T& PickOne(std::vector<T>& matches, const DriverRequest& request, const std::string& noun, const std::string& which,
           const char* hint) {
    if (matches.empty()) throw DriverError("no active " + noun + " " + which);
    const std::string count = std::to_string(matches.size()) + " active " + noun + "s " + which;
    if (request.Has("index")) {
        const auto index = request.Integer("index", 0, std::numeric_limits<std::int32_t>::max());
        if (static_cast<std::size_t>(index) >= matches.size())
            throw DriverError("\"index\" is " + std::to_string(index) + " but there are only " + count);
        return matches[static_cast<std::size_t>(index)];
    }
    if (matches.size() > 1) throw DriverError("there are " + count + "; pick one with " + hint);
    return matches.front();
}

// Refuses a tap meant for `what` that would land at `point` on something else.
[[noreturn]] void RefuseTap(const std::string& what, Vec2 point) {
    const Node* hit = EventSystem::Current().Raycast(point);
    throw DriverError("a tap on " + what + " reaches " + (hit ? Quoted(hit->Path()) : std::string("nothing")) + " instead");
}

const AlphaTarget* FindAlphaTarget(const Node& node) {
    for (const auto& component : node.Components())
        if (const auto* target = dynamic_cast<const AlphaTarget*>(component.get())) return target;
    return nullptr;
}
}  // namespace

void DriverUiCommands::Register(Driver& driver) {
    driver.Register("buttons", Buttons);
    driver.Register("click", Click);
    driver.Register("texts", Texts);
    driver.Register("tap", Tap);
    driver.Register("link", Link);
    driver.Register("type", Type);
    driver.Register("node", NodeInfo);
    driver.Register("pointer", Pointer);
    driver.Register("key", Key);
}

template <class T>
std::vector<T*> DriverUiCommands::ActiveInScenes() {
    SceneManager& scenes = Application::Current().Scenes();
    std::vector<T*> found;
    for (Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()})
        for (const auto& root : scene->Roots()) root->GetComponentsInChildren(found);
    std::erase_if(found, [](const T* component) { return !component->IsActiveAndEnabled(); });
    return found;
}

std::vector<std::string> DriverUiCommands::Labels(const Button& button) {
    std::vector<Text*> texts;
    button.GetNode().GetComponentsInChildren(texts);
    std::vector<std::string> labels;
    for (const Text* text : texts)
        if (text->IsActiveAndEnabled()) labels.push_back(text->GetText());
    return labels;
}

Driver::Reply DriverUiCommands::Buttons(const DriverRequest&) {
    Driver::Reply list = Driver::Reply::array();
    for (const Button* button : ActiveInScenes<Button>()) {
        const std::vector<std::string> handlers = button->HandlerNames();
        Driver::Reply entry;
        entry["handler"] = handlers.empty() ? Driver::Reply(nullptr) : Driver::Reply(handlers.front());
        entry["handlers"] = handlers;
        entry["path"] = button->GetNode().Path();
        entry["interactable"] = button->IsInteractable();
        entry["texts"] = Labels(*button);
        list.push_back(std::move(entry));
    }
    return {{"buttons", list}};
}

Button& DriverUiCommands::ChooseButton(const DriverRequest& request) {
    const std::string handler = request.String("handler");
    const std::optional<std::string> text = request.OptionalString("text");
    std::vector<Button*> matches = ActiveInScenes<Button>();
    std::erase_if(matches, [&](const Button* button) {
        return !BoundTo(*button, handler) || (text && !HasLabelContaining(Labels(*button), *text));
    });

    std::string which = "bound to " + Quoted(handler);
    if (text) which += " with a label containing " + Quoted(*text);
    return *PickOne(matches, request, "button", which, "\"index\" or \"text\"");
}

// Through Button::Click, the same way a tap ends, so a control that refuses taps refuses this too.
Driver::Reply DriverUiCommands::Click(const DriverRequest& request) {
    Button& button = ChooseButton(request);
    const std::string path = button.GetNode().Path();
    if (!button.Click()) throw DriverError("the button at \"" + path + "\" is not interactable");
    return {{"path", path}};
}

Driver::Reply DriverUiCommands::Texts(const DriverRequest&) {
    Driver::Reply list = Driver::Reply::array();
    for (const Text* text : ActiveInScenes<Text>())
        list.push_back({{"path", text->GetNode().Path()}, {"text", text->GetText()}});
    return {{"texts", list}};
}

// The middle of the node's rect, tapped through the event system as a finger's tap is: what takes
// the tap there is what a player's finger would reach, and a node under a cover refuses it.
Driver::Reply DriverUiCommands::Tap(const DriverRequest& request) {
    const std::string path = request.String("path");
    const Node* node = Application::Current().Scenes().Find(path);
    if (!node || !node->ActiveInHierarchy()) throw DriverError("no active node at " + Quoted(path));
    const Vec2 middle = UiLayout::CanvasToScreen(*node, UiLayout::WorldRect(*node).Center());
    EventSystem& events = EventSystem::Current();
    if (!events.Reaches(*node, middle)) RefuseTap(Quoted(path), middle);
    const Node* clicked = events.Tap(middle);
    return {{"path", path}, {"clicked", clicked ? Driver::Reply(clicked->Path()) : Driver::Reply(nullptr)}};
}

DriverUiCommands::LabelLink DriverUiCommands::ChooseLink(const DriverRequest& request) {
    const std::optional<std::string> id = request.OptionalString("id");
    const std::optional<std::string> shown = request.OptionalString("text");
    if (!id && !shown) throw DriverError("needs the link's \"id\" or its shown \"text\"");
    std::vector<LabelLink> matches;
    for (Text* label : ActiveInScenes<Text>())
        for (TextLink& link : TextLink::All(*label))
            if ((!id || link.id == *id) && (!shown || link.text == *shown)) matches.push_back({label, std::move(link)});
    std::string which;
    if (id) which = "with id " + Quoted(*id);
    if (shown) which += std::string(id ? " " : "") + "showing " + Quoted(*shown);
    return PickOne(matches, request, "link", which, "\"index\"");
}

// The first character of the link that a tap would reach, tapped through the event system as a
// finger's tap is, so a link under a cover, scrolled out of its list or on a label that takes no
// taps refuses this as it refuses the player.
Driver::Reply DriverUiCommands::Link(const DriverRequest& request) {
    const LabelLink chosen = ChooseLink(request);
    const Node& labelNode = chosen.label->GetNode();
    const std::string path = labelNode.Path();  // read before the tap, whose handler may take the label away
    const std::string what = "the link " + Quoted(chosen.link.text) + " at " + Quoted(path);
    const std::vector<Vec2> points = chosen.link.ScreenPoints(*chosen.label);
    if (points.empty()) throw DriverError(what + " is not laid out");
    EventSystem& events = EventSystem::Current();
    const auto reachable = std::find_if(points.begin(), points.end(),
                                        [&](Vec2 point) { return events.Reaches(labelNode, point); });
    if (reachable == points.end()) RefuseTap(what, points.front());
    if (!events.Tap(*reachable)) throw DriverError(what + " takes no taps");
    return {{"path", path}, {"id", chosen.link.id}, {"text", chosen.link.text}};
}

InputField& DriverUiCommands::FieldToTypeInto(const DriverRequest& request) {
    if (const std::optional<std::string> path = request.OptionalString("path")) {
        Node* node = Application::Current().Scenes().Find(*path);
        InputField* field = node ? node->GetComponent<InputField>() : nullptr;
        if (!field) throw DriverError("no input field at " + Quoted(*path));
        field->Focus();
        if (!field->IsFocused()) throw DriverError("the input field at " + Quoted(*path) + " takes no input");
        return *field;
    }
    Node* selected = EventSystem::Current().Selected();
    InputField* field = selected ? selected->GetComponent<InputField>() : nullptr;
    if (!field || !field->IsFocused())
        throw DriverError("no input field is focused; tap one first or name it with \"path\"");
    return *field;
}

// Through the field's own typing, as the keyboard's text reaches it in a frame: the character limit
// holds, "\b" removes a character and a return ends the edit.
Driver::Reply DriverUiCommands::Type(const DriverRequest& request) {
    const std::string text = request.String("text");
    InputField& field = FieldToTypeInto(request);
    field.TypeText(text);
    return {{"path", field.GetNode().Path()}, {"text", field.GetText()}, {"focused", field.IsFocused()}};
}

Driver::Reply DriverUiCommands::NodeInfo(const DriverRequest& request) {
    const std::string path = request.String("path");
    const Node* node = Application::Current().Scenes().Find(path);
    if (!node) throw DriverError("no node at \"" + path + "\"");
    const AlphaTarget* alpha = FindAlphaTarget(*node);
    const Text* text = node->GetComponent<Text>();
    Driver::Reply reply;
    reply["active"] = node->ActiveSelf();
    reply["activeInHierarchy"] = node->ActiveInHierarchy();
    reply["position"] = DriverJson::Vector(node->Position());
    reply["scale"] = DriverJson::Vector(node->LocalScale());
    reply["alpha"] = alpha ? Driver::Reply(DriverJson::Number(alpha->GetAlpha())) : Driver::Reply(nullptr);
    reply["text"] = text ? Driver::Reply(text->GetText()) : Driver::Reply(nullptr);
    return reply;
}

// Input events wait for the next frame, as the platform's do.
Driver::Reply DriverUiCommands::Pointer(const DriverRequest& request) {
    const PointerPhase phase = ParsePhase(request.String("phase"));
    const Vec2 position(static_cast<float>(request.Number("x")), static_cast<float>(request.Number("y")));
    const auto finger = request.Integer("finger", 0, kMaxFinger, 0);
    Input::PushPointer(phase, position, static_cast<int>(finger));
    return nullptr;
}

// Without "down" the key is pressed and released: down in the next frame, up in the one after.
Driver::Reply DriverUiCommands::Key(const DriverRequest& request) {
    const std::string key = request.String("key");
    if (key.empty()) throw DriverError("\"key\" must name a key");
    if (request.Has("down")) {
        Input::PushKey(key, request.Bool("down", true));
        return nullptr;
    }
    Input::PushKey(key, true);
    Input::PushKey(key, false);
    return nullptr;
}

}  // namespace engine
