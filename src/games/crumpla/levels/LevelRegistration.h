#pragma once

#include "engine/code/ModuleApi.h"

namespace crumpla {

// The heroine's state clips, the level-up panel and the icon buttons, which
// several levels hold.
void registerLevelClips(engine::ModuleRegistrar& r);
// Level 1 and its timeline clips.
void registerLevel1(engine::ModuleRegistrar& r);
// Level 2 and its timeline clips.
void registerLevel2(engine::ModuleRegistrar& r);
// Level 4's timeline clips, bubbles and rigs (the level class is registered
// with the other levels).
void registerLevel4Clips(engine::ModuleRegistrar& r);

}  // namespace crumpla
