/*
 * Maps paths to builder functions and turns them into live nodes, and reads text files below an
 * asset root. Register stores a builder, Load wraps it in a Template, and the Instantiate
 * overloads all end in Build, which creates the root node and lets the builder fill it. Both the
 * templates and the asset root live in one registry shared by the whole process.
 */
#include "engine/core/Resources.h"

#include <fstream>
#include <map>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
struct Registry {
    // The builder is shared so that a Template already loaded still works after its path is
    // registered anew or UnregisterAll runs. std::less<> allows lookup by string_view without
    // making a string.
    std::map<std::string, std::shared_ptr<const TemplateBuilder>, std::less<>> templates;
    std::filesystem::path assetRoot = SKYROUTES_ASSET_DIR;
};

Registry& registry() {
    static Registry r;
    return r;
}

// An asset path names a file under the asset root: an absolute path or a ".." would reach beyond
// it, and asset paths can come from outside (a test run's settings).
bool StaysUnderRoot(std::string_view path) {
    const std::filesystem::path relative(path);
    if (path.empty() || relative.is_absolute()) return false;
    // Compares whole path parts, so "a/../b" is refused while a name such as "a..b" passes.
    for (const std::filesystem::path& part : relative)
        if (part == "..") return false;
    return true;
}

Node* Build(const Template& source, Node* parent, const Vec3* position, const Quat* rotation) {
    if (!source) {
        Log::Error("Resources: cannot instantiate an empty template");
        return nullptr;
    }
    Application& app = Application::Current();
    // Lives until Build returns, so the builder's work and the placement below both fall inside
    // the batch.
    ActivationBatch batch;
    Node& root = parent ? parent->CreateChild(source.Name()) : app.Scenes().ActiveScene().CreateNode(source.Name());
    try {
        source.Builder()(root);
    } catch (const std::exception& e) {
        // A builder that throws does not undo the instance: the root stays in the scene with
        // whatever was added so far, and is still placed and returned.
        Log::Error("Resources: building '" + source.Path() + "' failed: " + e.what());
    }
    if (position) root.SetPosition(*position);
    if (rotation) root.SetRotation(*rotation);
    return &root;
}
}  // namespace

std::string Template::Name() const {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Resources::Register(std::string path, TemplateBuilder builder) {
    registry().templates[std::move(path)] = std::make_shared<const TemplateBuilder>(std::move(builder));
}

bool Resources::Has(std::string_view path) { return registry().templates.contains(path); }

Template Resources::Load(std::string_view path) {
    auto& templates = registry().templates;
    auto it = templates.find(path);
    if (it == templates.end()) {
        Log::Error("Resources: nothing registered at '" + std::string(path) + "'");
        return {};
    }
    return Template(it->first, it->second);
}

void Resources::UnregisterAll() { registry().templates.clear(); }

void Resources::SetAssetRoot(std::filesystem::path root) { registry().assetRoot = std::move(root); }
const std::filesystem::path& Resources::AssetRoot() { return registry().assetRoot; }

std::optional<std::string> Resources::LoadTextAsset(std::string_view path) {
    if (!StaysUnderRoot(path)) {
        Log::Error("Resources: the asset path '" + std::string(path) + "' leaves the asset root, refused");
        return std::nullopt;
    }
    // The first file that opens wins. The bare name comes last, so "notes.txt" is tried as
    // "notes.txt.json" and "notes.txt.txt" before the file itself.
    for (const char* extension : {".json", ".txt", ""}) {
        const auto file = registry().assetRoot / (std::string(path) + extension);
        std::ifstream in(file, std::ios::binary);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    Log::Error("Resources: no asset at '" + std::string(path) + "' under " + registry().assetRoot.string());
    return std::nullopt;
}

Node* Instantiate(const Template& source, Node* parent) { return Build(source, parent, nullptr, nullptr); }

Node* Instantiate(const Template& source, Vec3 position, Quat rotation, Node* parent) {
    return Build(source, parent, &position, &rotation);
}

Node* Instantiate(std::string_view path, Node* parent) {
    Template source = Resources::Load(path);
    // Load has already logged an unknown path; going on to Build would log a second error.
    return source ? Instantiate(source, parent) : nullptr;
}

}  // namespace engine
