#pragma once

#include "engine/display/MovieClip.h"

namespace posyla::clips {

// The level-up panel of every level: idle at frame 1; played from frame 2 it
// asks the host four parents up for a popup, and rests at frame 14, where its
// label "endLevel" starts and its Next button is accepted; frame 27 returns it
// to its idle frame.
class Levelup_354 : public engine::MovieClip {
 public:
  Levelup_354();

 private:
  void requestPopup() const;
};

}  // namespace posyla::clips
