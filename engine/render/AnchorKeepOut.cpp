// AnchorKeepOut: joining and leaving the anchor pass.
#include "engine/render/AnchorKeepOut.h"

#include "engine/render/ScreenAnchors.h"

namespace engine {

void AnchorKeepOut::OnEnable() { ScreenAnchors::Current().AddKeepOut(*this); }

void AnchorKeepOut::OnDisable() { ScreenAnchors::Current().RemoveKeepOut(*this); }

}  // namespace engine
