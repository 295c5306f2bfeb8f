// FormattedInt: the text of a whole number that a label is given every frame, formatted again only
// when the number changes, so that a steady label costs neither formatting nor allocation.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

class FormattedInt {
public:
    using Format = std::string (*)(int32_t);

    explicit FormattedInt(Format format) : format(format), text(format(0)) {}

    const std::string& Of(int32_t value) {
        if (value != shown) {
            shown = value;
            text = format(value);
        }
        return text;
    }

private:
    Format format;
    int32_t shown = 0;
    std::string text;
};

}  // namespace engine
