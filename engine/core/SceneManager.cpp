/*
 * Keeps the registered scenes and swaps the active one. A load request only records a pending
 * index, and a newer request replaces it. AdvanceLoads later carries it out through Activate,
 * which destroys the old scene, makes an empty one and runs its builder. A background load also
 * shares an AsyncOperation with the caller, who reads its progress and may hold back activation.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr float kAsyncProgressPerFrame = 0.3f;
constexpr float kHeldProgress = 0.9f;
}  // namespace

SceneManager::SceneManager()
    : active(std::make_unique<Scene>("Untitled", -1)), persistent(std::make_unique<Scene>("KeptAcrossLoads", -1)) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, SceneBuilder builder) {
    builds.push_back({std::move(name), std::move(builder)});
}

// With duplicate names the first one registered wins.
int SceneManager::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < builds.size(); ++i)
        if (builds[i].name == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::NameAt(int buildIndex) const {
    return buildIndex >= 0 && buildIndex < SceneCountInBuild() ? builds[static_cast<std::size_t>(buildIndex)].name : "";
}

bool SceneManager::CheckIndex(int buildIndex) const {
    if (buildIndex >= 0 && buildIndex < SceneCountInBuild()) return true;
    Log::Error("SceneManager: no scene at build index " + std::to_string(buildIndex));
    return false;
}

void SceneManager::LoadScene(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        Log::Error("SceneManager: no scene named '" + std::string(name) + "' in the build");
        return;
    }
    LoadScene(index);
}

void SceneManager::LoadScene(int buildIndex) {
    if (!CheckIndex(buildIndex)) return;
    pendingIndex = buildIndex;
    // With no operation attached, AdvanceLoads skips the progress steps and activates on its next
    // call.
    pendingAsync.reset();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!CheckIndex(buildIndex)) {
        op->isDone = true;
        return op;
    }
    pendingIndex = buildIndex;
    pendingAsync = op;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) Log::Error("SceneManager: no scene named '" + std::string(name) + "' in the build");
    // An index of -1 goes on too, so the caller gets an operation already marked done rather than
    // null.
    return LoadSceneAsync(index);
}

void SceneManager::AdvanceLoads() {
    if (pendingIndex < 0) return;
    if (pendingAsync) {
        AsyncOperation& op = *pendingAsync;
        // Progress reads 0.3, 0.6 and 0.9 after three calls; the fourth activates the scene if
        // that is allowed.
        if (op.progress < kHeldProgress) {
            op.progress = std::min(kHeldProgress, op.progress + kAsyncProgressPerFrame);
            return;
        }
        if (!op.allowSceneActivation) return;
    }
    // The request is cleared before Activate, so a load asked for by a builder or a sceneLoaded
    // listener stays pending for the next call.
    const int index = pendingIndex;
    auto op = std::move(pendingAsync);
    pendingIndex = -1;
    Activate(index);
    if (op) {
        op->progress = 1.0f;
        op->isDone = true;
    }
}

void SceneManager::Activate(int buildIndex) {
    Application& app = Application::Current();
    // The old scene's nodes go first, so their OnDestroy runs before the new scene wakes.
    std::unique_ptr<Scene> old = std::exchange(active, std::make_unique<Scene>(builds[buildIndex].name, buildIndex));
    // `active` already holds the new, empty scene here, so ActiveScene stays usable during the
    // teardown.
    old.reset();
    {
        ActivationBatch batch;
        try {
            builds[buildIndex].builder(*active);
        } catch (const std::exception& e) {
            // The scene stays active with whatever was built before the exception, and sceneLoaded
            // is still raised.
            Log::Error("SceneManager: building scene '" + active->Name() + "' failed: " + e.what());
        }
    }
    app.NoteSceneLoaded();
    sceneLoaded.Invoke(*active);
}

void SceneManager::KeepAcrossLoads(Node& node) {
    Node* root = &node;
    while (root->Parent()) root = root->Parent();
    // Already kept, so a repeated call changes nothing.
    if (root->GetScene() == persistent.get()) return;
    if (root != &node) Log::Warning("SceneManager: KeepAcrossLoads keeps the whole root '" + root->Name() + "'");
    root->AssignScene(*persistent);
}

Node* SceneManager::Find(std::string_view path) const {
    if (Node* n = active->Find(path)) return n;
    return persistent->Find(path);
}

}  // namespace engine
