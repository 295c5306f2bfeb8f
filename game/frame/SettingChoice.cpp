/*
 * Repaints every segment by comparing its value with the given one; a value that matches none
 * leaves no segment chosen.
 */
#include "game/frame/SettingChoice.h"

namespace skyroutes {

void SettingChoice::Show(int value) {
    shown = value;
    for (Segment& segment : segments) {
        const bool chosen = segment.value == value;
        if (segment.fill) segment.fill->color = chosen ? chosenFill : otherFill;
        if (segment.label) segment.label->color = chosen ? chosenText : otherText;
        if (segment.mark) segment.mark->SetActive(chosen);
    }
}

}  // namespace skyroutes
