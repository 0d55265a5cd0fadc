#pragma once

#include "engine/code/ModuleApi.h"
#include "engine/display/MovieClip.h"

namespace zorbo::clips {

// The clips of the bathroom (level 11): its bubble, the friends' entrance,
// the heroine's lines and the alien's bath animations. A few serve other
// levels too (the shocked face, the wave, the yes, the arrival in the kitchen).
class Mc_Hint_Mini_Game_Bathroom_281 : public engine::MovieClip {
 public:
  Mc_Hint_Mini_Game_Bathroom_281();
};
class Mc_Come_259 : public engine::MovieClip {
 public:
  Mc_Come_259();
};
class Babystnd_shockedExp_bathroom_248 : public engine::MovieClip {
 public:
  Babystnd_shockedExp_bathroom_248();
};
class Babystnd_call_blix_Bathroom_249 : public engine::MovieClip {
 public:
  Babystnd_call_blix_Bathroom_249();
};
class Babystnd_call_not_right_brush_250 : public engine::MovieClip {
 public:
  Babystnd_call_not_right_brush_250();
};
class Mc_alien_Hand_Waving__99 : public engine::MovieClip {
 public:
  Mc_alien_Hand_Waving__99();
};
class Mc_alien_Brush_2_112 : public engine::MovieClip {
 public:
  Mc_alien_Brush_2_112();
};
class Mc_alien_Brush_001_110 : public engine::MovieClip {
 public:
  Mc_alien_Brush_001_110();
};
class Mc_Cock_Ani_140 : public engine::MovieClip {
 public:
  Mc_Cock_Ani_140();
};
class Mc_alien_Dance_Wid_Water_107 : public engine::MovieClip {
 public:
  Mc_alien_Dance_Wid_Water_107();
};
class Shampoodrop_224 : public engine::MovieClip {
 public:
  Shampoodrop_224();
};
class Mc_alien_Playing_Wid_Bubbles_95 : public engine::MovieClip {
 public:
  Mc_alien_Playing_Wid_Bubbles_95();
};
class Mc_alien_Dance_Wid_Brush_108 : public engine::MovieClip {
 public:
  Mc_alien_Dance_Wid_Brush_108();
};
class dfgdfg_157 : public engine::MovieClip {
 public:
  dfgdfg_157();
};
class Mc_alien_Soap_Jack_114 : public engine::MovieClip {
 public:
  Mc_alien_Soap_Jack_114();
};
class Mc_alien_Soap_Jack_02_121 : public engine::MovieClip {
 public:
  Mc_alien_Soap_Jack_02_121();
};
class Mc_alien_shake_Body_mini_149 : public engine::MovieClip {
 public:
  Mc_alien_shake_Body_mini_149();
};
class Babystnd3_4normal_Look_at_Ali_save_Herself_245 : public engine::MovieClip {
 public:
  Babystnd3_4normal_Look_at_Ali_save_Herself_245();
};
class Babystnd_look_fresh_255 : public engine::MovieClip {
 public:
  Babystnd_look_fresh_255();
};
class Babystnd_Hi_Five_257 : public engine::MovieClip {
 public:
  Babystnd_Hi_Five_257();
};
class Babystnd_lets_Goto_kitchen_256 : public engine::MovieClip {
 public:
  Babystnd_lets_Goto_kitchen_256();
};
class Mc_alien_Say_Yes_156 : public engine::MovieClip {
 public:
  Mc_alien_Say_Yes_156();
};
class Mc_alien_lookingExcitedtoBubbles_91 : public engine::MovieClip {
 public:
  Mc_alien_lookingExcitedtoBubbles_91();
};
class Baby_Arrive_252 : public engine::MovieClip {
 public:
  Baby_Arrive_252();
};

void registerBathRoomClips(engine::ModuleRegistrar& r);

}  // namespace zorbo::clips
