// DeselectHandler: implemented by UI components that react to losing the selection to another
// control or to a tap elsewhere.
#pragma once

namespace engine {

class DeselectHandler {
public:
    virtual ~DeselectHandler() = default;
    virtual void OnDeselect() = 0;
};

}  // namespace engine
