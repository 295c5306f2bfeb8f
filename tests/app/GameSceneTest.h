// GameSceneTest: the real scene "Game" with the real templates, played past the guided tutorial
// with money for a few planes and room for two, and loaded again as a relaunch does.
#pragma once

#include "app/Launcher.h"
#include "app/templates/Templates.h"
#include "engine/core/Clock.h"
#include "engine/core/Resources.h"
#include "game/frame/SceneNames.h"
#include "game/frame/StoreKeys.h"
#include "game/GameTestScene.h"

namespace skyroutes::test {

class GameSceneTest : public GameTest {
protected:
    ~GameSceneTest() override {
        engine::Resources::UnregisterAll();
        engine::Clock::SetOffset(0.0);
    }

    // Called by the test's own constructor, once its store is where the test reads it.
    void Start() {
        RegisterTemplates();
        keys::money.Write(5000);
        keys::tuto.Write(1);  // past the guided tutorial, which would hold a second purchase back
        keys::airport.Write(3);  // room for two planes
        Launcher::RegisterScenes(app);
        Relaunch();
    }
    void Relaunch() {
        app.Scenes().LoadScene(scenes::kGame);
        app.Step(0.0f);
        app.Advance(1.5, 0.01f);  // the cover lifts
    }
};

}  // namespace skyroutes::test
