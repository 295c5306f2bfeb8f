// LevelManager: the level's start and end events, and the choice of the level resource.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace skyroutes {

using EndGameEvent = engine::Event<bool>;  // true = success

class LevelManager : public engine::Component {
public:
    static inline engine::Ref<LevelManager> instance;

    engine::Event<> startEvent;
    EndGameEvent endGameEvent;

    void Awake() override;
    void Start() override;

    void ConstructLevel();
    void Success();
    void Fail();

    // The level resource a level number plays: past the last one the levels loop from `loopFrom`.
    static int LevelResourceFor(int level, int levelCount, int loopFrom);
};

}  // namespace skyroutes
