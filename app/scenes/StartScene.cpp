#include "app/scenes/StartScene.h"

#include "app/StartHandover.h"

namespace skyroutes {

void StartScene::Build(engine::Scene& scene) { scene.CreateNode("StartHandover").AddComponent<StartHandover>(); }

}  // namespace skyroutes
