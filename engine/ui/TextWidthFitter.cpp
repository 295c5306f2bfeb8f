#include "engine/ui/TextWidthFitter.h"

#include "engine/core/Node.h"
#include "engine/ui/Text.h"

namespace engine {

void TextWidthFitter::LateUpdate() {
    const Text* text = GetNode().GetComponent<Text>();
    if (!text) return;
    GetNode().EnsureRect().sizeDelta.x = text->PreferredWidth() + 2.0f * padding;
}

}  // namespace engine
