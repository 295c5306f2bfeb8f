/*
 * Keeps the last measured height with the text, width and scale it came from, since measuring
 * takes a full layout. The rect is still written on every call, so a changed padding or minHeight
 * takes effect at once.
 */
#include "engine/ui/TextHeightFitter.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UiLayout.h"

namespace engine {

void TextHeightFitter::Fit() {
    const Text* fitted = text ? text.Get() : GetNode().GetComponent<Text>();
    if (!fitted) return;
    const float width = UiLayout::LocalSize(fitted->GetNode()).x;
    const float scale = TextScale::Factor();
    if (width != measured.width || scale != measured.scale || fitted->GetText() != measured.text) {
        measured = {fitted->GetText(), width, scale, fitted->PreferredHeight()};
    }
    GetNode().EnsureRect().sizeDelta.y = std::max(minHeight, measured.height + 2.0f * padding);
}

}  // namespace engine
