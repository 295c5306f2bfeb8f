// TapCounter: one stored integer, written at every tap, read back at start.
#include "app/TapCounter.h"

#include "engine/math/Numbers.h"
#include "engine/store/Store.h"

namespace skyroutes {

// At wake-up, so the count shows from the scene's first frame.
void TapCounter::Awake() { Show(); }

void TapCounter::Tap() {
    engine::Store& store = engine::Store::Main();
    store.SetInt(kKey, engine::SaturatingAdd(store.GetInt(kKey), 1));
    Show();
}

void TapCounter::Show() {
    if (!label) return;
    label->SetText("Taps: " + engine::FormatInt(engine::Store::Main().GetInt(kKey)));
}

}  // namespace skyroutes
