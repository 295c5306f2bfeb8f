// AnchorKeepOut: a UI area (a bar, a button, a panel) that screen anchors which give way keep off:
// while its node is active, the anchor pass counts its rect as taken before it places any anchor,
// so a label is hidden rather than drawn under, through or over the control.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class AnchorKeepOut : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
