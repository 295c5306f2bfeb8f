// SettingChoice: a segmented selector of the settings window, one segment per value (the text
// sizes). The chosen segment is filled airline blue with white text and a gold bar beneath it;
// the others are line-coloured with muted text and no bar, so the choice reads by shape as well.
#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class SettingChoice : public engine::Component {
public:
    struct Segment {
        int value = 0;
        engine::Ref<engine::Image> fill;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::Node> mark;  // the bar beneath the chosen one
    };

    std::vector<Segment> segments;
    engine::Color chosenFill, otherFill, chosenText, otherText;

    void Show(int value);
    int Shown() const { return shown; }

private:
    int shown = 0;
};

}  // namespace skyroutes
