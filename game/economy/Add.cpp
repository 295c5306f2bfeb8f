/*
 * Leaves keys::devam stored as an explicit 0, not merely absent.
 */
#include "game/economy/Add.h"

#include "game/frame/StoreKeys.h"

namespace skyroutes {

void Add::Awake() {
    keys::devam.Delete();
    keys::devam.Write(0);
}

}  // namespace skyroutes
