// SceneManager: the scenes of the build (by name and build index), loading at the end of the frame,
// background loading with held activation, and the persistent scene of nodes kept across loads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace engine {

// Fills a freshly made scene with its nodes and components; wiring only, no behaviour.
using SceneBuilder = std::function<void(Scene&)>;

struct AsyncOperation {
    float progress = 0.0f;  // rises to 0.9 while loading, 1 once the scene is active
    bool isDone = false;
    bool allowSceneActivation = true;
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    // Scenes get build indices in the order they are registered.
    void Register(std::string name, SceneBuilder builder);
    int SceneCountInBuild() const { return static_cast<int>(builds.size()); }
    int BuildIndexOf(std::string_view name) const;
    // The name of the scene at a build index (empty when there is none).
    std::string NameAt(int buildIndex) const;

    // Loads at the end of the current frame; an unknown scene is logged and ignored.
    void LoadScene(std::string_view name);
    void LoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    bool IsLoadPending() const { return pendingIndex >= 0; }

    Scene& ActiveScene() { return *active; }
    Scene& PersistentScene() { return *persistent; }
    // Moves a node (as a root) into the persistent scene.
    void KeepAcrossLoads(Node& node);
    // A node by path in the active scene, then in the persistent one.
    Node* Find(std::string_view path) const;

    Event<Scene&> sceneLoaded;

private:
    friend class Application;
    struct Build {
        std::string name;
        SceneBuilder builder;
    };
    // Frame loop: advances a background load and runs a pending load.
    void AdvanceLoads();
    void Activate(int buildIndex);
    bool CheckIndex(int buildIndex) const;

    std::vector<Build> builds;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    int pendingIndex = -1;
    std::shared_ptr<AsyncOperation> pendingAsync;
};

}  // namespace engine
