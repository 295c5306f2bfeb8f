// The game started from a store file that is damaged, cut short, or holds values of the wrong type
// or out of range (city index, money, level, city bar, plane prices): it reaches "Game" and runs,
// keeps every value it can still read, and sets a damaged file aside rather than writing over it.
#include <climits>
#include <limits>
#include <random>

#include "BadInputTest.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SaveWarningBuilder.h"
#include "engine/RefusedWrites.h"
#include "engine/ui/Text.h"
#include "game/frame/SaveWarning.h"
#include "app/content/WorldCities.h"
#include "game/frame/DataManager.h"
#include "game/economy/GamePanel.h"
#include "game/frame/GameManager.h"
#include "game/frame/UIManager.h"
#include "game/world/LevelContainer.h"

namespace skyroutes::test {
namespace {

using engine::StoreValue;

// Prepares a store file, starts the game from it, and compares what the running game holds with
// what the file holds afterwards. Each test writes the file before Launch, since Launch is what
// opens it. Live values then come from the game's singletons, and stored ones from OnDisk, which
// saves the main store and reads the file through a second one. Parameterised suites run one table
// row per test, each in a folder the fixture has emptied. Noise uses a fixed seed, so a failing
// case repeats with the same bytes.
std::string Noise(std::size_t size) {
    std::mt19937 random(5);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// Distinct keys keep all rows apart, and 120 characters each make the file span several pages: 200
// rows hold at least 24,000 bytes of values.
StoredRows Filler(int rows) {
    StoredRows batch;
    for (int i = 0; i < rows; ++i) batch.emplace_back("filler" + std::to_string(i), std::string(120, 'x'));
    return batch;
}

// The bytes of a real store file holding `rows` rows.
std::string StoreFileBytes(int rows) {
    BadInputTest::WriteStore({Filler(rows)});
    return BadInputTest::ReadBytes(BadInputTest::StoreFile());
}

// The bytes come from a function, not a ready string, so a case that writes a real store does it
// inside the running test, after the fixture has set up its folder.
struct DamagedCase {
    const char* name;
    std::string (*bytes)();
};

class DamagedStore : public BadInputTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedStore, IsSetAsideUntouchedAndTheGameStartsOnAFreshFileThatKeepsWhatItWrites) {
    const std::string damaged = GetParam().bytes();
    WriteBytes(StoreFile(), damaged);
    Launch();
    Run(5.0);
    const auto aside = SetAside(StoreFile());
    ASSERT_EQ(aside.size(), 1u) << LogText();
    EXPECT_EQ(ReadBytes(aside[0]), damaged);
    EXPECT_TRUE(engine::Log::Contains("set aside as " + aside[0].filename().string())) << LogText();

    const int money = GameManager::instance->money;
    GameManager::instance->AddMoney(250);
    Run(1.0);
    EXPECT_EQ(std::get<int>(OnDisk().at("money")), money + 250);
    // Still one after saving and reopening: the fresh file was itself accepted as a good store.
    EXPECT_EQ(SetAside(StoreFile()).size(), 1u);
}

// The length 16 keeps the zero byte that ends SQLite's header string; a plain literal would stop
// before it, and the case would no longer begin with the full header string.
INSTANTIATE_TEST_SUITE_P(
    BadInput, DamagedStore,
    ::testing::Values(DamagedCase{"Noise", [] { return Noise(6000); }},
                      DamagedCase{"HeaderThenNoise", [] { return std::string("SQLite format 3\0", 16) + Noise(6000); }},
                      DamagedCase{"TablePageOverwritten",
                                  [] {
                                      std::string bytes = StoreFileBytes(200);
                                      // Replaces bytes 4096 to 8191, the second page at a page
                                      // size of 4096, with the same number of bytes. The file
                                      // length and the header in the first page stay as they were.
                                      bytes.replace(4096, 4096, std::string(4096, '\xff'));
                                      return bytes;
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BadInputTest, AStoreCutInTheMiddleOfAPageKeepsEveryRowBeforeTheCut) {
    const StoredRows player{{"money", 12345}, {"airport", 5}, {"sound", 0}, {"Tuto", 1}, {"price-one-key", 1500.0f}};
    // The player's rows go in the first batch so that they lie ahead of the cut, while 400 filler
    // rows supply what is lost behind it.
    WriteStore({player, Filler(400)});
    const std::string whole = ReadBytes(StoreFile());
    const std::size_t page = 4096;
    ASSERT_GT(whole.size(), 8 * page);
    // Half the file rounded down to whole pages, plus half a page. For 81,920 bytes, 40,960 is 10
    // pages, and 2,048 more puts the cut at 43,008, inside the eleventh page.
    const std::string cut = whole.substr(0, (whole.size() / 2 / page) * page + page / 2);
    WriteBytes(StoreFile(), cut);

    Launch();
    EXPECT_EQ(GameManager::instance->money, 12345) << LogText();
    EXPECT_EQ(LevelContainer::instance->levelCount, 5);
    // The default is on, as the wrong-type test below shows, so off can only come from the stored
    // row.
    EXPECT_FALSE(DataManager::instance->sound);
    const auto aside = SetAside(StoreFile());
    ASSERT_EQ(aside.size(), 1u) << LogText();
    EXPECT_EQ(ReadBytes(aside[0]), cut);

    Run(5.0);
    const auto disk = OnDisk();
    for (const auto& [key, value] : player) EXPECT_EQ(disk.at(key), value) << key;
}

TEST_F(BadInputTest, ValuesOfTheWrongTypeReadAsTheirDefaultsAndAreLeftAsTheyWere) {
    const StoredRows wrong{{"airport", std::string("five")}, {"sound", 0.5f},          {"level", std::string("x")},
                           {"price-one-key", 7},             {"wingLevel1", std::string("99")},
                           {"TargetList_Count", std::string("2")}, {"hangarGM", 1.0f}};
    // Copied before the next rows are added: `wrong` stays the list that must survive unchanged,
    // while timeSave and barval, also of the wrong type, are checked only through the log.
    StoredRows rows = wrong;
    rows.emplace_back("money", 4321);
    rows.emplace_back("Tuto", 1);
    rows.emplace_back("timeSave", 5);
    rows.emplace_back("barval", std::string("full"));
    WriteStore({rows});

    Launch();
    EXPECT_EQ(GameManager::instance->money, 4321);
    EXPECT_EQ(GameManager::instance->level, 1);
    EXPECT_EQ(LevelContainer::instance->levelCount, 1);
    EXPECT_TRUE(DataManager::instance->sound);
    Run(5.0);
    const auto disk = OnDisk();
    EXPECT_EQ(disk.at("money"), StoreValue(4321));
    for (const auto& [key, value] : wrong) EXPECT_EQ(disk.at(key), value) << key;
    // Exactly one line per key, even after five seconds of play. The brackets tie the count to the
    // whole key.
    for (const char* key : {"airport", "sound", "level", "price-one-key", "TargetList_Count", "hangarGM", "timeSave", "barval"})
        EXPECT_EQ(LogLines("Store: [" + std::string(key) + "] holds "), 1) << key << "\n" << LogText();
}

// The notice that progress cannot be saved, or null when the scene has none.
engine::Text* SaveNotice(engine::Application& app) {
    std::vector<engine::Text*> texts;
    // `true` takes in texts on inactive nodes, since the notice must also be found while it is
    // hidden.
    for (const auto& root : app.Scenes().ActiveScene().Roots()) root->GetComponentsInChildren(texts, true);
    for (engine::Text* text : texts)
        if (text->GetText() == SaveWarningBuilder::kText) return text;
    return nullptr;
}

// Typed tests need a class template, though Blocker itself is not used here. Inherited members
// then need `this->` or `BadInputTest::` in the test body.
template <class Blocker>
class UnwritableFolder : public BadInputTest {};

using Blockers = ::testing::Types<engine::test::ReadOnlyFolder, engine::test::FullDisk>;
TYPED_TEST_SUITE(UnwritableFolder, Blockers);

// The saved game is played, not a new one; the player is told once that it cannot be saved; and
// what is played meanwhile lands on disk as soon as the folder takes it again.
TYPED_TEST(UnwritableFolder, PlaysTheSavedGameSaysOnceItCannotBeSavedAndSavesItOnceItCan) {
    BadInputTest::WriteStore({{{"money", 4321}, {"Tuto", 1}, {"airport", 3}, {"order1", 1}, {"planetype1", 2}}});
    const std::string saved = BadInputTest::ReadBytes(BadInputTest::StoreFile());
    {
        // Made after WriteStore, which needs a writable folder, and kept in its own block so that
        // the refusal ends at the closing brace.
        TypeParam blocker(BadInputTest::Dir());
        // Guards against a machine where the block has no effect, as when tests run as root and
        // folder permissions do not bind; the rest would then prove nothing.
        ASSERT_TRUE(blocker.Refuses());
        this->Launch();
        EXPECT_EQ(GameManager::instance->money, 4321) << BadInputTest::LogText();
        EXPECT_EQ(LevelContainer::instance->levelCount, 3);
        EXPECT_EQ(LevelContainer::instance->Planes.size(), 1u);
        engine::Text* notice = SaveNotice(this->app);
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->GetNode().ActiveInHierarchy());
        EXPECT_EQ(notice->color, palette::kAlert);
        this->Run(SaveWarning::kShownSeconds);
        EXPECT_FALSE(notice->GetNode().ActiveInHierarchy());
        GameManager::instance->AddMoney(100);
        this->Run(5.0);
        EXPECT_FALSE(notice->GetNode().ActiveInHierarchy()) << "told once, not at every save that fails";
        // Read as raw bytes, not through OnDisk, which would itself call Save. Equal bytes mean
        // that no failed save left a part behind.
        EXPECT_EQ(BadInputTest::ReadBytes(BadInputTest::StoreFile()), saved);
    }
    this->Run(3.0);
    const auto disk = BadInputTest::OnDisk();
    // 4321 plus the 100 earned while nothing could be written. OnDisk saves before it reads, so
    // this shows that the change was kept in memory, whichever save wrote it.
    EXPECT_EQ(disk.at("money"), StoreValue(4421));
    EXPECT_EQ(disk.at("order1"), StoreValue(1));
    EXPECT_EQ(disk.at("planetype1"), StoreValue(2));
    EXPECT_EQ(disk.at("airport"), StoreValue(3));
}

TEST_F(BadInputTest, AFolderThatTakesTheSavesShowsNoSaveNotice) {
    WriteStore({{{"money", 10}, {"Tuto", 1}}});
    Launch();
    Run(2.0);
    engine::Text* notice = SaveNotice(app);
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->GetNode().ActiveInHierarchy());
}

struct CityIndexCase {
    int stored;
    int unlocked;  // -1: the last city that can be unlocked
};

class StoredCityIndex : public BadInputTest, public ::testing::WithParamInterface<CityIndexCase> {};

TEST_P(StoredCityIndex, IsTakenWithinTheWorldAndLeftInTheStore) {
    WriteStore({{{"airport", GetParam().stored}, {"money", 777}, {"Tuto", 1}, {"price-two-key", 3500.0f}}});
    Launch();
    const int maxLevel = content::WorldCities::MaxLevel();
    const int unlocked = GetParam().unlocked < 0 ? maxLevel : GetParam().unlocked;
    LevelContainer& world = *LevelContainer::instance;
    EXPECT_EQ(world.levelCount, unlocked);
    for (std::size_t i = 0; i < world.Airports.size(); ++i)
        EXPECT_EQ(world.Airports[i]->ActiveSelf(), static_cast<int>(i) <= unlocked) << "airport index " << i;
    Run(5.0);
    const auto disk = OnDisk();
    // The limit applies only to the value in play; the stored number is not rewritten.
    EXPECT_EQ(disk.at("airport"), StoreValue(GetParam().stored));
    EXPECT_EQ(disk.at("money"), StoreValue(777));
    EXPECT_EQ(disk.at("price-two-key"), StoreValue(3500.0f));
}

INSTANTIATE_TEST_SUITE_P(BadInput, StoredCityIndex,
                         ::testing::Values(CityIndexCase{-5, 1}, CityIndexCase{INT_MIN, 1}, CityIndexCase{INT_MAX, -1},
                                           CityIndexCase{content::WorldCities::MaxLevel() + 1, -1}));

struct PlayerNumbersCase {
    int money;
    int level;
    int added;
    int moneyAfter;
};

class StoredPlayerNumbers : public BadInputTest, public ::testing::WithParamInterface<PlayerNumbersCase> {};

// Money and level are taken as stored; earning or paying at either end of the range stops there.
TEST_P(StoredPlayerNumbers, AreTakenAsStoredAndEarningsSaturate) {
    const PlayerNumbersCase& c = GetParam();
    WriteStore({{{"money", c.money}, {"level", c.level}, {"Tuto", 1}}});
    Launch();
    EXPECT_EQ(GameManager::instance->money, c.money);
    EXPECT_EQ(GameManager::instance->level, c.level);
    EXPECT_EQ(UIManager::instance->gamePanel->moneyText()->GetText(), std::to_string(c.money));
    GameManager::instance->AddMoney(c.added);
    Run(3.0);
    const auto disk = OnDisk();
    EXPECT_EQ(disk.at("money"), StoreValue(c.moneyAfter));
    EXPECT_EQ(disk.at("level"), StoreValue(c.level));
    EXPECT_EQ(disk.at("Tuto"), StoreValue(1));
}

// The last row starts close to the limit: 2147483437 + 300 is 90 above INT_MAX, so the sum must
// stop at INT_MAX and not wrap. The third pays 500 from INT_MIN and stays there.
INSTANTIATE_TEST_SUITE_P(BadInput, StoredPlayerNumbers,
                         ::testing::Values(PlayerNumbersCase{-100, -3, 50, -50},
                                           PlayerNumbersCase{INT_MAX, INT_MAX, 10000, INT_MAX},
                                           PlayerNumbersCase{INT_MIN, INT_MIN, -500, INT_MIN},
                                           PlayerNumbersCase{2147483437, 7, 300, INT_MAX}));

class StoredCityBar : public BadInputTest, public ::testing::WithParamInterface<float> {};

// A saved bar that is no number would read as full and unlock a city for nothing.
TEST_P(StoredCityBar, ThatIsNoBarValueStartsEmptyAndUnlocksNothing) {
    WriteStore({{{"Tuto", 1}, {"airport", 3}, {"barval", GetParam()}}});
    Launch();
    Run(3.0);
    EXPECT_EQ(LevelContainer::instance->levelCount, 3);
    EXPECT_EQ(OnDisk().at("airport"), StoreValue(3));
    EXPECT_EQ(UIManager::instance->gamePanel->levelbar->value, 0.0f);
}

// NaN fails every ordered comparison, so a plain test for values below zero would let it through,
// while minus infinity and -5 would be caught by one.
INSTANTIATE_TEST_SUITE_P(BadInput, StoredCityBar,
                         ::testing::Values(std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::infinity(),
                                           -5.0f));

class StoredPlanePrice : public BadInputTest, public ::testing::WithParamInterface<float> {};

// A price below the first one, or no number at all, would sell the plane for nothing or pay the
// player to take it.
TEST_P(StoredPlanePrice, BelowTheFirstPriceSellsAtTheFirstPrice) {
    WriteStore({{{"Tuto", 1}, {"money", 1000}, {"airport", 3}, {"price-one-key", GetParam()}}});
    Launch();
    Click("ProgressRunning.AddPlane");
    Click("PlaneMarket.LevelOne");
    ASSERT_EQ(LevelContainer::instance->Planes.size(), 1u) << LogText();
    // 1000 less the first price of 500. A stored price of -1,000,000 taken as it is would leave
    // 1,001,000.
    EXPECT_EQ(GameManager::instance->money, 500);
    const auto disk = OnDisk();
    EXPECT_EQ(disk.at("money"), StoreValue(500));
    EXPECT_EQ(disk.at("price-one-key"), StoreValue(500.0f));
}

INSTANTIATE_TEST_SUITE_P(BadInput, StoredPlanePrice,
                         ::testing::Values(-1.0e6f, std::numeric_limits<float>::quiet_NaN(), 1.0f));

}  // namespace
}  // namespace skyroutes::test
