#pragma once

#include "engine/display/MovieClip.h"

namespace whiskit {

// Stores `sum` as the document class's whole-number finalScore and shows it in
// the screen's "finalScore" text field. A screen without that field leaves the
// stored sum as it was.
void showFinalScore(engine::MovieClip& screen, double sum);

}  // namespace whiskit
