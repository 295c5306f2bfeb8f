// SavingSystem<T>: keeps one object of type T as an indented JSON file in the data folder, named
// after T's namespace-qualified name ("Pelora.CMP.TCData"), and reads it back. It knows no game,
// so the game and the publisher services both keep their records through it.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/DamagedFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/JsonFile.h"

namespace engine {

// The file was read but its text is not a record of the type asked for.
class SaveFileDamaged : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class SavingSystem {
    // A record that can be written as ordered JSON keeps its members in declared order in the file;
    // any other goes through the default (key-sorted) JSON type.
    using Json = std::conditional_t<std::is_constructible_v<nlohmann::ordered_json, const T&>, nlohmann::ordered_json, nlohmann::json>;

public:
    static const std::string& fileName() {
        static const std::string name = QualifiedName();
        return name;
    }
    static const std::filesystem::path& savePath() {
        static const std::filesystem::path path = DataFolder::Join(fileName());
        return path;
    }

    static void SaveJsonData(const T& gameData) {
        const Json json = gameData;
        std::string error;
        if (!JsonFile::WriteText(savePath(), json.dump(kIndent), &error))
            Log::Error("SavingSystem: cannot write " + savePath().string() + ": " + error);
    }

    // A missing file or a file holding JSON null gives a fresh T. A file that is not valid JSON, or
    // not a T, throws SaveFileDamaged (one that cannot be read at all, std::runtime_error), so the
    // caller's step ends with a logged error and the file stays for inspection.
    static T LoadJsonData() {
        std::error_code ec;
        if (!std::filesystem::exists(savePath(), ec)) {
            Log::Info("No save data to load");
            return T();
        }
        std::string error;
        const auto text = JsonFile::ReadText(savePath(), &error);
        if (!text) throw std::runtime_error("SavingSystem: cannot read " + savePath().string() + ": " + error);
        // The file is outside input read at every launch: its opening, escaped, says what it holds.
        Log::Info("Loaded: " + Log::Excerpt(*text));
        const Json json = Parse(*text);
        if (json.is_null()) return T();
        // Built from the file alone: collections are replaced, never merged with constructor defaults.
        try {
            return json.template get<T>();
        } catch (const std::exception& e) {
            throw SaveFileDamaged("SavingSystem: " + savePath().string() + " is not a " + fileName() + ": " + e.what());
        }
    }

    // Moves a damaged file out of the way of the next save, under a name that says so; logged.
    static void SetAside(const std::string& reason) {
        std::string error;
        const auto aside = DamagedFile::SetAside(savePath(), &error);
        if (!aside) {
            Log::Error("SavingSystem: [" + fileName() + "] " + reason + ", cannot set it aside (" + error + ")");
            return;
        }
        Log::Warning("SavingSystem: [" + fileName() + "] " + reason + ", set aside as " + aside->filename().string());
    }

private:
    static constexpr int kIndent = 2;

    static Json Parse(const std::string& text) {
        try {
            return Json::parse(text);
        } catch (const typename Json::parse_error& e) {
            throw SaveFileDamaged("SavingSystem: " + savePath().string() + " is not valid JSON: " + e.what());
        }
    }

    static std::string QualifiedName() {
        int status = 0;
        char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string name = status == 0 && demangled ? demangled : typeid(T).name();
        std::free(demangled);
        // Written the way the type's namespaces read in the file name: Pelora::CMP::TCData -> Pelora.CMP.TCData.
        // Copied rather than replaced in place, which GCC 12's optimiser misreads as an overlapping copy.
        std::string dotted;
        for (std::size_t i = 0; i < name.size(); ++i) {
            const bool separator = name.compare(i, 2, "::") == 0;
            dotted += separator ? '.' : name[i];
            if (separator) ++i;
        }
        return dotted;
    }
};

}  // namespace engine
