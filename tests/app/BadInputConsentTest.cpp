// The start-up with a consent record file that is damaged, cut short or of the wrong shape, and
// with a country service that answers garbage: the consent question falls back to the system
// region and is asked, the game starts, and the old record is set aside rather than written over.
#include <nlohmann/json.hpp>

#include "BadInputTest.h"
#include "engine/io/SavingSystem.h"
#include "publisher/CountryServer.h"
#include "publisher/consent/TCData.h"

namespace skyroutes::test {
namespace {

using RecordFile = engine::SavingSystem<Pelora::CMP::TCData>;
constexpr const char* kAccept = "GDPRView.AcceptWelcomePageButtonPressed";

class ConsentStart : public BadInputTest {
public:
    bool HasButton(const std::string& handler) {
        std::vector<engine::Button*> all;
        for (const auto& root : app.Scenes().ActiveScene().Roots()) root->GetComponentsInChildren(all);
        for (engine::Button* button : all)
            for (const std::string& name : button->HandlerNames())
                if (name == handler && button->IsActiveAndEnabled()) return true;
        return false;
    }
    // The consent screens come up, the player agrees, and the start-up goes on into the game.
    void AskedAndAccepted() {
        ASSERT_TRUE(StepUntil([this] { return HasButton(kAccept); })) << LogText();
        Click(kAccept);
        UntilGame();
    }
    static nlohmann::ordered_json AskedRecord() {
        nlohmann::ordered_json record = Pelora::CMP::TCData();
        record["IsAlreadyAsked"] = true;
        return record;
    }
};

struct RecordCase {
    const char* name;
    std::string (*text)();
};

class DamagedRecord : public ConsentStart, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(DamagedRecord, IsSetAsideAndTheQuestionIsAskedAgainBeforeTheGameStarts) {
    const publisher::test::ScopedLocale germany("de_DE.UTF-8");
    const std::string damaged = GetParam().text();
    WriteBytes(RecordFile::savePath(), damaged);
    StartApp();
    AskedAndAccepted();
    const auto aside = SetAside(RecordFile::savePath());
    ASSERT_EQ(aside.size(), 1u) << LogText();
    EXPECT_EQ(ReadBytes(aside[0]), damaged);
    const auto record = nlohmann::json::parse(ReadBytes(RecordFile::savePath()));
    EXPECT_EQ(record.at("IsAlreadyAsked"), true);
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, DamagedRecord,
    ::testing::Values(RecordCase{"NotJson", [] { return std::string("{ \"IsAlreadyAsked\": tru"); }},
                      RecordCase{"Empty", [] { return std::string(); }},
                      RecordCase{"CutShort",
                                 [] {
                                     const std::string whole = ConsentStart::AskedRecord().dump(2);
                                     return whole.substr(0, whole.size() / 2);
                                 }},
                      RecordCase{"WrongTypes",
                                 [] {
                                     nlohmann::ordered_json record = ConsentStart::AskedRecord();
                                     record["IsAlreadyAsked"] = "yes";
                                     record["purposes"] = nlohmann::ordered_json::array();
                                     return record.dump(2);
                                 }},
                      RecordCase{"NotAnObject", [] { return std::string("[true, 1, \"asked\"]"); }}),
    [](const auto& info) { return std::string(info.param.name); });

struct AnswerCase {
    const char* name;
    int status;
    std::string (*body)();
};

class CountryAnswer : public ConsentStart, public ::testing::WithParamInterface<AnswerCase> {};

// The system region is France, which is asked; no answer below names a country, so only a
// fallback to the system region asks the question.
TEST_P(CountryAnswer, ThatIsNoCountryCodeFallsBackToTheSystemRegionAndTheGameStarts) {
    const publisher::test::ScopedLocale france("fr_FR.UTF-8");
    publisher::test::CountryServer server({GetParam().status, GetParam().body()});
    publisher::RegionIdentifier::hostOverride = server.Host();
    StartApp();
    ASSERT_TRUE(StepUntil([] { return engine::Log::Contains("Couldn't fetch the country IP, using system region"); }))
        << LogText();
    EXPECT_GE(server.Hits(), 1);
    EXPECT_FALSE(engine::Log::Contains("Fetched IP's country"));
    AskedAndAccepted();
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, CountryAnswer,
    ::testing::Values(AnswerCase{"Html", 200, [] { return std::string("<html><body>US</body></html>"); }},
                      AnswerCase{"Empty", 200, [] { return std::string(); }},
                      AnswerCase{"Huge", 200, [] { return "US" + std::string(1 << 20, ' '); }},
                      AnswerCase{"JsonObject", 200, [] { return std::string(R"({"country":"US"})"); }},
                      AnswerCase{"JsonString", 200, [] { return std::string(R"("US")"); }},
                      AnswerCase{"JsonList", 200, [] { return std::string(R"(["US"])"); }},
                      AnswerCase{"ServerError", 500, [] { return std::string("US"); }},
                      AnswerCase{"Binary", 200, [] { return std::string("U\0S\xff", 4); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace skyroutes::test
