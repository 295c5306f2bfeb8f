/*
 * Checks the store each frame until a save is failing, then shows the notice and starts the
 * coroutine that hides it.
 */
#include "game/frame/SaveWarning.h"

#include "engine/store/Store.h"

namespace skyroutes {

void SaveWarning::Update() {
    // Without a notice, told stays false, so a later instance can still show one.
    if (told || !notice || !engine::Store::Main().SavesFailing()) return;
    told = true;
    notice->SetActive(true);
    StartCoroutine(HideLater(), "HideLater");
}

engine::Routine SaveWarning::HideLater() {
    co_await engine::WaitForSeconds(kShownSeconds);
    if (notice) notice->SetActive(false);
}

}  // namespace skyroutes
