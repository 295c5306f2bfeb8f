// FontFamily: loading the DejaVu faces once and answering metrics from the matching face.
#include "engine/render/FontFamily.h"

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"

namespace engine {

// Here this->regularFace is the member, already filled because it is declared first; the parameter
// of the same name has been moved from by then. The regular face must not be null, as Face
// dereferences it.
FontFamily::FontFamily(std::shared_ptr<const Font> regularFace, std::shared_ptr<const Font> boldFace)
    : regularFace(std::move(regularFace)), boldFace(boldFace ? std::move(boldFace) : this->regularFace) {}

std::shared_ptr<const FontFamily> FontFamily::DejaVuSans() {
    // A null result is kept as well, so a failed search is not repeated.
    static const std::shared_ptr<const FontFamily> family = [] () -> std::shared_ptr<const FontFamily> {
        std::shared_ptr<const Font> regular = FontLibrary::LoadFace(kRegularFile, "DejaVu Sans:style=Book");
        if (!regular) {
            Log::Error("FontFamily: DejaVu Sans not found, text is not drawn");
            return nullptr;
        }
        return std::make_shared<FontFamily>(regular, FontLibrary::LoadFace(kBoldFile, "DejaVu Sans:style=Bold"));
    }();
    return family;
}

}  // namespace engine
