// The real scene "Game" with the real templates: a plane bought on the buy panel, sent from its
// card through the destination list, landed, collected as coins flying to the money counter; and
// the fleet and destination lists readable on a phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "app/templates/Templates.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "game/flights/AirPort.h"
#include "game/flights/Coin.h"
#include "game/flights/CoinManager.h"
#include "game/flights/ItemButton.h"
#include "game/flights/ItemPlane.h"
#include "game/flights/Jet.h"
#include "game/frame/GameManager.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/world/LevelContainer.h"
#include "game/GameTestScene.h"

using namespace skyroutes;
using engine::Node;

namespace {

// Each test starts in a running game with 600 in the store and plays it through its buttons, found
// by the operation they are bound to and not by their place on the screen.
class TripScene : public test::GameTest {
protected:
    // The store is filled before the scene loads, and the templates and scenes are registered
    // before anything asks for them. The step of length zero carries out the load without letting
    // game time pass.
    TripScene() {
        RegisterTemplates();
        keys::money.Write(600);
        keys::tuto.Write(1);  // past the guided tutorial, which would set a new player's money
        Launcher::RegisterScenes(app);
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Advance(1.5, 0.01f);  // the cover lifts
    }
    // The template registry is shared by the whole process, so it is emptied here and the next
    // test registers its own.
    ~TripScene() override { engine::Resources::UnregisterAll(); }

    // Walks the roots in scene order. A button bound twice to the handler would be listed twice,
    // which does not matter to Click, as it takes the front one.
    std::vector<engine::Button*> ButtonsBound(const std::string& handler) {
        std::vector<engine::Button*> all, bound;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(all);
        for (engine::Button* button : all)
            for (const std::string& name : button->HandlerNames())
                if (name == handler && button->IsActiveAndEnabled()) bound.push_back(button);
        return bound;
    }
    // A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes
    // on with its next line.
    void Click(const std::string& handler) {
        const auto buttons = ButtonsBound(handler);
        ASSERT_FALSE(buttons.empty()) << handler;
        ASSERT_TRUE(buttons.front()->Click()) << handler;
        app.Advance(0.1, 0.01f);
    }
    // The card belongs to the loaded scene, so a pointer from before a LoadScene must not be used
    // after it; fetch the card again.
    ItemPlane* Card() {
        std::vector<ItemPlane*> cards;
        for (const auto& root : scene().Roots()) root->GetComponentsInChildren(cards);
        return cards.empty() ? nullptr : cards.front();
    }
    // The order is fixed: ButtonsBound sees only active buttons, so each click has to bring up the
    // button the next one needs. The first destination offered is Paris, which the route test
    // relies on.
    void BuyAndSend() {
        Click("ProgressRunning.AddPlane");
        Click("PlaneMarket.LevelOne");
        app.Advance(0.5, 0.01f);
        Click("ItemPlane.StartLocations");
        Click("ItemButton.StartGo");
    }
    // Gives up after 400 rounds of 0.5 s, 200 s of game time, without reporting it, so callers
    // that depend on the landing check Money themselves.
    void FlyUntilLanded(ItemPlane& card) {
        for (int i = 0; i < 400 && !card.Money->ActiveSelf(); ++i) app.Advance(0.5, 0.02f);
    }
};

TEST_F(TripScene, ABoughtPlaneFliesLandsAndItsCoinsPayTheTrip) {
    BuyAndSend();
    ItemPlane* card = Card();
    ASSERT_NE(card, nullptr);
    // The plane cost 500 of the 600 the fixture stored.
    EXPECT_EQ(GameManager::instance->money, 100);
    EXPECT_TRUE(card->Progress->ActiveSelf());
    FlyUntilLanded(*card);
    ASSERT_TRUE(card->Money->ActiveSelf());
    // Copied before the collect, which sets the stored earnings back to 0.
    const int earned = card->takeMoney;
    EXPECT_GT(earned, 0);
    EXPECT_EQ(keys::takemoney(1).Read(), earned);
    Click("ItemPlane.CollectMoney");
    app.Advance(2.5, 0.01f);
    EXPECT_EQ(GameManager::instance->money, 100 + earned);
    EXPECT_EQ(keys::money.Read(), 100 + earned);
    EXPECT_EQ(keys::takemoney(1).Read(), 0);
    EXPECT_TRUE(card->Starting->ActiveSelf());
}


TEST_F(TripScene, TheDestinationsPanelKeepsClearOfTheRouteAndTheLineIsSolidUpToItsPlane) {
    BuyAndSend();
    app.Advance(0.5, 0.01f);
    AirPort& paris = *app.Scenes().Find("Globe/Airports/PARIS")->GetComponent<AirPort>();
    const engine::Camera& camera = *engine::Camera::Main();
    // Projects a city's pin to the screen, so that it can be compared with the panel's laid-out
    // rectangle.
    const auto seen = [&](const char* city) {
        return engine::Vec2(camera.WorldToScreenPoint(app.Scenes().Find(std::string("Globe/Airports/") + city)->Position()));
    };
    const engine::UiRect plate = engine::UiLayout::WorldRect(*paris.information->Find("Plate"));
    const engine::Vec2 london = seen("LONDON"), there = seen("PARIS");
    // A positive dot product means the panel's centre lies on the far side of Paris. With London
    // at (100, 300), Paris at (140, 260) and the centre at (200, 240), it is 60 * 40 + (-20) *
    // (-40) = 3200; a centre back towards London gives a negative one.
    EXPECT_GT(glm::dot(plate.Center() - there, there - london), 0.0f) << "the panel lies beyond Paris, away from London";
    EXPECT_FALSE(plate.Contains(there)) << "the panel leaves the pin free";

    ASSERT_TRUE(paris.line);
    const engine::TrailRenderer& trail = *paris.line->GetComponentInChildren<engine::TrailRenderer>();
    ASSERT_TRUE(LevelContainer::instance->lastJet);
    EXPECT_EQ(trail.solidUpTo, LevelContainer::instance->lastJet->jet) << "solid up to this trip's plane";
}
TEST_F(TripScene, EarningsWaitingAtARelaunchAreShownAndPaidByEightCoinsThatReachTheCounter) {
    BuyAndSend();
    FlyUntilLanded(*Card());
    const int earned = Card()->takeMoney;
    app.Advance(1.0, 0.02f);  // the airports' save cycle
    keys::slider(1).Write(0.4f);  // a bar as a flight under way leaves it: the card reads it back
    // Loading the scene again stands for the relaunch: the cards are rebuilt and take their state
    // from the store.
    app.Scenes().LoadScene(scenes::kGame);
    app.Advance(2.0, 0.01f);
    ItemPlane* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_FLOAT_EQ(card->sliderValue, 0.4f);
    EXPECT_TRUE(card->Money->ActiveSelf());
    EXPECT_EQ(card->moneytext->GetText(), std::to_string(earned));

    const int before = GameManager::instance->money;
    Click("ItemPlane.CollectMoney");
    // With the 0.1 s inside Click this is 0.8 s after the tap: all eight coins are out, but
    // nothing has been paid yet.
    app.Advance(0.7, 0.01f);
    std::vector<Coin*> coins;
    for (const auto& root : scene().Roots()) root->GetComponentsInChildren(coins);
    // The list is kept beyond the landing, because coins back in the pool are inactive and this
    // search would no longer find them.
    std::erase_if(coins, [](const Coin* coin) { return !coin->GetNode().ActiveInHierarchy(); });
    EXPECT_EQ(coins.size(), 8u);
    EXPECT_EQ(GameManager::instance->money, before);
    // Where they are drawn: coins and counter are laid out on the canvas.
    const engine::Vec2 counter = engine::UiLayout::WorldRect(*CoinManager::Instance->target).Center();
    const engine::Vec2 start = engine::UiLayout::WorldRect(*card->Money->Child(ItemPlane::kCoinStartChild)).Center();
    for (const Coin* coin : coins)  // the spread, and the first coins' backswing before they fly
        EXPECT_LT(glm::distance(engine::UiLayout::PivotPoint(coin->GetNode()), start), 250.0f) << "still at the card";
    app.Advance(1.5, 0.01f);
    for (const Coin* coin : coins) {
        EXPECT_FALSE(coin->GetNode().ActiveSelf());  // back in the pool
        // A pooled coin stays where it landed, so its end point can still be read.
        EXPECT_LT(glm::distance(engine::UiLayout::PivotPoint(coin->GetNode()), counter), 1.0f);
    }
    EXPECT_EQ(GameManager::instance->money, before + earned);
    EXPECT_EQ(keys::takemoney(1).Read(), 0);
}

// The sum rolls up to the new money as the last coins come in, rather than jumping there, and the
// counter's coin pulses with each one that lands.
TEST_F(TripScene, TheCounterCountsTheEarningsUpAndPulsesAsTheCoinsLand) {
    BuyAndSend();
    FlyUntilLanded(*Card());
    const int before = GameManager::instance->money;
    const int earned = Card()->takeMoney;
    // With earnings of 1 no whole number lies strictly between the old and the new sum, and the
    // check for a counted-up value could not pass.
    ASSERT_GT(earned, 1);
    engine::Text& shown = *UIManager::instance->gamePanel->moneyText();
    const engine::Node& icon = *CoinManager::Instance->target;
    Click("ItemPlane.CollectMoney");
    std::vector<int> counted;
    float widest = 1.0f;
    for (int frame = 0; frame < 250; ++frame) {
        app.Step(0.01f);
        // stoi throws on text that does not start with a number, so the counter has to show plain
        // digits.
        counted.push_back(std::stoi(shown.GetText()));
        widest = std::max(widest, icon.LocalScale().x);
    }
    // Equal neighbours count as sorted: the sum may pause between coins but must not fall.
    EXPECT_TRUE(std::is_sorted(counted.begin(), counted.end()));
    EXPECT_EQ(counted.front(), before);
    EXPECT_EQ(counted.back(), before + earned);
    EXPECT_TRUE(std::any_of(counted.begin(), counted.end(), [&](int n) { return n > before && n < before + earned; }))
        << "the sum is counted up";
    EXPECT_GT(widest, 1.05f) << "the counter pulses as coins land";
    EXPECT_FLOAT_EQ(icon.LocalScale().x, 1.0f);
}

// The coins of a collect fly over every window of the game panel.
TEST_F(TripScene, CoinsAreDrawnOverEveryWindow) {
    Node& panel = *app.Scenes().Find("Canvas/GamePanel");
    std::vector<Coin*> coins;
    // The coins rest inactive in their pool, so inactive ones are included.
    panel.GetComponentsInChildren(coins, true);
    ASSERT_EQ(coins.size(), static_cast<std::size_t>(ItemPlane::kCoins));
    for (const char* name : {"BuyPanel", "Destinations", "CityPanel"}) {
        const std::size_t window = panel.Find(name)->SiblingIndex();
        for (const Coin* coin : coins) {
            // Sibling indices can be compared only under one parent, where a later sibling is
            // drawn over an earlier one.
            ASSERT_EQ(coin->GetNode().Parent(), &panel);
            EXPECT_GT(coin->GetNode().SiblingIndex(), window) << name;
        }
    }
}

// Fonts in canvas units: 36 is 18 pixels on a 540x960 phone.
TEST_F(TripScene, CardAndDestinationRowTextIsLargeEnoughForAPhone) {
    for (const char* path : {"Plane", "parent"}) {
        Node* made = engine::Instantiate(path, nullptr);
        ASSERT_NE(made, nullptr) << path;
        std::vector<engine::Text*> texts;
        made->GetComponentsInChildren(texts, true);
        // Without this check a template with no text would pass, as the loop below would have
        // nothing to test.
        ASSERT_FALSE(texts.empty()) << path;
        for (const engine::Text* text : texts) EXPECT_GE(text->fontSize, 36.0f) << text->GetNode().Path();
    }
}

}  // namespace
