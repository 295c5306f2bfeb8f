/*
 * Owns the root nodes of a scene and resolves slash-separated paths, handing the part after the
 * first slash to the matching root.
 */
#include "engine/core/Scene.h"

#include "engine/core/Application.h"

namespace engine {

Scene::Scene(std::string sceneName, int index) : name(std::move(sceneName)), buildIndex(index) {}

Scene::~Scene() {
    // DestroyNow needs an application; without one the nodes are simply freed with `roots`.
    if (Application::HasCurrent())
        while (!roots.empty()) Application::Current().DestroyNow(*roots.back());
}

Node& Scene::CreateNode(std::string nodeName) {
    roots.push_back(std::unique_ptr<Node>(new Node(std::move(nodeName), *this)));
    return *roots.back();
}

Node* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() != head) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name, so a miss below one moves on to the next.
        if (Node* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

}  // namespace engine
