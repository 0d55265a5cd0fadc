#pragma once

#include "engine/code/ModuleApi.h"
#include "games/crumpla/clips/common/StateClips.h"

namespace crumpla::clips {

// The timeline clips of level 4, the party, by their symbol names. Each plays
// at one label of a character or prop of the level (or is one of the level's
// instances) and hands the story on at its last scripted frame.

// The child's clips: her talks, greeting, drinks, tea and dance, lifting the
// cat off the table, and her bubble `hint`.
void registerChildScripts(engine::ModuleRegistrar& r);

// The friends' clips and bubbles, and the child's clips of the friends' games:
// her dessert, her blindfold removal and her laughs.
void registerFriendScripts(engine::ModuleRegistrar& r);

// Mom's, the pets' and the scene's clips: mom's talks and photos, her bubble
// `ohint`, the cat and the dog, the first cake pop and the bell, the tea set
// and its pouring, and two plain pickable clips.
void registerSceneScripts(engine::ModuleRegistrar& r);

// The child at the party table and at the door, and Mia: rigs that keep only
// the voice of the pose they show.
class tji_04_1149 : public StateClip {
 public:
  tji_04_1149();
};
class tjitoopendoor_1128 : public StateClip {
 public:
  tjitoopendoor_1128();
};
class Bella_1296 : public engine::MovieClip {
 public:
  Bella_1296();
};

}  // namespace crumpla::clips
