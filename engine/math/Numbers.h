// Numbers: the one way floats become integers (saturating, NaN to 0), saturating 32-bit integer
// arithmetic for money, and the plain number formats the game shows.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Each conversion saturates at the int32 range and maps NaN to 0.
int32_t FloorToInt(float value);
int32_t TruncToInt(double value);  // toward zero; exact for every int32, which a float is not
int32_t RoundToInt(float value);  // half away from zero, as the "0" format shows: 7812.5 -> 7813
int32_t CeilToInt(float value);

int32_t SaturatingAdd(int32_t a, int32_t b);
int32_t SaturatingSub(int32_t a, int32_t b);
int32_t SaturatingMul(int32_t a, int32_t b);

std::string FormatInt(int32_t value);        // plain decimal, no separators
std::string FormatRounded(float value);      // RoundToInt, then plain decimal
std::string FormatTwoDigits(int32_t value);  // "00": at least two digits, 7 -> "07", -5 -> "-05"
std::string FormatHms(int32_t totalSeconds); // "hh:mm:ss"; hours may pass 99; negative shows zero

}  // namespace engine
