#include "games/posyla/clips/level4/Level4Clips.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/common/levels/ClipCallbacks.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/Step4_Posyla.h"

namespace posyla::clips {

namespace {

using SC = SoundController_Posyla;
class Clip4;
// One frame's actions: the clip, and its level when it belongs to one.
using Acts = std::function<void(Clip4&, Step4_Posyla*)>;

struct Script4 {
  const char* symbol;
  int up;  // 1: a child of the level; 2: on a rig's frame; 0: no owner
  std::vector<std::pair<int, Acts>> frames;
};

// A clip of level 4 whose frame actions come from its table row.
class Clip4 : public engine::MovieClip {
 public:
  explicit Clip4(const Script4& script) : up_(script.up) {
    for (const auto& [frame, acts] : script.frames)
      addFrameScript(frame, [this, acts = acts] {
        const std::shared_ptr<engine::Object> keep = shared_from_this();
        acts(*this, owner());
      });
  }
  // The clip's rig (its holder).
  void rigTo(const std::string& label) {
    if (auto* rig = parent() ? parent()->asMovieClip() : nullptr) rig->gotoAndStop(label);
  }

 private:
  Step4_Posyla* owner() const {
    return up_ > 0 ? common::levels::levelAt<Step4_Posyla>(*this, up_) : nullptr;
  }
  int up_;
};

void stopSounds(std::initializer_list<int> ids) {
  if (!Posyla::soundController) return;
  for (int id : ids) Posyla::soundController->stopSound(id);
}

void cues(Step4_Posyla* l, std::initializer_list<const char*> names) {
  if (l)
    for (const char* c : names) l->playEffects(c);
}

// A laugh loop: counted at frame 1, tested at `test`.
Script4 laughLoop(const char* symbol, int test, bool stopBoyLaugh) {
  return {symbol,
          2,
          {{1,
            [](Clip4&, Step4_Posyla* l) {
              if (l) ++l->laughCount;
            }},
           {test, [stopBoyLaugh](Clip4& c, Step4_Posyla* l) {
              c.stop();
              if (!l) return;
              if (l->laughCount >= 2) {
                if (stopBoyLaugh) stopSounds({SC::SOUND_BOYLAUGH});
                l->laughCount = 0;
                l->afterLaugh();
              } else {
                c.gotoAndPlay(1);
              }
            }}}};
}

// The child rigs stop their expression sounds on every frame but the one of
// the face shown.
Script4 childRig(const char* symbol, const std::vector<int>& keep) {
  Script4 rig{symbol, 0, {}};
  const int all[] = {SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB,
                     SC::SOUND_CRY,   SC::SOUND_CLAP,   SC::SOUND_LAUGH};
  for (int frame = 1; frame <= static_cast<int>(keep.size()); ++frame) {
    const int kept = keep[frame - 1];
    rig.frames.push_back({frame, [frame, kept, all](Clip4& c, Step4_Posyla*) {
                            if (frame == 1) c.stop();
                            if (!Posyla::soundController) return;
                            for (int id : all)
                              if (id != kept) Posyla::soundController->stopSound(id);
                          }});
  }
  return rig;
}

std::vector<Script4> level4Scripts() {
  constexpr int none = -1;
  std::vector<Script4> s;
  s.push_back(childRig(
      "Mc_Babystandingnearcupboardstep4_1104",
      {none, SC::SOUND_CRY, SC::SOUND_LAUGH, SC::SOUND_WATCH, SC::SOUND_TENSED, SC::SOUND_SOB,
       SC::SOUND_CLAP, none, SC::SOUND_TENSED, SC::SOUND_SOB, none, none, none, none, none}));
  s.push_back(childRig("Mc_Babystandingneartablestep4_1120",
                       {none, SC::SOUND_CRY, SC::SOUND_LAUGH, SC::SOUND_LAUGH, SC::SOUND_WATCH,
                        SC::SOUND_TENSED, SC::SOUND_SOB, none, none, none, none, none, none,
                        SC::SOUND_TENSED, SC::SOUND_SOB, SC::SOUND_LAUGH}));
  s.push_back({"hintanimationste04tovi_1126",
               1,
               {{1, [](Clip4& c, Step4_Posyla*) { c.stop(); }}, {3, [](Clip4& c, Step4_Posyla* l) {
                                                                   c.stop();
                                                                   if (l) l->actHint();
                                                                 }}}});
  s.push_back({"hintanimationste04otherhint_1129",
               1,
               {{1, [](Clip4& c, Step4_Posyla*) { c.stop(); }}, {3, [](Clip4& c, Step4_Posyla* l) {
                                                                   c.stop();
                                                                   if (!l) return;
                                                                   if (l->dadAsk) {
                                                                     l->dadAsk = false;
                                                                     l->dadHintCalled = true;
                                                                   }
                                                                   l->SetHand();
                                                                 }}}});
  s.push_back({"dadoutdoor_1018",
               1,
               {{1, [](Clip4& c, Step4_Posyla*) { c.stop(); }}, {5, [](Clip4& c, Step4_Posyla* l) {
                                                                   c.stop();
                                                                   stopSounds({SC::SOUND_APPEAR});
                                                                   if (l) {
                                                                     l->busy = false;
                                                                     l->orderTime = 15;
                                                                   }
                                                                   c.gotoAndStop("blank");
                                                                 }}}});
  s.push_back({"fathernormalBalloonburst_843",
               2,
               {{10, [](Clip4&, Step4_Posyla* l) { cues(l, {"blast"}); }},
                {13, [](Clip4& c, Step4_Posyla* l) {
                   c.stop();
                   stopSounds({SC::SOUND_BLAST});
                   if (l) {
                     l->to("sleepmom", "herethere");
                     l->showHint("h_askmp3");
                   }
                   c.rigTo("normal");
                 }}}});
  s.push_back({"Babynormalwithmp3player_856", 2, {{11, [](Clip4& c, Step4_Posyla* l) {
                                                     c.stop();
                                                     if (l) l->to("sleepmom", "herethere");
                                                     cues(l, {"mobile"});
                                                     c.rigTo("playmp3");
                                                   }}}});
  s.push_back({"Babynormalwithmp3playercopy_857",
               2,
               {{1,
                 [](Clip4&, Step4_Posyla* l) {
                   if (l) ++l->playCount;
                 }},
                {14, [](Clip4&, Step4_Posyla* l) {
                   if (!l || l->playCount != 1) return;
                   l->to("sleepmom", "normal");
                   l->placeBubble("ohint", 444, 170, true);
                   l->showOHint("h_momgetup");
                 }}}});
  s.push_back({"momlookstring_1088",
               2,
               {{1,
                 [](Clip4&, Step4_Posyla* l) {
                   if (l) ++l->laughCount;
                 }},
                {20, [](Clip4& c, Step4_Posyla* l) {
                   c.stop();
                   if (!l) return;
                   if (l->laughCount < 3) {
                     c.gotoAndPlay(1);
                     return;
                   }
                   stopSounds({SC::SOUND_MOMLAUGH, SC::SOUND_MOBILE});
                   l->laughCount = 0;
                   l->responseTime = 0;
                   l->to("tovi", "Expnormalgun");
                   l->showHint("h_cballon");
                   c.rigTo("normalwakeup");
                 }}}});
  s.push_back({"Babynormalshootballoon_858",
               2,
               {{11,
                 [](Clip4&, Step4_Posyla* l) {
                   cues(l, {"shoot"});
                   if (l) l->toFrame("ceilballon", 2);
                 }},
                {16, [](Clip4& c, Step4_Posyla* l) {
                   c.stop();
                   stopSounds({SC::SOUND_SHOOT});
                   cues(l, {"laugh"});
                   c.rigTo("laugh");
                 }}}});
  s.push_back({"balloonburstani_976", 2, {{8, [](Clip4& c, Step4_Posyla* l) {
                                             c.stop();
                                             stopSounds({SC::SOUND_BLAST});
                                             if (l) l->to("sleepmom", "lookballon");
                                             c.rigTo("blank");
                                           }}}});
  s.push_back(laughLoop("Babylaughstep4_1105", 11, false));
  s.push_back(laughLoop("Babylaughfinal_914", 9, true));
  s.push_back({"fathersayhappyposyla_1100",
               2,
               {{33,
                 [](Clip4&, Step4_Posyla* l) {
                   stopSounds({SC::SOUND_DADWISH, SC::SOUND_TOVIWISH});
                   if (auto* text = l ? l->clip("wishtext") : nullptr) text->gotoAndPlay("goback");
                 }},
                {35, [](Clip4& c, Step4_Posyla* l) {
                   c.stop();
                   if (l) {
                     l->placeBubble("ohint", 496, 160, true);
                     l->showOHint("h_asktovi");
                     l->to("sleepmom", "normalwakeup");
                     l->responseTime = 0;
                     l->to("tovi", "normal");
                   }
                   c.rigTo("normal");
                 }}}});
  s.push_back({"momhugsTOVI_1049",
               2,
               {{6, [](Clip4&, Step4_Posyla* l) { cues(l, {"momthanks"}); }},
                {19, [](Clip4& c, Step4_Posyla* l) {
                   c.stop();
                   stopSounds({SC::SOUND_MOMTHANKS});
                   cues(l, {"laugh", "momlaugh", "dadlaugh"});
                   if (l) {
                     l->to("dad", "laugh");
                     l->to("tovi", "laugh");
                   }
                   c.rigTo("laugh");
                 }}}});
  s.push_back({"fathernormalsaybringmomhere_1101", 2, {{65, [](Clip4& c, Step4_Posyla* l) {
                                                          c.stop();
                                                          if (l) {
                                                            l->to("tovi", "sayok");
                                                            l->to("standmom", "sayok");
                                                          }
                                                          c.rigTo("normal");
                                                        }}}});
  s.push_back({"Babynormalsayok_1107",
               2,
               {{4, [](Clip4&, Step4_Posyla* l) { cues(l, {"sayok"}); }},
                {22, [](Clip4& c, Step4_Posyla* l) {
                   c.stop();
                   stopSounds({SC::SOUND_OK});
                   if (l) l->responseTime = 0;
                   c.rigTo("normal");
                 }}}});
  s.push_back({"momNORMALsayok_1066",
               2,
               {{7, [](Clip4&, Step4_Posyla* l) { cues(l, {"momok"}); }},
                {56, [](Clip4& c, Step4_Posyla* l) {
                   c.stop();
                   if (l) {
                     l->placeBubble("ohint", 59, 200, false);
                     l->dadAsk = true;
                     l->showOHint("h_askdoor");
                   }
                   c.rigTo("normal");
                 }}}});
  s.push_back({"dad_grannycome_1024", 2, {{8, [](Clip4& c, Step4_Posyla* l) {
                                             c.stop();
                                             stopSounds({SC::SOUND_APPEAR});
                                             if (l) {
                                               l->placeBubble("ohint", 480, 150, false);
                                               l->dadAsk = true;
                                               l->showOHint("h_dtable");
                                               l->to("standgranny", "normal");
                                             }
                                             c.rigTo("normal");
                                           }}}});
  s.push_back({"momNORMALsaywow_1065",
               2,
               {{17, [](Clip4& c, Step4_Posyla* l) {
                   c.stop();
                   if (l) {
                     for (const char* rig : {"tablegranny", "tabledad", "tabletovi"})
                       l->to(rig, "normal");
                     l->busy = false;
                     l->orderTime = 15;
                   }
                   c.rigTo("normal");
                 }}}});
  s.push_back({"Babynormaltrophygivetomom_930", 2, {{11, [](Clip4& c, Step4_Posyla* l) {
                                                       c.stop();
                                                       if (!l) return;
                                                       l->to("tablemom", "normaltroffy");
                                                       l->busy = false;
                                                       l->orderTime = 15;
                                                       l->checkComplete();
                                                     }}}});
  s.push_back({"fathernormaltrophygivemom_844", 2, {{13, [](Clip4& c, Step4_Posyla* l) {
                                                       c.stop();
                                                       if (!l) return;
                                                       l->to("tablegranny", "withtroffy");
                                                       l->busy = false;
                                                       l->orderTime = 15;
                                                       l->checkComplete();
                                                     }}}});
  s.push_back({"mom_nillo_1054", 2, {{21, [](Clip4& c, Step4_Posyla* l) {
                                        c.stop();
                                        if (l) {
                                          l->placeBubble("hint", 210, 330, false);
                                          l->showHint("h_nillo");
                                        }
                                        c.rigTo("normalnillo");
                                      }}}});
  s.push_back({"Babynormalwithnilolookdown_1123",
               2,
               {{4, [](Clip4&, Step4_Posyla* l) { cues(l, {"nillotalk"}); }},
                {5,
                 [](Clip4&, Step4_Posyla* l) {
                   if (l) ++l->talkCount;
                 }},
                {13,
                 [](Clip4& c, Step4_Posyla* l) {
                   if (!l) return;
                   if (l->talkCount >= 2)
                     l->talkCount = 0;
                   else
                     c.gotoAndPlay("continuetalk");
                 }},
                {14, [](Clip4&, Step4_Posyla*) { stopSounds({SC::SOUND_NILLOTALK}); }},
                {16, [](Clip4& c, Step4_Posyla* l) {
                   c.stop();
                   cues(l, {"boylaugh", "laugh", "dadlaugh", "momlaugh", "grannylaugh"});
                   if (l) {
                     l->to("tabledad", "laugh");
                     l->to("tablegranny", "withtroffy");
                     l->to("tablemom", "withtroffy");
                   }
                   c.rigTo("nillolaugh");
                 }}}});
  s.push_back({"momNORMALgiftmom_1058", 2, {{11, [](Clip4& c, Step4_Posyla*) {
                                               c.stop();
                                               c.rigTo("saythanx");
                                             }}}});
  s.push_back({"momNORMALgift_1062",
               2,
               {{4, [](Clip4&, Step4_Posyla* l) { cues(l, {"momthanks"}); }},
                {22, [](Clip4& c, Step4_Posyla* l) {
                   c.stop();
                   stopSounds({SC::SOUND_MOMTHANKS});
                   if (l) {
                     l->placeBubble("ohint", 426, 220, false);
                     l->dadAsk = true;
                     l->showOHint("h_ggift");
                   }
                   c.rigTo("normalgift");
                 }}}});
  s.push_back({"Mc_GmWITHGIFT_1113", 2, {{12, [](Clip4& c, Step4_Posyla*) {
                                            c.stop();
                                            c.rigTo("saythanx");
                                          }}}});
  s.push_back({"Mc_GmWITHGIFTnormal_1116",
               2,
               {{4, [](Clip4&, Step4_Posyla* l) { cues(l, {"grannythanks"}); }},
                {21, [](Clip4& c, Step4_Posyla* l) {
                   c.stop();
                   stopSounds({SC::SOUND_GRANNYTHANKS});
                   cues(l, {"dadwish", "toviwish"});
                   if (!l) return;
                   l->to("tabledad", "talk");
                   l->to("tabletovi", "talk");
                   l->show("wishtext");
                   if (auto* text = l->clip("wishtext")) text->gotoAndPlay(2);
                 }}}});
  s.push_back({"fathersayhappyposylacopy_1099",
               2,
               {{51,
                 [](Clip4&, Step4_Posyla* l) {
                   stopSounds({SC::SOUND_DADWISH, SC::SOUND_TOVIWISH});
                   if (auto* text = l ? l->clip("wishtext") : nullptr) text->gotoAndPlay("goback");
                 }},
                {55, [](Clip4& c, Step4_Posyla* l) {
                   c.stop();
                   cues(l, {"dadlaugh", "laugh", "momlaugh", "grannylaugh"});
                   if (l) {
                     l->to("tablemom", "withgift");
                     l->to("tabletovi", "happy");
                   }
                   c.rigTo("laugh");
                 }}}});
  // The family's rigs built from these stop their own laughs.
  s.push_back({"Grannyneardoormain_1029", 0, {{1, [](Clip4& c, Step4_Posyla*) {
                                                 c.stop();
                                                 stopSounds({SC::SOUND_GRANNYLAUGH});
                                               }}}});
  s.push_back({"GrannyANIMATIN_1108",
               0,
               {{1,
                 [](Clip4& c, Step4_Posyla*) {
                   c.stop();
                   stopSounds({SC::SOUND_GRANNYLAUGH});
                 }},
                {9, [](Clip4&, Step4_Posyla*) { stopSounds({SC::SOUND_DADLAUGH}); }}}});
  s.push_back({"dadstandingneardoor_1022", 0, {{1, [](Clip4& c, Step4_Posyla*) {
                                                  c.stop();
                                                  stopSounds({SC::SOUND_DADLAUGH});
                                                }}}});
  s.push_back({"momcopy_1040",
               0,
               {{1,
                 [](Clip4& c, Step4_Posyla*) {
                   c.stop();
                   stopSounds({SC::SOUND_MOMLAUGH});
                 }},
                {6, [](Clip4&, Step4_Posyla*) { stopSounds({SC::SOUND_MOMLAUGH}); }}}});
  // The child's wish at the table, ending with a look at the baby brother.
  s.push_back({"Babynormallooksayhappyposyla_933",
               2,
               {{4, [](Clip4&, Step4_Posyla* l) { cues(l, {"talk"}); }},
                {29, [](Clip4&, Step4_Posyla*) { stopSounds({SC::SOUND_TOVITALK}); }},
                {32, [](Clip4& c, Step4_Posyla*) {
                   c.stop();
                   c.rigTo("looknillo");
                 }}}});
  // The wish text: it rests at frame 1 and at the end of its "goback".
  s.push_back({"WishText_Posyla", 0, {{1, [](Clip4& c, Step4_Posyla*) { c.stop(); }}}});
  // Props that act only on themselves.
  s.push_back({"gifts_1094",
               0,
               {{1,
                 [](Clip4& c, Step4_Posyla*) {
                   c.stop();
                   c.setMouseEnabled(true);
                   c.setMouseChildren(false);
                 }},
                {2,
                 [](Clip4& c, Step4_Posyla*) {
                   c.stop();
                   c.setMouseEnabled(true);
                   c.setMouseChildren(false);
                 }},
                {3, [](Clip4& c, Step4_Posyla*) {
                   c.stop();
                   c.setMouseEnabled(false);
                   c.setMouseChildren(true);
                 }}}});
  s.push_back({"bigballoon_975",
               0,
               {{1,
                 [](Clip4& c, Step4_Posyla*) {
                   c.stop();
                   c.setMouseChildren(false);
                 }},
                {2, [](Clip4& c, Step4_Posyla*) {
                   c.stop();
                   c.setMouseEnabled(false);
                 }}}});
  s.push_back({"Symbol132_1092",
               0,
               {{1, [](Clip4& c, Step4_Posyla*) { c.stop(); }}, {3, [](Clip4& c, Step4_Posyla*) {
                                                                   c.stop();
                                                                   c.setMouseEnabled(false);
                                                                 }}}});
  return s;
}

}  // namespace

void registerLevel4Clips(engine::ModuleRegistrar& r) {
  for (Script4 script : level4Scripts()) {
    r.registerClass(script.symbol, [script] {
      return std::static_pointer_cast<engine::Object>(std::make_shared<Clip4>(script));
    });
  }
}

}  // namespace posyla::clips
