// UIManager: owner of the game's three panels; shows the HUD at start and answers the level's
// start and end.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/economy/EndPanel.h"
#include "game/economy/GamePanel.h"
#include "game/tutorial/TutorialPanel.h"

namespace skyroutes {

class UIManager : public engine::Component {
public:
    static inline engine::Ref<UIManager> instance;

    engine::Ref<GamePanel> gamePanel;
    engine::Ref<EndPanel> endPanel;
    engine::Ref<TutorialPanel> tutorialPanel;
    engine::Ref<engine::Node> lockedScene;  // a cover over the scene while the world comes up

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void StartGame();
    void EndGame(bool success);

private:
    engine::ListenerId startListener = 0;
    engine::ListenerId endListener = 0;
};

}  // namespace skyroutes
