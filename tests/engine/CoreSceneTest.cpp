// Scene loading, objects kept across loads, templates instantiated by path and text assets read by path.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using namespace engine;

namespace {

// Checks when scenes are switched, when Awake runs and which nodes live on, then how text assets
// are found by path. The fixture registers two scene builders, and each places a component that
// counts its Awake and OnDestroy calls in static members, so the counts outlast the destroyed
// nodes. LoadScene only asks for a switch, so the tests step a frame before looking at the new
// scene.
class Marker : public Component {
public:
    static inline int awakes = 0;
    static inline int destroys = 0;
    int value = 0;
    // Starts at -1, which no builder here assigns, so a component whose Awake has not run can be
    // told from one that woke with value 0.
    int valueAtAwake = -1;
    void Awake() override {
        ++awakes;
        valueAtAwake = value;
    }
    void OnDestroy() override { ++destroys; }
};

class CoreScene : public ::testing::Test {
protected:
    void SetUp() override {
        // The counters are static and would otherwise carry over from the test before.
        Marker::awakes = Marker::destroys = 0;
        // The order of registration gives the build index: "Start" is 0 and "Game" is 1, as
        // LoadScene(0) and the BuildIndex check expect.
        app.Scenes().Register("Start", [](Scene& s) { s.CreateNode("startRoot").AddComponent<Marker>().value = 1; });
        app.Scenes().Register("Game", [](Scene& s) {
            Node& root = s.CreateNode("gameRoot");
            root.CreateChild("child").AddComponent<Marker>().value = 2;
        });
    }
    // Templates are registered in static state, not in app, so they would stay for later tests.
    void TearDown() override { Resources::UnregisterAll(); }
    Application app;
};

TEST_F(CoreScene, LoadsByNameOrIndexAtTheEndOfTheFrame) {
    app.Scenes().LoadScene(0);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Untitled");
    app.Step(0.01f);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Start");
    // The builder's wiring is in place when Awake runs.
    EXPECT_EQ(app.Scenes().Find("startRoot")->GetComponent<Marker>()->valueAtAwake, 1);

    app.Scenes().LoadScene("Game");
    app.Step(0.01f);
    EXPECT_EQ(app.Scenes().ActiveScene().BuildIndex(), 1);
    // The one destroyed marker is that of "Start", removed by the switch to "Game".
    EXPECT_EQ(Marker::destroys, 1);
    EXPECT_EQ(app.Scenes().Find("startRoot"), nullptr);
    EXPECT_NE(app.Scenes().Find("gameRoot/child"), nullptr);
}

TEST_F(CoreScene, AnUnknownSceneIsLoggedAndIgnored) {
    Log::SetEchoToStderr(false);
    app.Scenes().LoadScene("Nowhere");
    // Only indexes 0 and 1 exist. Neither bad request throws or leaves a load pending.
    app.Scenes().LoadScene(7);
    Log::SetEchoToStderr(true);
    EXPECT_FALSE(app.Scenes().IsLoadPending());
    EXPECT_TRUE(Log::Contains("no scene named 'Nowhere'"));
}

TEST_F(CoreScene, ABackgroundLoadHoldsUntilActivationIsAllowed) {
    auto op = app.Scenes().LoadSceneAsync("Game");
    // Set before any frame runs, so the load cannot activate first. Progress then stays at 0.9 for
    // as long as the flag is false.
    op->allowSceneActivation = false;
    app.Advance(1.0, 0.1f);
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Untitled");
    op->allowSceneActivation = true;
    app.Step(0.1f);
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(app.Scenes().ActiveScene().Name(), "Game");
}

TEST_F(CoreScene, NodesKeptAcrossLoadsSurviveAndStayFindable) {
    app.Scenes().LoadScene("Start");
    app.Step(0.01f);
    Node* kept = app.Scenes().Find("startRoot");
    KeepAcrossLoads(*kept);
    app.Scenes().LoadScene("Game");
    app.Step(0.01f);
    // Loading "Game" a second time replaces its first instance. The kept node comes through both
    // loads at the same address.
    app.Scenes().LoadScene("Game");
    app.Step(0.01f);
    EXPECT_EQ(app.Scenes().Find("startRoot"), kept);
    EXPECT_EQ(Marker::destroys, 1);  // only the first Game scene's marker
}

TEST_F(CoreScene, TemplatesAreBuiltWholeBeforeTheirAwakeRuns) {
    Resources::Register("cards/Plane", [](Node& root) {
        root.AddComponent<Marker>().value = 5;
        root.CreateChild("bar");
        root.CreateChild("label");
    });
    Node& parent = app.Scenes().ActiveScene().CreateNode("list");
    // The new node is named after the last part of the path, so "cards/Plane" gives "Plane".
    Node* card = Instantiate("cards/Plane", &parent);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Name(), "Plane");
    EXPECT_EQ(card->Parent(), &parent);
    EXPECT_EQ(card->Child(1)->Name(), "label");
    // No frame has been stepped, so Awake ran inside Instantiate, after the builder had set value
    // to 5.
    EXPECT_EQ(card->GetComponent<Marker>()->valueAtAwake, 5);

    Node* placed = Instantiate(Resources::Load("cards/Plane"), Vec3(1, 2, 3), Euler(0, 90, 0));
    EXPECT_NEAR(placed->Position().y, 2.0f, 1e-5);

    Log::SetEchoToStderr(false);
    EXPECT_EQ(Instantiate("cards/Missing"), nullptr);
    Log::SetEchoToStderr(true);
}

}  // namespace

namespace {

// A text asset is a file under the asset root; a path that would leave it finds nothing there,
// even where a file of that name exists.
TEST(TextAssets, AreReadFromUnderTheAssetRootAndAPathLeavingItIsRefused) {
    // The asset root is shared by the whole process, so it is remembered here and put back at the
    // end.
    const std::filesystem::path saved = Resources::AssetRoot();
    const std::filesystem::path base = std::filesystem::temp_directory_path() / ("skyroutes-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(base / "root" / "config");
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // read. LoadTextAsset is later given the path without ".json".
    std::ofstream(base / "root" / "config" / "Values.json") << R"({"a": 1})";
    std::ofstream(base / "outside.json") << "secret";
    Resources::SetAssetRoot(base / "root");
    Log::SetEchoToStderr(false);
    Log::ClearRecent();

    EXPECT_EQ(Resources::LoadTextAsset("config/Values"), R"({"a": 1})");
    // "config/../../outside" goes one folder down and two up, ending at base/outside. Since
    // outside.json exists there, an empty result means refusal and not a missing file.
    const std::vector<std::string> leaving = {"../outside", "config/../../outside", (base / "outside").string(), ""};
    for (const std::string& path : leaving) {
        EXPECT_FALSE(Resources::LoadTextAsset(path).has_value()) << path;
        EXPECT_TRUE(Log::Contains("Resources: the asset path '" + path + "' leaves the asset root, refused")) << path;
    }

    Log::SetEchoToStderr(true);
    Resources::SetAssetRoot(saved);
    std::filesystem::remove_all(base);
}

}  // namespace
