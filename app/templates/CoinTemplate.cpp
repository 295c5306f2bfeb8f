#include "app/templates/CoinTemplate.h"

#include "app/scenes/Palette.h"
#include "app/scenes/SceneKit.h"
#include "game/flights/Coin.h"
#include "game/flights/PooledObject.h"

namespace skyroutes {

void CoinTemplate::Build(engine::Node& root) {
    root.EnsureRect().sizeDelta = {kSize, kSize};
    engine::Image& face = kit::AddImage(root, palette::kGold, "circle");
    face.raycastTarget = false;  // coins never take a tap
    face.borderWidth = kRim;
    face.borderColor = palette::kGoldDeep;
    kit::AddLabel(root, "$", 48.0f, palette::kNight).raycastTarget = false;
    root.AddComponent<PooledObject>();
    root.AddComponent<Coin>();
}

}  // namespace skyroutes
