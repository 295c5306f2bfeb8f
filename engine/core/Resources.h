// Resources: templates registered under a path ("Plane", "plane-1", "parent") and made into nodes
// by path, plus the data assets the game ships under assets/.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Node.h"
#include "engine/math/Math.h"

namespace engine {

// Fills the root of a new instance with its children and components; wiring only.
using TemplateBuilder = std::function<void(Node& root)>;

// A handle to a registered template; empty when the path was unknown.
class Template {
public:
    Template() = default;
    Template(std::string path, std::shared_ptr<const TemplateBuilder> builder)
        : path(std::move(path)), builder(std::move(builder)) {}

    bool Valid() const { return builder != nullptr; }
    explicit operator bool() const { return Valid(); }
    const std::string& Path() const { return path; }
    // The last part of the path, which new instances are named after.
    std::string Name() const;
    const TemplateBuilder& Builder() const { return *builder; }

private:
    std::string path;
    std::shared_ptr<const TemplateBuilder> builder;
};

class Resources {
public:
    static void Register(std::string path, TemplateBuilder builder);
    static bool Has(std::string_view path);
    // The template at `path`; an empty one (and a log line) when none is registered.
    static Template Load(std::string_view path);
    static void UnregisterAll();

    static void SetAssetRoot(std::filesystem::path root);
    static const std::filesystem::path& AssetRoot();
    // The text of a shipped asset ("PeloraSDK/Settings" finds assets/PeloraSDK/Settings.json); a
    // path that would leave the asset root (absolute, or with "..") is refused with a log line.
    static std::optional<std::string> LoadTextAsset(std::string_view path);
};

// Makes a new node from a template under `parent` (or as a root of the active scene), at the
// parent's origin. Every Awake of the instance runs after the whole instance is built.
Node* Instantiate(const Template& source, Node* parent = nullptr);
// The same at a world position and rotation.
Node* Instantiate(const Template& source, Vec3 position, Quat rotation, Node* parent = nullptr);
// By path: null (and a log line) when nothing is registered there.
Node* Instantiate(std::string_view path, Node* parent = nullptr);

}  // namespace engine
