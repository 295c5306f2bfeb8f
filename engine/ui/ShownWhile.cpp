/*
 * Evaluates the condition once per pass, then switches only the nodes whose own state differs.
 */
#include "engine/ui/ShownWhile.h"

namespace engine {

void ShownWhile::Apply() {
    const bool holds = condition && condition();
    for (const Ref<Node>& node : shown)
        if (node && node->ActiveSelf() != holds) node->SetActive(holds);
}

}  // namespace engine
