#include "game/flights/TimeManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <iomanip>
#include <limits>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/ProgressBar.h"
#include "game/economy/GamePanel.h"
#include "game/flights/AirPort.h"
#include "game/frame/GameManager.h"
#include "game/frame/RestartableHangar.h"
#include "game/frame/StoreKeys.h"
#include "game/frame/UIManager.h"
#include "game/world/LevelContainer.h"

namespace skyroutes {

namespace {

constexpr const char* kTimeFormat = "%Y-%m-%d %H:%M:%S";

// "+hhmm" or "-hhmm" as seconds east of UTC, or nullopt.
std::optional<long> ReadUtcOffset(std::istream& in) {
    char sign = 0;
    std::string digits;
    if (!(in >> sign >> digits) || (sign != '+' && sign != '-') || digits.size() != 4) return std::nullopt;
    for (const char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    const long seconds = std::stol(digits.substr(0, 2)) * 3600 + std::stol(digits.substr(2)) * 60;
    return sign == '+' ? seconds : -seconds;
}

engine::ProgressBar* CityBar() {
    if (!UIManager::instance || !UIManager::instance->gamePanel) return nullptr;
    return UIManager::instance->gamePanel->levelbar.Get();
}

// A bar that is not a number reads as full and would unlock a city for nothing; one below zero would
// swallow landings. Both only come from a damaged store.
float SavedCityBar() {
    const float saved = keys::barval.Read();
    if (std::isfinite(saved) && saved >= 0.0f) return saved;
    engine::Log::Warning("TimeManager: [barval] " + std::to_string(saved) + " is no city bar value, taken as 0");
    return 0.0f;
}

bool HangarOpen() { return RestartableHangar::current && RestartableHangar::current->GetHangarActive() != 0; }

bool EligibleForVip(const AirPort* airport) { return airport && !airport->inFly && !airport->plane && !airport->vip; }

}  // namespace

void TimeManager::Awake() {
    if (!instance) instance = this;
    TimeAway::instance = this;
    StartCoroutine(SaveCycle(), "SaveCycle");
    ReadTimeAway();
    if (keys::devam.Read() == 1) checkAltTab = true;
}

void TimeManager::Start() {
    if (engine::ProgressBar* bar = CityBar()) bar->value = SavedCityBar();
    if (LevelContainer::instance) LevelContainer::instance->fakePassedTime = passedTime;
    StartCoroutine(VIPTimer(), "VIPTimer");
}

void TimeManager::OnDestroy() {
    if (TimeAway::instance == this) TimeAway::instance = nullptr;
}

void TimeManager::ReadTimeAway() {
    if (!keys::timeSave.Has()) return;
    const std::string stored = keys::timeSave.Read();
    const std::optional<engine::Clock::TimePoint> saved = ParseTime(stored);
    if (!saved) {
        engine::Log::Warning("TimeManager: [timeSave] \"" + stored + "\" is not a saved time, taken as absent");
        return;
    }
    timePassed = std::chrono::duration_cast<std::chrono::seconds>(engine::Clock::Now() - *saved);
    // A clock set back would stretch resumed flights by the difference: no time counts as away.
    if (timePassed.count() < 0) {
        engine::Log::Warning("TimeManager: [timeSave] \"" + stored + "\" is later than now, no time away is counted");
        timePassed = std::chrono::seconds(0);
    }
    // A save from decades ago would wrap a plain 32-bit conversion round to a negative figure.
    const auto seconds = std::min<std::int64_t>(timePassed.count(), std::numeric_limits<std::int32_t>::max());
    passedTime = static_cast<float>(static_cast<std::int32_t>(seconds));
}

engine::Routine TimeManager::SaveCycle() {
    while (true) {
        co_await engine::WaitForSeconds(kSaveEvery);
        SaveTime();
    }
}

void TimeManager::SaveTime() {
    keys::timeSave.Write(FormatTime(engine::Clock::Now()));
    passedTime = 0.0f;
    keys::devam.Write(1);
    checkAltTab = true;
    if (const engine::ProgressBar* bar = CityBar()) keys::barval.Write(bar->value);
}

bool TimeManager::ReloadsWhenPaused() const { return checkAltTab && GameManager::instance; }

void TimeManager::OnApplicationPause(bool paused) {
    if (!paused || !ReloadsWhenPaused()) return;
    if (HangarOpen()) GameManager::instance->RestartSceneHangar();
    else GameManager::instance->RestartScene();
}

// One timer for the whole scene: a VIP customer placed or gone only resets its count.
engine::Routine TimeManager::VIPTimer() {
    while (true) {
        co_await engine::WaitForSeconds(1.0f);
        ++vipTimerCount;
        if (vipTimerCount <= vipTimerMax) continue;
        VIPCustomer();
        VIPReset();
    }
}

void TimeManager::VIPReset() {
    vipTimerCount = 0;
    vipTimerMax = engine::Random::Range(kVipGapFrom, kVipGapTo);
}

// Drawing among the eligible airports is the same as drawing again until one is eligible, and
// ends; with none eligible this turn passes without a customer.
void TimeManager::VIPCustomer() {
    LevelContainer* world = LevelContainer::instance.Get();
    if (!world) return;
    std::vector<int> eligible;
    for (int k = 0; k < world->levelCount; ++k)
        if (EligibleForVip(world->AirportAt(k))) eligible.push_back(k);
    if (eligible.empty()) {
        engine::Log::Info("TimeManager: [VIP] no empty airport, no customer this turn");
        return;
    }
    rndVıp = eligible[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(eligible.size())))];
    AirPort* airport = world->AirportAt(rndVıp);
    airport->VIPActive();
    airport->vip = true;
}

// The local time carries its UTC offset, so an hour repeated when the clocks go back reads back
// to the right second.
std::string TimeManager::FormatTime(engine::Clock::TimePoint point) {
    const std::tm local = engine::Clock::ToLocal(point);
    std::ostringstream text;
    text << std::put_time(&local, kTimeFormat) << ' ' << std::put_time(&local, "%z");
    return text.str();
}

std::optional<engine::Clock::TimePoint> TimeManager::ParseTime(const std::string& text) {
    std::tm fields{};
    std::istringstream in(text);
    in >> std::get_time(&fields, kTimeFormat);
    if (in.fail()) return std::nullopt;
    const std::optional<long> offset = ReadUtcOffset(in);
    if (!offset || (in >> std::ws, !in.eof())) return std::nullopt;
    const std::time_t asUtc = timegm(&fields);
    if (asUtc == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(asUtc - *offset);
}

}  // namespace skyroutes
