/*
 * Sets the bar full at once, so it shows no real progress; a coroutine then loads the game scene
 * after the wait.
 */
#include "game/frame/LoadingManager.h"

#include "engine/core/Application.h"
#include "game/frame/SceneNames.h"

namespace skyroutes {

void LoadingManager::Start() {
    bar->value = 1.0f;
    StartCoroutine(OpenGame(), "OpenGame");
}

engine::Routine LoadingManager::OpenGame() {
    co_await engine::WaitForSeconds(kWaitSeconds);
    engine::Application::Current().Scenes().LoadScene(scenes::kGame);
}

}  // namespace skyroutes
