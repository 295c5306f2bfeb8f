// ScissorRect: a clip in whole pixels from the bottom-left corner of the viewport, as glScissor takes it.
#pragma once

namespace engine {

struct ScissorRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ScissorRect&) const = default;
};

}  // namespace engine
