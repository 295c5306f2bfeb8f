/*
 * Writes sizeDelta.x anew on each LateUpdate; when no Text is found, the rect is left alone.
 */
#include "engine/ui/TextWidthFitter.h"

#include "engine/core/Node.h"

namespace engine {

void TextWidthFitter::LateUpdate() {
    if (const Text* fitted = text.On(&GetNode())) GetNode().EnsureRect().sizeDelta.x = fitted->PreferredWidth() + 2.0f * padding;
}

}  // namespace engine
