// ToogleController: an animated consent switch. Each time its page is shown it reads its state
// from the record; a tap flips it, slides the knob and writes the change back (the "all" switches
// pass theirs on to every switch of their list).
// Spelt so on purpose (bindings, records and scripts use them): `Toogle` in names.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerClickHandler.h"
#include "publisher/consent/ToogleType.h"

namespace publisher {

class GDPRView;

class ToogleController : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr float kKnobX = 94.0f;
    static constexpr float kSlideSeconds = 0.15f;

    ToogleType toogleType = ToogleType::Dedault;
    engine::Ref<engine::Image> toogleBG;
    engine::Ref<engine::Node> toogleToMove;  // the knob
    engine::Color enabledColor;
    engine::Color disabledColor;
    std::string vendorName;
    bool isLegitimateInterest = false;
    engine::Ref<publisher::GDPRView> GDPRView;  // the enclosing consent screens
    bool isEnabled = false;

    void OnEnable() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void SetStartView();
    void EnableToogle(bool isToEnable);
    void CheckToogleResult();
    void SetCurrentConsent();

private:
    engine::Routine Slide(bool toEnabled);
    void Paint(bool enabled);
    // Applies this switch's state to every switch of a list.
    void ApplyToAll(const std::vector<engine::Ref<ToogleController>>& switches) const;

    engine::RoutineHandle slide;
};

}  // namespace publisher
