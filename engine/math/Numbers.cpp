// Numbers: saturating conversions, arithmetic and formats declared in Numbers.h.
#include "engine/math/Numbers.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// 2^31 is exact in float while INT32_MAX is not, so the bounds are compared as 2^31.
constexpr float kTwoTo31 = 2147483648.0f;

// A float already rounded to a whole number, to int32 without the undefined out-of-range cast.
int32_t SaturateWhole(double whole) {
    if (std::isnan(whole)) {
        return 0;
    }
    if (whole >= kTwoTo31) {
        return kMax;
    }
    if (whole < -kTwoTo31) {
        return kMin;
    }
    return static_cast<int32_t>(whole);
}

int32_t SaturateWide(int64_t value) {
    if (value > kMax) {
        return kMax;
    }
    return value < kMin ? kMin : static_cast<int32_t>(value);
}

}  // namespace

int32_t FloorToInt(float value) { return SaturateWhole(std::floor(value)); }

int32_t TruncToInt(double value) { return SaturateWhole(std::trunc(value)); }

// std::round is exact here, unlike floor(value + 0.5f), which turns 0.49999997f into 1.
int32_t RoundToInt(float value) { return SaturateWhole(std::round(value)); }

int32_t CeilToInt(float value) { return SaturateWhole(std::ceil(value)); }

int32_t SaturatingAdd(int32_t a, int32_t b) { return SaturateWide(int64_t{a} + b); }

int32_t SaturatingSub(int32_t a, int32_t b) { return SaturateWide(int64_t{a} - b); }

int32_t SaturatingMul(int32_t a, int32_t b) { return SaturateWide(int64_t{a} * b); }

std::string FormatInt(int32_t value) { return std::to_string(value); }

std::string FormatRounded(float value) { return FormatInt(RoundToInt(value)); }

std::string FormatTwoDigits(int32_t value) {
    // The magnitude is widened so that INT32_MIN has one.
    std::string digits = std::to_string(std::llabs(int64_t{value}));
    if (digits.size() < 2) {
        digits.insert(0, 1, '0');
    }
    return value < 0 ? "-" + digits : digits;
}

std::string FormatHms(int32_t totalSeconds) {
    const int32_t seconds = totalSeconds < 0 ? 0 : totalSeconds;
    return FormatTwoDigits(seconds / 3600) + ":" + FormatTwoDigits(seconds / 60 % 60) + ":" +
           FormatTwoDigits(seconds % 60);
}

}  // namespace engine
