#include "game/frame/TextSize.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <variant>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/Store.h"
#include "engine/ui/TextScale.h"
#include "game/frame/StoreKeys.h"

namespace skyroutes {

namespace {
// What Raw reads in place of an absent key or one of another type, told apart from any choice.
constexpr int kAbsent = std::numeric_limits<int>::min();
constexpr int kNotWholeNumber = kAbsent + 1;
}  // namespace

bool TextSize::IsChoice(int percent) { return std::find(kChoices.begin(), kChoices.end(), percent) != kChoices.end(); }

// Looked at without the store's typed read, which logs a mismatch every time it meets one.
int TextSize::Raw() {
    const std::optional<engine::StoreValue> value = engine::Store::Main().Get(keys::textSize.name);
    if (!value) return kAbsent;
    const int* percent = std::get_if<int>(&*value);
    return percent ? *percent : kNotWholeNumber;
}

int TextSize::Stored() {
    const int fallback = keys::textSize.whenMissing;
    const int percent = Raw();
    if (percent == kAbsent) return fallback;
    if (IsChoice(percent)) return percent;
    const std::string stays = ", the text stays at " + std::to_string(fallback) + " %";
    if (percent == kNotWholeNumber)
        engine::Log::Warning("TextSize: [" + keys::textSize.name + "] is not a whole number" + stays);
    else
        engine::Log::Warning("TextSize: [" + keys::textSize.name + "] holds " + std::to_string(percent) +
                             ", not a text size" + stays);
    return fallback;
}

void TextSize::Apply() { engine::TextScale::Set(Stored()); }

// The scene was built at the stored size just now; only a later change needs applying.
void TextSize::Awake() { applied = Raw(); }

void TextSize::Update() {
    const int raw = Raw();
    if (raw == applied) return;
    applied = raw;
    Apply();
}

}  // namespace skyroutes
