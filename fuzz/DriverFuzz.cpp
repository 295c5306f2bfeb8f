// DriverFuzz: any bytes as the lines a driver client sends, against a small headless application
// with buttons (one reloads the scene, one destroys itself), labels, a paragraph whose links a
// tap follows (one reloads the scene), an input field and the in-memory store. Every
// reply must be one line holding a JSON object with "ok". The store is never given a file and
// no screenshot provider is set, so no command writes a file; the data folder is a private temp
// folder all the same. A quit only ends this input's application, never the process.
#include <cstdint>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzFolder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/driver/Driver.h"
#include "engine/io/DataFolder.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLink.h"

namespace {

constexpr const char* kScene = "Fuzz";
// A command may ask for a million frames, seconds of work in this build; past this budget the
// application quits, as a quit from elsewhere would, which ends the driver's loop too.
constexpr int kFrameBudget = 20000;

engine::Node& Box(engine::Node& parent, const std::string& name, engine::Vec2 at) {
    engine::Node& node = parent.CreateChild(name);
    engine::RectData& rect = node.EnsureRect();
    rect.anchorMin = rect.anchorMax = rect.pivot = engine::Vec2(0.0f);
    rect.anchoredPosition = at;
    rect.sizeDelta = engine::Vec2(200.0f, 100.0f);
    return node;
}

engine::Button& AddButton(engine::Node& parent, const std::string& name, const std::string& handler,
                          const std::string& label, engine::Vec2 at) {
    engine::Node& node = Box(parent, name, at);
    engine::Button& button = node.AddComponent<engine::Button>();
    if (!label.empty()) node.CreateChild("Label").AddComponent<engine::Text>().SetText(label);
    button.AddListener(handler, [] {});
    return button;
}

// Follows the link under a tap: "again" reloads the scene from inside the tap.
class LinkFollower : public engine::Component, public engine::PointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override {
        const auto link = engine::TextLink::At(*GetComponent<engine::Text>(), eventData.position);
        if (link && link->id == "again") engine::Application::Current().Scenes().LoadScene(kScene);
    }
};

void BuildScene(engine::Scene& scene) {
    engine::Node& canvas = scene.CreateNode("Canvas");
    canvas.AddComponent<engine::Canvas>();
    AddButton(canvas, "Buy", "Market.Buy", "Buy", {0.0f, 0.0f}).AddListener("Sound.Click", [] {});
    AddButton(canvas, "BuyMore", "Market.Buy", "Buy 10", {0.0f, 200.0f});
    AddButton(canvas, "Sell", "Market.Sell", "", {0.0f, 400.0f}).interactable = false;
    engine::Button& reload = AddButton(canvas, "Reload", "Scene.Reload", "Again", {300.0f, 0.0f});
    reload.AddListener("Scene.Reload", [] { engine::Application::Current().Scenes().LoadScene(kScene); });
    engine::Button& gone = AddButton(canvas, "Gone", "Market.Close", "Close", {300.0f, 200.0f});
    gone.AddListener("Market.Close", [&gone] { engine::Destroy(&gone.GetNode()); });
    engine::Node& note = Box(canvas, "Note", {600.0f, 200.0f});
    note.AddComponent<engine::Text>().SetText(R"(<link="terms"><b>Terms</b></link> or <link=again>again</link>)");
    note.AddComponent<LinkFollower>();
    engine::Node& email = Box(canvas, "Email", {600.0f, 400.0f});
    engine::InputField& field = email.AddComponent<engine::InputField>();
    field.textComponent = email.CreateChild("Text").AddComponent<engine::Text>();
    field.characterLimit = 12;
    engine::Node& hidden = Box(canvas, "Hidden", {600.0f, 0.0f});
    hidden.AddComponent<engine::Text>().SetText("hidden");
    hidden.SetActive(false);
}

void RequireReplyLines(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const auto reply = nlohmann::json::parse(line, nullptr, false);
        fuzz::Require(reply.is_object() && reply.contains("ok") && reply["ok"].is_boolean());
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::FuzzFolder folder("driver");
    engine::DataFolder::Set(folder.Path());
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    {
        engine::Application app;
        app.Scenes().Register(kScene, BuildScene);
        app.Scenes().LoadScene(kScene);
        int frames = 0;
        app.AddHook(engine::FramePhase::FrameEnd, [&app, &frames] {
            if (++frames == kFrameBudget) app.Quit();
        });
        app.Step(1.0f / 60.0f);
        engine::Driver::Current().Run(in, out);
    }
    RequireReplyLines(out.str());
    engine::Store::Main().DeleteAll();
    engine::Log::ClearRecent();
    return 0;
}
