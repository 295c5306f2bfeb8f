#include "engine/ui/Text.h"

namespace engine {

void Text::SetText(std::string value) { text = std::move(value); }

}  // namespace engine
