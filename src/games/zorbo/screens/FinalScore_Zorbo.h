#pragma once

#include "engine/display/MovieClip.h"

namespace zorbo {

// Sums the four chapter totals into the document class's finalScore and
// shows it in the screen's "finalScore" text field. A screen without that
// field leaves the stored sum as it was.
void showFinalScore(engine::MovieClip& screen);

}  // namespace zorbo
