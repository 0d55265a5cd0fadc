#pragma once

#include "engine/display/MovieClip.h"

namespace crumpla::clips {

// The timeline clips of level 3, the bedroom, in the order the story reaches
// them. Each plays at one label of a character or prop of the level (the
// bubble is the level's own `hint`) and hands the story on at its last
// scripted frame; the frames and what each does are in the constructors.
// Last come the cat on the bed, which carries the cat's hit area, and the
// necklace and the pearl, which decide who takes their taps.
class tji_hint_03_1005 : public engine::MovieClip {
 public:
  tji_hint_03_1005();
};
class applynailpaint_991 : public engine::MovieClip {
 public:
  applynailpaint_991();
};
class dogontwolegs_928 : public engine::MovieClip {
 public:
  dogontwolegs_928();
};
class dragfrokdown_929 : public engine::MovieClip {
 public:
  dragfrokdown_929();
};
class dogjump_920 : public engine::MovieClip {
 public:
  dogjump_920();
};
class tjiangry_826 : public engine::MovieClip {
 public:
  tjiangry_826();
};
class in_969 : public engine::MovieClip {
 public:
  in_969();
};
class momtalk_Calmdownbaby_974 : public engine::MovieClip {
 public:
  momtalk_Calmdownbaby_974();
};
class tjiajumpwithjpy_828 : public engine::MovieClip {
 public:
  tjiajumpwithjpy_828();
};
class momtalk___Iamarrangingyourcrumpla_975 : public engine::MovieClip {
 public:
  momtalk___Iamarrangingyourcrumpla_975();
};
class tjiwithnewdresslookmomsayok_832 : public engine::MovieClip {
 public:
  tjiwithnewdresslookmomsayok_832();
};
class goingtokitchencopy_967 : public engine::MovieClip {
 public:
  goingtokitchencopy_967();
};
class holdnewdress_833 : public engine::MovieClip {
 public:
  holdnewdress_833();
};
class tjidogtalk_838 : public engine::MovieClip {
 public:
  tjidogtalk_838();
};
class tjipamperdog_844 : public engine::MovieClip {
 public:
  tjipamperdog_844();
};
class tjidogboetietodog_849 : public engine::MovieClip {
 public:
  tjidogboetietodog_849();
};
class dogjumpfromtji_850 : public engine::MovieClip {
 public:
  dogjumpfromtji_850();
};
class bodyBabynewlaugh_843 : public engine::MovieClip {
 public:
  bodyBabynewlaugh_843();
};
class bodyBabynormal_applylipstick_857 : public engine::MovieClip {
 public:
  bodyBabynormal_applylipstick_857();
};
class wearcrown_940 : public engine::MovieClip {
 public:
  wearcrown_940();
};
class bodyBabyhappycopy_875 : public engine::MovieClip {
 public:
  bodyBabyhappycopy_875();
};
class brushdip_983 : public engine::MovieClip {
 public:
  brushdip_983();
};
class bodyBabynormal_makeupbrush_876 : public engine::MovieClip {
 public:
  bodyBabynormal_makeupbrush_876();
};
class bodyBabynormal_neckless_thimking_889 : public engine::MovieClip {
 public:
  bodyBabynormal_neckless_thimking_889();
};
class tjitalkl_oh_yestiara_893 : public engine::MovieClip {
 public:
  tjitalkl_oh_yestiara_893();
};
class tjitalk__CattyGivemytiaraback_896 : public engine::MovieClip {
 public:
  tjitalk__CattyGivemytiaraback_896();
};
class catnoanim_945 : public engine::MovieClip {
 public:
  catnoanim_945();
};
class tjihavingdomeidia_897 : public engine::MovieClip {
 public:
  tjihavingdomeidia_897();
};
class cateatbidcute_952 : public engine::MovieClip {
 public:
  cateatbidcute_952();
};
class bodyBabylaughwithcrown_901 : public engine::MovieClip {
 public:
  bodyBabylaughwithcrown_901();
};
class tjiwearshoes_902 : public engine::MovieClip {
 public:
  tjiwearshoes_902();
};
class momin_withwind_978 : public engine::MovieClip {
 public:
  momin_withwind_978();
};
class momtalk___ohmyprincessislookingsobeautiful__976 : public engine::MovieClip {
 public:
  momtalk___ohmyprincessislookingsobeautiful__976();
};
class bodyBabynormal_withwandanim_913 : public engine::MovieClip {
 public:
  bodyBabynormal_withwandanim_913();
};
class cattablemeow_936 : public engine::MovieClip {
 public:
  cattablemeow_936();
};
class cattablemeowcrown_943 : public engine::MovieClip {
 public:
  cattablemeowcrown_943();
};
class catonbed_937 : public engine::MovieClip {
 public:
  catonbed_937();
};
class neckl3001_104 : public engine::MovieClip {
 public:
  neckl3001_104();
};
class octagonpearl_1001 : public engine::MovieClip {
 public:
  octagonpearl_1001();
};

}  // namespace crumpla::clips
