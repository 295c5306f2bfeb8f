// Dialog: a typewriter text box: one of its texts appears a character at a time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class Dialog : public engine::Component {
public:
    std::vector<std::string> iteminfo;
    float textSpeed = 10.0f;  // seconds per character
    engine::Ref<engine::Text> itemInfoText;
    int currentDisplayText = 0;  // index into iteminfo

    void Start() override;

    // Types the current text again; one already typing goes on beside it.
    void Active();
    engine::Routine Anim();
};

}  // namespace skyroutes
