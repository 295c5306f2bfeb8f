// CanvasGroup: fades and gates a whole UI subtree. Its alpha multiplies into every graphic below
// it; `interactable` false greys out every selectable below it; `blocksRaycasts` false lets the
// pointer pass through the subtree. Groups nest; one with ignoreParentGroups stops the walk up.
#pragma once

#include "engine/core/AlphaTarget.h"
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component, public AlphaTarget {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }

    // The product of the alphas of the enabled groups on `node` and above it.
    static float GroupAlpha(const Node& node);
    // False when an enabled group on `node` or above it is not interactable.
    static bool GroupsAllowInteraction(const Node& node);
    // False when an enabled group on `node` or above it lets raycasts through.
    static bool GroupsBlockRaycasts(const Node& node);

private:
    // Calls `visit` with each enabled group from `node` upwards, until it returns false or a group
    // ignores its parents.
    template <class Visit>
    static void WalkUp(const Node& node, Visit&& visit);
};

}  // namespace engine
