// The game's synthesised sounds: effects short, audible and free of clicks at their ends; the
// music a seamless loop well below the effects.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>

#include "app/content/GameSounds.h"

using skyroutes::content::GameSounds;

namespace {

float Peak(std::span<const float> samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// The largest step between neighbouring samples: what a smooth signal never exceeds.
float LargestStep(std::span<const float> samples) {
    float step = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i) step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

TEST(GameSounds, EveryEffectIsShortAudibleAndBeginsAndEndsInSilence) {
    std::set<std::string> names;
    for (const skyroutes::Sound& effect : GameSounds::Effects()) {
        ASSERT_TRUE(effect.clip) << effect.name;
        EXPECT_TRUE(names.insert(effect.name).second) << effect.name << " twice";
        const auto samples = effect.clip->Samples();
        ASSERT_FALSE(samples.empty()) << effect.name;
        EXPECT_GE(effect.clip->Duration(), 0.1f) << effect.name;
        EXPECT_LE(effect.clip->Duration(), 1.0f) << effect.name;
        EXPECT_GT(Peak(samples), 0.2f) << effect.name;
        EXPECT_LT(Peak(samples), 1.0f) << effect.name << " is clipped";
        EXPECT_LT(std::abs(samples.front()), 0.01f) << effect.name;
        EXPECT_LT(std::abs(samples.back()), 0.01f) << effect.name;
        EXPECT_GT(effect.volume, 0.0f) << effect.name;
        EXPECT_LE(effect.volume, 1.0f) << effect.name;
    }
    for (const char* name : {GameSounds::kTap, GameSounds::kPurchase, GameSounds::kTakeOff, GameSounds::kLanding,
                             GameSounds::kCoins, GameSounds::kCityUnlock, GameSounds::kUpgrade})
        EXPECT_TRUE(names.contains(name)) << name;
}

TEST(GameSounds, TheMusicLoopsWithoutAStepAndPlaysWellBelowEveryEffect) {
    const auto music = GameSounds::Music();
    ASSERT_TRUE(music);
    const auto samples = music->Samples();
    ASSERT_GT(music->Duration(), 2.0f);
    // From the last sample round to the first is no bigger a step than any inside the loop.
    EXPECT_LE(std::abs(samples.front() - samples.back()), LargestStep(samples));
    const float loudness = Peak(samples) * GameSounds::kMusicVolume;
    EXPECT_GT(loudness, 0.0f);
    for (const skyroutes::Sound& effect : GameSounds::Effects())
        EXPECT_LT(loudness, 0.5f * Peak(effect.clip->Samples()) * effect.volume) << effect.name;
}

}  // namespace
