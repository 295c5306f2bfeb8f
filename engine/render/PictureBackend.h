// PictureBackend: a render backend whose frames can be read back and saved as a picture, and left
// undrawn while no one looks at them.
#pragma once

#include <filesystem>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class PictureBackend : public RenderBackend {
public:
    // While idle, frames are left undrawn and cost no drawing work: for runs that only want the
    // odd picture, which lift it around one RenderWorld::Draw.
    virtual void SetIdle(bool value) = 0;
    // The last frame drawn, as a PNG file; false with `error` set when it cannot be written.
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const = 0;
};

}  // namespace engine
