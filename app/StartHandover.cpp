#include "app/StartHandover.h"

#include "engine/core/Application.h"

namespace skyroutes {

void StartHandover::Start() { engine::Application::Current().Scenes().LoadScene(kLoadingSceneIndex); }

}  // namespace skyroutes
