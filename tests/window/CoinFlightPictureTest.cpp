// The coins of a collect as the player sees them: the real scene "Game" drawn offscreen, a plane
// parked with earnings waiting, its COLLECT tapped, and the coins found in the pictures by their
// gold: they start at the card, stay in sight, and fly on to the money counter.
#include <algorithm>
#include <filesystem>
#include <limits>
#include <optional>
#include <vector>

#include "OffscreenScene.h"
#include "app/Launcher.h"
#include "app/scenes/IconKit.h"
#include "app/templates/Templates.h"
#include "engine/core/Resources.h"
#include "engine/io/DataFolder.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiLayout.h"
#include "game/flights/CoinManager.h"
#include "game/flights/ItemPlane.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"

namespace skyroutes {

namespace {

using engine::PixelImage;
using engine::Vec2;

bool Near(const std::uint8_t* p, int r, int g, int b) {
    return std::abs(p[0] - r) < 24 && std::abs(p[1] - g) < 24 && std::abs(p[2] - b) < 30;
}

// A coin's colours: its gold face (#F5C04A) and its gold-deep rim (#B9862A), allowing for edge
// blending and the driver's rounding.
bool IsGold(const std::uint8_t* p) { return Near(p, 0xF5, 0xC0, 0x4A) || Near(p, 0xB9, 0x86, 0x2A); }

// Pixels that are a coin's colour now and were not in `before`: what the coins add to the picture.
std::vector<Vec2> NewGold(const PixelImage& now, const PixelImage& before) {
    std::vector<Vec2> found;
    for (int y = 0; y < now.height; ++y)
        for (int x = 0; x < now.width; ++x)
            if (IsGold(now.Pixel(x, y)) && !IsGold(before.Pixel(x, y))) found.emplace_back(x, y);
    return found;
}

float Nearest(const std::vector<Vec2>& pixels, Vec2 to) {
    float nearest = std::numeric_limits<float>::max();
    for (Vec2 p : pixels) nearest = std::min(nearest, glm::distance(p, to));
    return nearest;
}

float ShareWithin(const std::vector<Vec2>& pixels, Vec2 centre, float radius) {
    const auto inside = std::count_if(pixels.begin(), pixels.end(), [&](Vec2 p) { return glm::distance(p, centre) < radius; });
    return pixels.empty() ? 0.0f : static_cast<float>(inside) / static_cast<float>(pixels.size());
}

class CoinFlightPicture : public engine::OffscreenScene {
protected:
    CoinFlightPicture() {
        const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "skyroutes-coin-flight";
        std::filesystem::create_directories(folder);
        engine::DataFolder::Set(folder);
        if (!engine::Store::Main().IsOpen()) engine::Store::Main().Open(folder / "prefs.sqlite");
        engine::Store::Main().DeleteAll();
        icon::RegisterFont();  // the coins' faces
        RegisterTemplates();
        Launcher::RegisterScenes(app);
    }
    ~CoinFlightPicture() override {
        engine::Store::Main().DeleteAll();
        engine::Resources::UnregisterAll();
    }

    // A returning player whose one plane has landed at the first airport with 500 to collect.
    void LaunchWithEarningsWaiting() {
        keys::tuto.Write(1);
        keys::tutorialSample.Write(1);
        keys::money.Write(100);
        keys::order(1).Write(1);
        keys::PlaneTier("planetype1").Write(1);
        keys::takemoney(1).Write(500);
        app.Scenes().LoadScene(scenes::kGame);
        for (int i = 0; i < 150; ++i) app.Step(1.0f / 60.0f);  // past the cover, the plane rebuilt
    }

    ItemPlane* Card() {
        std::vector<ItemPlane*> cards;
        for (const auto& root : app.Scenes().ActiveScene().Roots()) root->GetComponentsInChildren(cards);
        return cards.empty() ? nullptr : cards.front();
    }

    // A canvas node's centre in the picture's pixels (row 0 at the top).
    static Vec2 OnPicture(const engine::Node& node) {
        const Vec2 pixels = engine::UiLayout::CanvasToScreen(node, engine::UiLayout::WorldRect(node).Center());
        return {pixels.x, static_cast<float>(kHeight) - pixels.y};
    }

    // Draws frames until `seconds` have passed since the collect, and returns the last picture.
    PixelImage DrawUntil(float seconds) {
        PixelImage picture;
        while (sinceCollect < seconds - 1e-4f) {
            picture = DrawFrame();
            sinceCollect += 1.0f / 60.0f;
        }
        return picture;
    }

    float sinceCollect = 0.0f;
};

TEST_F(CoinFlightPicture, CollectedCoinsStartAtTheCardStayInSightAndFlyToTheMoneyCounter) {
    LaunchWithEarningsWaiting();
    ItemPlane* card = Card();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->Money->ActiveInHierarchy()) << "the card waits for its earnings to be collected";
    const Vec2 start = OnPicture(*card->Money->Child(ItemPlane::kCoinStartChild));
    const Vec2 counter = OnPicture(*CoinManager::Instance->target);
    const float journey = glm::distance(start, counter);
    ASSERT_GT(journey, kHeight / 3.0f) << "the card and the counter lie far apart";

    std::vector<engine::Button*> buttons;
    card->GetNode().GetComponentsInChildren(buttons);
    const auto collect = std::find_if(buttons.begin(), buttons.end(), [](engine::Button* b) {
        const auto names = b->HandlerNames();
        return std::find(names.begin(), names.end(), "ItemPlane.CollectMoney") != names.end();
    });
    ASSERT_NE(collect, buttons.end());
    ASSERT_TRUE((*collect)->Click());
    const PixelImage before = DrawUntil(1.0f / 60.0f);  // the card has turned to its ready view; no coin is out yet

    // Growing: every coin is still at the card, within the spread of the launch and its own size.
    const std::vector<Vec2> growing = NewGold(DrawUntil(0.4f), before);
    ASSERT_GT(growing.size(), 100u) << "the coins are drawn over the fleet panel";
    EXPECT_GT(ShareWithin(growing, start, 30.0f), 0.9f) << "the coins begin at the card";

    // Flying: in sight in every picture. They swing back before they fly (in-back easing), so the
    // leading coin gains on the counter only once its swing is over, and then all the way in.
    std::vector<float> leads;
    for (float at : {0.6f, 0.9f, 1.2f, 1.3f, 1.4f, 1.75f}) {
        const std::vector<Vec2> flying = NewGold(DrawUntil(at), before);
        ASSERT_GT(flying.size(), 50u) << "coins in sight at " << at << " s";
        if (at >= 1.2f && at <= 1.4f) leads.push_back(Nearest(flying, counter));
    }
    ASSERT_EQ(leads.size(), 3u);
    EXPECT_LT(leads[1], leads[0]) << "the coins move on toward the counter";
    EXPECT_LT(leads[2], leads[1]) << "the coins move on toward the counter";
    EXPECT_LT(leads[2], journey * 0.25f) << "the first coins reach the counter";

    // Landed: nothing of the burst is left out of place.
    EXPECT_LT(NewGold(DrawUntil(2.2f), before).size(), 40u) << "every coin has gone into the counter";
}

}  // namespace

}  // namespace skyroutes
