#include "app/templates/CoinTemplate.h"

#include "app/scenes/IconKit.h"
#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "game/flights/Coin.h"
#include "game/flights/PooledObject.h"

namespace skyroutes {

void CoinTemplate::Build(engine::Node& root) {
    root.EnsureRect().sizeDelta = {kSize, kSize};
    kit::AddImage(root, palette::kGoldDeep, "circle").raycastTarget = false;  // coins never take a tap
    // The coin's face is the money icon as large as the coin, its own ring just inside the rim.
    engine::Node& face = kit::AddIcon(root, "Face", icon::kPaid, icon::Role::Hud, palette::kGold).GetNode();
    face.EnsureRect().sizeDelta = {kSize, kSize};
    root.AddComponent<PooledObject>();
    root.AddComponent<Coin>();
}

}  // namespace skyroutes
