// ConfigValue: one remote-configuration value. The service keeps every value as text, as the
// real kind does, and reads it as the type the caller asks for.
#pragma once

#include <cstdint>
#include <string>

namespace publisher {

enum class ValueSource { Static, Default, Remote };

struct ConfigValue {
    std::string text;
    ValueSource source = ValueSource::Static;

    const std::string& StringValue() const { return text; }
    // "1", "true", "t", "yes", "y" and "on" in any case are true; anything else is false.
    bool BooleanValue() const;
    // The whole text as a number, else 0.
    double DoubleValue() const;
    // The whole text as an integer; a number with a fraction is cut toward zero (saturating);
    // anything else is 0.
    std::int64_t LongValue() const;
};

}  // namespace publisher
