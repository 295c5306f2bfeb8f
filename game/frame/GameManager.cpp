/*
 * Holds the running level and money and passes each change on to DataManager and the store. It
 * also carries an open hangar through a reload: RestartSceneHangar stores a flag, OnSceneLoaded
 * reads it once the game scene is up, and HangarCheck reopens the hangar and clears the flag.
 * DataManager must be awake before this component, whose Awake copies the starting figures from
 * it.
 */
#include "game/frame/GameManager.h"

#include "engine/core/Application.h"
#include "engine/math/Numbers.h"
#include "engine/store/Store.h"
#include "game/frame/DataManager.h"
#include "game/frame/RestartableHangar.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"

namespace skyroutes {

using engine::Application;
using engine::Store;

void GameManager::Awake() {
    if (instance) {
        engine::DestroyImmediate(this);
        return;
    }
    instance = this;
    engine::KeepAcrossLoads(GetNode());
    GetDependencies();
    sceneLoadedListener =
        Application::Current().Scenes().sceneLoaded.Add([this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

void GameManager::OnDestroy() {
    // An extra instance leaves Awake before adding a listener, so there may be none to remove.
    if (sceneLoadedListener) Application::Current().Scenes().sceneLoaded.Remove(sceneLoadedListener);
}

void GameManager::OnSceneLoaded(engine::Scene& scene) {
    if (scene.Name() != scenes::kGame) return;
    isHangar = keys::hangarGM.Read();
    if (isHangar == 1) StartCoroutine(HangarCheck(), "HangarCheck");
}

engine::Routine GameManager::HangarCheck() {
    co_await engine::WaitForSeconds(kHangarCheckDelay);
    if (RestartableHangar* hangar = RestartableHangar::current) {
        // The flag alone does not open the hangar: the separately stored hangar value is handed
        // over first, and only 1 opens it.
        hangar->SetHangarActive(keys::hangar.Read());
        if (hangar->GetHangarActive() == 1) hangar->OpenHangar();
    }
    // Cleared even when no hangar was found, so that a later plain reload does not try to open
    // one.
    isHangar = 0;
    keys::hangarGM.Write(0);
}

void GameManager::AddMoney(int amount) {
    // Saturates rather than wrapping: a purse at the int32 limit stays there.
    money = engine::SaturatingAdd(money, amount);
    // The sum lives here, in DataManager and in the store, and all three must change together or
    // the next load brings back an old figure.
    DataManager::instance->money = money;
    Store::Main().SetInt(DataManager::instance->MONEY_DATA, money);
    Store::Main().Save();
}

void GameManager::LevelUp() {
    level = engine::SaturatingAdd(level, 1);
    DataManager::instance->level = level;
    Store::Main().SetInt(DataManager::instance->LEVEL_DATA, level);
    Store::Main().Save();
}

void GameManager::RestartScene() {
    auto& scenes = Application::Current().Scenes();
    scenes.LoadScene(scenes.ActiveScene().BuildIndex());
}

void GameManager::RestartSceneHangar() {
    isHangar = 1;
    // Must be stored before the load, because OnSceneLoaded overwrites isHangar with what the
    // store holds.
    keys::hangarGM.Write(1);
    RestartScene();
}

void GameManager::OpenScene(int sceneIndex) { Application::Current().Scenes().LoadScene(sceneIndex); }
void GameManager::OpenScene(std::string_view sceneName) { Application::Current().Scenes().LoadScene(sceneName); }

void GameManager::GetDependencies() {
    level = DataManager::instance->level;
    money = DataManager::instance->money;
}

}  // namespace skyroutes
