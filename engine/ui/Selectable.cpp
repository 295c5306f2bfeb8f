/*
 * Reads the control's own flag first and asks the enclosing canvas groups only when it is set.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::GroupsAllowInteraction(GetNode()); }

}  // namespace engine
