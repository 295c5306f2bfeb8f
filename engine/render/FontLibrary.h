// FontLibrary: faces known by a name, such as an icon font whose glyphs are pictures, for the
// graphics and painters that name the face they draw with. A face is found by its file, else
// through fontconfig's fc-match, and mapped once at registration; a face that cannot be found is
// logged there, and whatever names it draws nothing.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Font.h"

namespace engine {

class FontLibrary {
public:
    enum class Match { AnyFamily, SameFamily };

    // The face in `file`, else the file fontconfig matches to `pattern`; null when neither loads.
    // fontconfig always matches some face: SameFamily takes it only when its family is the one
    // the pattern names, as for an icon font, whose glyphs no other face has.
    static std::shared_ptr<const Font> LoadFace(const std::filesystem::path& file, const std::string& pattern,
                                                Match match = Match::AnyFamily);

    // Registers the face under `name`, replacing any face of that name. False, with a log line
    // saying what is not drawn, when it cannot be found.
    static bool Register(const std::string& name, const std::filesystem::path& file, const std::string& pattern);
    // Null for a name nothing was registered under, or whose face was not found.
    static std::shared_ptr<const Font> Find(const std::string& name);
    static void UnregisterAll();

private:
    struct Matched {
        std::string family;
        std::filesystem::path file;
    };
    static Matched FcMatch(const std::string& pattern);
};

}  // namespace engine
