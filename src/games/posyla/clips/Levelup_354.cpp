#include "games/posyla/clips/Levelup_354.h"

#include "games/common/levels/ClipCallbacks.h"
#include "games/posyla/HostHooks.h"

namespace posyla::clips {

namespace {
// The level, its container, the document class, then the host that holds it.
constexpr int kHostUp = 4;
}  // namespace

Levelup_354::Levelup_354() {
  common::levels::stopAt(*this, 1);
  addFrameScript(2, [this] { requestPopup(); });
  common::levels::stopAt(*this, 14);
  addFrameScript(27, [this] { gotoAndStop(1); });
}

void Levelup_354::requestPopup() const {
  auto* at = const_cast<engine::DisplayObject*>(static_cast<const engine::DisplayObject*>(this));
  for (int n = 0; n < kHostUp && at; ++n) at = at->parent();
  if (!at || !at->asMovieClip()) return;
  if (auto* host = dynamic_cast<PopupHost*>(at)) host->showPopup();
}

}  // namespace posyla::clips
