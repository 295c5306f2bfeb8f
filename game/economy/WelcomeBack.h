// WelcomeBack: the panel that greets a returning player who was away a minute or more. Once the
// world has brought back every stored plane and flight it sums up the time away: how long, each
// plane whose earnings wait on its card, each flight still in the air with the time to its
// landing, and the total waiting. Its collect runs every card's own collect, so each earning is
// paid as a tap on its card would pay it; it never shows during the guided tutorial, and stands
// aside while the new-city panel is up.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/FormattedInt.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace skyroutes {

class ItemPlane;
class ProgressRunning;
class WelcomeRow;

class WelcomeBack : public engine::Component {
public:
    static constexpr float kShowFrom = 60.0f;  // seconds away
    // After the launch sequence has asked the last flight back: its restart (0.35 s), when its time
    // ran out while away its landing (0.05 s later), and the start of a city unlock that landing
    // may bring (0.5 s later), so the new-city panel comes first rather than pushing this aside.
    static constexpr float kSettleSeconds = 1.0f;
    static constexpr const char* kRowTemplate = "WelcomeRow";

    engine::Ref<engine::Node> window;
    engine::Ref<engine::Text> awayText;
    engine::Ref<engine::Node> rows;  // the list's content
    // The window grows with its list, up to `maxListHeight`; what is not the list (title, time
    // away, total, buttons) keeps its place at the window's top and foot.
    engine::Ref<engine::Node> list;  // the list's viewport
    float chromeHeight = 0.0f;       // the window less its list
    float rowHeight = 0.0f;
    float rowGap = 0.0f;
    float maxListHeight = 0.0f;
    float maxListHeightLandscape = 0.0f;  // the most on a landscape screen; none: maxListHeight
    engine::Ref<engine::Text> totalText;
    engine::Ref<engine::Button> collect;
    engine::Ref<ProgressRunning> fleet;  // the fleet panel, whose cards are summed
    engine::Ref<engine::Node> cityPanel;

    // One plane of the summary: waiting with its earnings, or in the air.
    struct Entry {
        engine::Ref<ItemPlane> card;
        bool landed = false;
        int earnings = 0;
        int secondsLeft = 0;
        std::string place;  // where it waits, or where it flies to
    };
    struct Summary {
        std::vector<Entry> entries;  // the waiting planes in fleet order, then the flights by landing
        int waiting = 0;             // saturates, as money does
    };
    // The part of the row below the last whole one that shows when the list scrolls.
    static constexpr float kPeek = 0.45f;
    // The list's height for `count` rows: all of them when they fit in `most`, else as many whole
    // rows as fit with part of the next showing, so the player sees that the list goes on.
    static float ListHeight(int count, float rowHeight, float rowGap, float most);
    // The summary of the cards under `cards`, the fleet list's content.
    static Summary Sum(const engine::Node& cards);

    void Start() override;
    void Update() override;
    // A turn of the screen lays the window out anew at its largest: it fits its rows again.
    void LateUpdate() override;

    void CollectAll();
    void Close();

    bool IsOpen() const { return open; }
    float AwaySeconds() const { return away; }
    const Summary& Shown() const { return shown; }

private:
    struct RowView {
        engine::Ref<WelcomeRow> row;
        engine::FormattedInt left;
        engine::FormattedInt earnings;
    };

    engine::Routine ShowWhenTheWorldIsBack();
    bool WorldIsBack() const;
    bool Held() const;
    void Refresh();
    void Rebuild();
    void FitToRows();
    void ShowEntry(RowView& view, const Entry& entry);
    void ClearRows();
    static bool SameRows(const Summary& a, const Summary& b);
    static std::string LandsIn(int seconds);

    float away = 0.0f;
    bool open = false;
    bool fittedLandscape = false;  // the screen's way when the window was last fitted to its rows
    Summary shown;
    std::vector<RowView> views;
};

}  // namespace skyroutes
