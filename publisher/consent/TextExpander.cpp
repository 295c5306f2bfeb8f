// TextExpander: what it adds goes under its own node, which stacks its children.
#include "publisher/consent/TextExpander.h"

#include "engine/core/Application.h"
#include "publisher/WhileAlive.h"
#include "publisher/consent/PartnersInfoController.h"
#include "publisher/consent/ToogleController.h"

namespace publisher {

// Toggles a description between its short and its opened state. Start keeps the description's
// first text and binds the button, and OnExpandButtonPressed then alternates Expand and Collapse
// by isExpanded. The Create methods build nodes under this one, and Expand stores them in three
// references that Collapse uses to destroy them.
void TextExpander::Start() {
    if (descriptionText) startText = descriptionText->GetText();
    if (expandButton) expandButton->AddListener("TextExpander.OnExpandButtonPressed", WhileAlive(this, &TextExpander::OnExpandButtonPressed));
}

void TextExpander::OnExpandButtonPressed() {
    if (isExpanded)
        Collapse();
    else
        Expand();
    // Flips after the work, so the branch above still sees the state before the press.
    isExpanded = !isExpanded;
}

void TextExpander::Expand() {
    TurnButton(kExpandedButtonDegrees);
    // Children are made in the order they stack: longer text, switch, partner block.
    currentExpandedText = CreateExpandedText();
    if (isNeedToCreateLegitimateToogle) currentLegitimateToogle = CreateLegitimateToogle();
    if (partnersInfo) currentPartnersInfo = CreatePartnersInfo();
}

void TextExpander::Collapse() {
    TurnButton(0.0f);
    if (descriptionText) descriptionText->SetText(startText);
    for (engine::Ref<engine::Node>* created : {&currentExpandedText, &currentLegitimateToogle, &currentPartnersInfo}) {
        // A reference is empty when its template was missing or its part was not asked for. The
        // reset keeps a destroyed node from being held until the next press.
        if (*created) engine::Destroy(created->Get());
        created->Reset();
    }
}

void TextExpander::TurnButton(float degrees) {
    if (expandButton) expandButton->GetNode().SetLocalEulerAngles({0.0f, 0.0f, degrees});
}

engine::Node* TextExpander::CreateExpandedText() {
    if (!expandedTextPrefab) return nullptr;
    engine::Node* node = engine::Instantiate(expandedTextPrefab, &GetNode());
    if (!node) return nullptr;
    node->SetLocalPosition(engine::Vec3(0.0f));
    engine::Text* text = node->GetComponentInChildren<engine::Text>(true);
    // A node without a text component is still returned, so that Collapse can remove it.
    if (!text) return node;
    // Set before the height is read, since PreferredHeight must measure the final text, including
    // the two line breaks kNewLine may put in front.
    text->SetText((isDescriptionFromNewLine ? kNewLine : "") + expandedText);
    // The block is as tall as its text, so the list below moves down to make room.
    node->EnsureRect().sizeDelta.y = text->PreferredHeight();
    return node;
}

engine::Node* TextExpander::CreateLegitimateToogle() {
    if (!toogleControllerPrefab) return nullptr;
    engine::Node* node = engine::Instantiate(toogleControllerPrefab, &GetNode());
    ToogleController* toogle = node ? node->GetComponentInChildren<ToogleController>(true) : nullptr;
    if (!toogle) return node;
    // A switch that is not active yet is left alone below: its OnEnable calls SetStartView later,
    // with the type already in place.
    toogle->toogleType = legitimateToogleType;
    // It read its state as it was made, before it knew its type.
    if (toogle->IsActiveAndEnabled()) toogle->SetStartView();
    return node;
}

// Expand has checked that the template is there. The block gets the same type as the switch, so
// both speak of one partner.
engine::Node* TextExpander::CreatePartnersInfo() {
    engine::Node* node = engine::Instantiate(partnersInfo, &GetNode());
    if (auto* info = node ? node->GetComponentInChildren<PartnersInfoController>(true) : nullptr) info->partnerType = legitimateToogleType;
    return node;
}

}  // namespace publisher
