// ConfigValue: text to bool, double and integer, strict about trailing rubbish.
#include "publisher/services/ConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace publisher {

namespace {
// Reads a configuration value's text as the type the caller wants, falling back to false or 0 and
// never throwing for bad text. LongValue tries an exact integer first and leans on DoubleValue for
// the rest. Lower serves BooleanValue, so that case does not matter.
std::string Lower(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}
}  // namespace

bool ConfigValue::BooleanValue() const {
    static constexpr std::array<std::string_view, 6> kTrue = {"1", "true", "t", "yes", "y", "on"};
    const std::string lower = Lower(text);
    return std::find(kTrue.begin(), kTrue.end(), lower) != kTrue.end();
}

double ConfigValue::DoubleValue() const {
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars takes no leading space or plus sign, and the end check refuses "12px"; "inf" and
    // "nan" do parse, so isfinite turns them into 0.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) return 0;
    return value;
}

std::int64_t ConfigValue::LongValue() const {
    std::int64_t whole = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, whole);
    if (ec == std::errc() && ptr == end) return whole;
    // Reached by fractions, exponents and integers too big for 64 bits: "2.9" gives 2, "1e3" gives
    // 1000.
    const double value = DoubleValue();
    // As a double this rounds up to 2^63, one past the largest int64, so the test must be >=:
    // casting 2^63 itself would be undefined.
    constexpr double kMax = 9223372036854775807.0;
    if (value >= kMax) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kMax) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace publisher
