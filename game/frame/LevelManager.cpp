/*
 * Start builds the level from GameManager's numbers and then fires the start event; Success or
 * Fail later ends it. Both delete the stored level session before the end event fires. GameManager
 * must be registered before Start runs, as its instance is used unchecked.
 */
#include "game/frame/LevelManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/frame/GameManager.h"
#include "game/frame/StoreKeys.h"

namespace skyroutes {

void LevelManager::Awake() {
    if (!instance) instance = this;
}

void LevelManager::Start() { ConstructLevel(); }

int LevelManager::LevelResourceFor(int level, int levelCount, int loopFrom) {
    if (loopFrom > levelCount) {
        // A loop start past the last level would never end; the levels then simply repeat the last.
        engine::Log::Error("LevelManager: levelLoopFrom " + std::to_string(loopFrom) + " is past levelCount " +
                           std::to_string(levelCount));
        return level > levelCount ? levelCount : level;
    }
    // The check above keeps span at least 1, so the remainder never divides by zero. With 10
    // levels looping from 3, span is 8: level 11 plays 3, level 18 plays 10 and level 19 plays 3
    // again.
    const int span = levelCount - loopFrom + 1;
    if (level > levelCount) level = loopFrom + (level - levelCount - 1) % span;
    return level;
}

void LevelManager::ConstructLevel() {
    GameManager& game = *GameManager::instance;
    const int resource = LevelResourceFor(game.level, game.levelCount, game.levelLoopFrom);
    if (game.autoLevel) engine::Instantiate("levels/level-" + std::to_string(resource));
    // Fired with autoLevel off too; with it on, the level has been instantiated first.
    startEvent.Invoke();
}

void LevelManager::Success() {
    keys::levelSession.Delete();
    // Called before the end event, so its listeners run after the level-up; Fail leaves the level
    // alone.
    GameManager::instance->LevelUp();
    endGameEvent.Invoke(true);
}

void LevelManager::Fail() {
    keys::levelSession.Delete();
    endGameEvent.Invoke(false);
}

}  // namespace skyroutes
