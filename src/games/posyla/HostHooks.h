#pragma once

#include "games/common/frame/ScreenTrackingHost.h"

namespace posyla {

// What a host that holds the document class may offer.
using ScreenTrackingHost = common::frame::ScreenTrackingHost;

// A host that shows a popup when a level-up panel starts. The panel asks for
// it with a dynamic_cast, so a host without it makes no call fail.
class PopupHost {
 public:
  virtual ~PopupHost() = default;
  virtual void showPopup() = 0;
};

}  // namespace posyla
