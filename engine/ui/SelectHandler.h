// SelectHandler: implemented by UI components that react to becoming the selected control (an
// input field taking focus).
#pragma once

namespace engine {

class SelectHandler {
public:
    virtual ~SelectHandler() = default;
    virtual void OnSelect() = 0;
};

}  // namespace engine
