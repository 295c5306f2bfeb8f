// TextSize: the player's text size, a per cent stored under "text-size", handed to the engine's
// TextScale. Scenes apply it before they are built; the component then watches the key every
// frame, so a size the settings write shows at once, without a reload.
#pragma once

#include <array>

#include "engine/core/Component.h"

namespace skyroutes {

class TextSize : public engine::Component {
public:
    static constexpr std::array<int, 3> kChoices{100, 125, 150};

    static bool IsChoice(int percent);
    // The stored size. An absent key reads 100; a value that is not a choice, or not a whole
    // number, reads 100 too, with a log line.
    static int Stored();
    // Sets the engine's text scale to the stored size.
    static void Apply();

    void Awake() override;
    void Update() override;

private:
    // What the key held when last applied; another value is applied (and logged when wrong) once.
    static int Raw();
    int applied = 0;
};

}  // namespace skyroutes
