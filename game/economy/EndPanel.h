// EndPanel: the panel shown when a level ends, in its success or its failure look.
// Spelt so on purpose (bindings, records and scripts use them): `emojies`.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/frame/Panel.h"

namespace skyroutes {

struct EndPanelContainer {
    std::vector<std::string> emojies;  // sprite names, at least five
    engine::Ref<engine::Image> mainEmoji;
    engine::Ref<engine::Node> self;
    engine::Ref<engine::Image> title;
    engine::Ref<engine::Node> continueButton;
};

class EndPanel : public Panel {
public:
    static constexpr int kEmojiChoices = 5;

    EndPanelContainer success;
    EndPanelContainer fail;
    EndPanelContainer activePanel;

    void Success();
    void Fail();
    void Appear(float duration);
    void OnPressRestart();
};

}  // namespace skyroutes
