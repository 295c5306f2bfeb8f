// GameManager: the player's money and level as the game uses them, scene restarts, and the
// reopening of the hangar after a restart made while it was open.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace skyroutes {

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instance;
    static constexpr float kHangarCheckDelay = 0.15f;

    bool autoLevel = false;
    int level = -1;
    int levelCount = 10;
    int levelLoopFrom = 3;
    int money = 0;
    int isHangar = 0;  // 1 while a restart into the hangar is pending

    void Awake() override;
    void OnDestroy() override;

    void AddMoney(int amount);
    void LevelUp();
    void RestartScene();
    void RestartSceneHangar();
    void OpenScene(int sceneIndex);
    void OpenScene(std::string_view sceneName);
    void GetDependencies();

private:
    // The registered manager outlives reloads of the game scene, so it checks after each load.
    void OnSceneLoaded(engine::Scene& scene);
    engine::Routine HangarCheck();

    engine::ListenerId sceneLoadedListener = 0;
};

}  // namespace skyroutes
