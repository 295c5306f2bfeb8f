#include "engine/ui/ProgressBar.h"

namespace engine {

void ProgressBar::LateUpdate() {
    if (fill) fill->SetFillAmount(DrawnFill());
}

}  // namespace engine
