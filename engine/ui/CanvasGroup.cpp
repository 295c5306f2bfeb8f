/*
 * Answers each query about a node by folding the enabled groups from it upwards through one shared
 * walk, which a visitor or a group can end early.
 */
#include "engine/ui/CanvasGroup.h"

namespace engine {

template <class Visit>
void CanvasGroup::WalkUp(const Node& node, Visit&& visit) {
    for (const Node* n = &node; n; n = n->Parent()) {
        const auto* group = n->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        // The group is visited before its ignoreParentGroups is read, so its own settings still
        // count.
        if (!visit(*group) || group->ignoreParentGroups) return;
    }
}

float CanvasGroup::GroupAlpha(const Node& node) {
    float product = 1.0f;
    WalkUp(node, [&](const CanvasGroup& group) {
        product *= group.alpha;
        return true;
    });
    return product;
}

bool CanvasGroup::GroupsAllowInteraction(const Node& node) {
    bool allowed = true;
    WalkUp(node, [&](const CanvasGroup& group) {
        // Plain assignment is enough, as the first false ends the walk.
        allowed = group.interactable;
        return allowed;
    });
    return allowed;
}

bool CanvasGroup::GroupsBlockRaycasts(const Node& node) {
    bool blocks = true;
    WalkUp(node, [&](const CanvasGroup& group) {
        blocks = group.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

}  // namespace engine
