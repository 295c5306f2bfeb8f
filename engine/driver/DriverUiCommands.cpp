// DriverUiCommands: buttons by the operation they are bound to, labels, node state and input.
#include "engine/driver/DriverUiCommands.h"

#include <algorithm>
#include <limits>

#include "engine/core/AlphaTarget.h"
#include "engine/driver/DriverError.h"
#include "engine/driver/DriverJson.h"
#include "engine/platform/Input.h"
#include "engine/ui/Text.h"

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

    std::string which = "bound to \"" + handler + "\"";
    if (text) which += " with a label containing \"" + *text + "\"";
    if (matches.empty()) throw DriverError("no active button " + which);
    const std::string count = std::to_string(matches.size()) + " active buttons " + which;
    if (request.Has("index")) {
        const auto index = request.Integer("index", 0, std::numeric_limits<std::int32_t>::max());
        if (static_cast<std::size_t>(index) >= matches.size())
            throw DriverError("\"index\" is " + std::to_string(index) + " but there are only " + count);
        return *matches[static_cast<std::size_t>(index)];
    }
    if (matches.size() > 1) throw DriverError("there are " + count + "; pick one with \"index\" or \"text\"");
    return *matches.front();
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
