#include "app/scenes/StartScene.h"

#include "app/StartHandover.h"
#include "publisher/startup/SdkObject.h"

namespace skyroutes {

void StartScene::Build(engine::Scene& scene) {
    engine::Node& sdk = publisher::BuildSdkObject(scene);
    scene.CreateNode("StartHandover").AddComponent<StartHandover>().sdkObject = sdk;
}

}  // namespace skyroutes
