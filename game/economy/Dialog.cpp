/*
 * Plays a text through one coroutine per Active call, which decodes it once and rewrites the label
 * with a growing prefix.
 */
#include "game/economy/Dialog.h"

#include "engine/core/Log.h"
#include "engine/math/Numbers.h"
#include "engine/ui/Utf8.h"

namespace skyroutes {

void Dialog::Start() { Active(); }

void Dialog::Active() { StartCoroutine(Anim(), "Anim"); }

// Characters, not bytes, so a letter is never cut in half.
engine::Routine Dialog::Anim() {
    if (currentDisplayText < 0 || static_cast<std::size_t>(currentDisplayText) >= iteminfo.size()) {
        engine::Log::Warning("Dialog: no text at " + engine::FormatInt(currentDisplayText) + " of " +
                             engine::FormatInt(static_cast<int>(iteminfo.size())));
        co_return;
    }
    const std::u32string text = engine::utf8::Decode(iteminfo[currentDisplayText]);
    std::string shown;
    // Runs size + 1 times: a text of 3 characters shows nothing, then 1, 2 and 3 of them, and an
    // empty text still clears the label.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i > 0) engine::utf8::Append(shown, text[i - 1]);
        itemInfoText->SetText(shown);
        co_await engine::WaitForSeconds(textSpeed);
    }
}

}  // namespace skyroutes
