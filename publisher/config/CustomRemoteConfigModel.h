// CustomRemoteConfigModel: the extra remote-configuration defaults a settings asset may carry, as
// three lists of named string, boolean and number defaults.
#pragma once

#include <string>
#include <vector>

namespace publisher {

struct StringValueModel {
    std::string valueName;
    std::string defaultValue;
};

struct BooleanValueModel {
    std::string valueName;
    bool defaultValue = false;
};

struct NumberValueModel {
    std::string valueName;
    float defaultValue = 0.0f;
};

struct CustomRemoteConfigModel {
    std::vector<StringValueModel> stringValues;
    std::vector<BooleanValueModel> booleanValues;
    std::vector<NumberValueModel> numberValues;
};

}  // namespace publisher
