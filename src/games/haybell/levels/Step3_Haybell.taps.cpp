// Level 3's taps: the buttons, the drops that answer the child and the
// uncle, the picks and tap-actions by name and the fly-back of a wrong drop.

#include <cmath>
#include <string>
#include <string_view>

#include "engine/display/DisplayObject.h"
#include "games/common/levels/RuleTable.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/levels/Step3_Haybell.h"

namespace haybell {

namespace {

using machinery::Asker;
using machinery::stopSound;
using SC = SoundController_Haybell;

// The objects picked whatever the live key.
constexpr const char* kFreePicks[] = {"bucket", "basket3",     "glass",   "bottle",
                                      "banana", "plate",       "spoonU",  "spoonH",
                                      "bowl",   "bucket_wool", "machineS"};
// Copies that stay on the pointer when dropped in a wrong place.
constexpr const char* kKeptCopies[] = {"Dbaby1", "Duncle1", "Dtable", "Dduck", "Dduckling", "Dhen"};

// What a tap-action asks besides its name and key: the pointing hand at a
// label, whose bubble must be open, and what else must hold.
enum class Open { any, child, uncle };
// An empty `hand` or a null `also` asks nothing, so a row in the tap table names just the
// conditions it needs.
struct TapMore {
  std::string_view hand = {};
  Open open = Open::any;
  bool (*also)(Step3_Haybell&) = nullptr;
};
using TapAction = common::levels::Rule<Step3_Haybell, TapMore>;

}  // namespace

// `copy` is the name of the copy on the pointer, such as "Dbucket", not that of its home clip.
bool Step3_Haybell::carrying(const char* copy) const {
  return m.carrying(copy);
}

int Step3_Haybell::copyFrame() const {
  return m.copyFrame();
}

// A kept copy waits on the pointer for another try instead of flying home. The bucket joins them
// for one step: at frame 3 under "milk_u" it stays, while the same frame under "milk1_u" flies
// back.
bool Step3_Haybell::staysOnPointer() const {
  for (const char* kept : kKeptCopies)
    if (carrying(kept)) return true;
  return carrying("Dbucket") && copyFrame() == 3 && m.nextAction == "milk_u" &&
         m.canAct(Asker::Uncle);
}

// A met request by an object or a tap: the mood sounds stop too.
void Step3_Haybell::met(Asker who) {
  m.stopMoodSounds();
  m.answered(who);
}

// dragObject is read again after the drop tests, so a copy still in hand blocks a new pick.
// Nothing is dropped or picked while a copy flies home.
void Step3_Haybell::onDown(engine::MouseEvent& e) {
  if (m.buttonTap(e) || m.endGame || m.flying()) return;
  if (m.dragObject) dropTests();
  if (!m.dragObject && m.canPick) pickTap();
}

// --- drops ---

void Step3_Haybell::dropTests() {
  // The tests run from the most specific to the most general and the first that answers ends the
  // tap. A test that returns false has changed nothing, so the next one starts from the same
  // state. The fly-back comes last, for a copy that no test accepted.
  if (ownDrops()) return;
  if (carrying("Dbaby1") && !m.nextAction.empty() && checkBabyAct()) return;
  if (m.dragObject && onBabyClick()) return;
  if (carrying("Duncle1") && !m.nextAction.empty() && checkUncleAct()) return;
  if (m.dragObject && onUncleClick()) return;
  if (m.dragObject && m.targetObject && !staysOnPointer()) wrongDrop();
}

// Handles the drops onto a place rather than onto a person, apart from carrying the child or the
// uncle. A branch checks the copy, the live key, where the asker stands and the hit area before it
// changes anything.
bool Step3_Haybell::ownDrops() {
  const std::string& key = m.nextAction;
  const bool uncleOpen = m.canAct(Asker::Uncle);
  const bool childOpen = m.canAct(Asker::Child);
  const auto over = [this](const char* hit) { return m.pointerOver(hit); };
  // Closes the request first, then switches off the hit area so that it does not stay live after
  // the drop.
  const auto drop = [this](Asker who, const char* hit) {
    met(who);
    m.tappable(hit, false);
  };
  // This branch reads the label inside the open bubble instead of calling canAct. If the bubble is
  // missing or shows another label, the table simply stays on the pointer, as it is one of the
  // kept copies.
  if (carrying("Dtable") && key == "table_u" && posU2 && over("hitTable")) {
    auto* bubble = m.clip("hintU");
    auto* inner = bubble ? common::levels::clipAt(*bubble, "hint") : nullptr;
    if (!inner || inner->currentLabel() != "table_u") return false;
    drop(Asker::Uncle, "hitTable");
    m.show("table1");
    m.to("uncle2", "normal");
    m.ask(Asker::Uncle, "bucket_u");
    return true;
  }
  // Frame 2 of bucket_wool matters later: pickTap turns it into Dbucket at frame 4, the frame the
  // tractor accepts for "wool_u".
  if (carrying("Dwool") && key == "wool1_u" && posU5 && uncleOpen && over("hitWool")) {
    drop(Asker::Uncle, "hitWool");
    m.to("bucket_wool", 2);
    m.to("uncle5", "normal");
    seedDone();
    return true;
  }
  // The ending of a key does not tell whose request it is. "duck_u" is answered for the child
  // here, while "duck1_h" and "hen_h" below are answered for the uncle, so pass the right Asker
  // when adding a step.
  if (carrying("Dduck") && key == "duck_u" && posH2 && childOpen && over("hitDuck2")) {
    drop(Asker::Child, "hitDuck2");
    m.show("duck");
    m.tappable("duck");
    m.to("duck", "normal");
    m.to("baby2", "so_cute");
    // The pick from the nest set this label. The inner clip is started only while the nest still
    // shows it, and is looked up afresh because it may be absent.
    if (shows("nest_d", "ducking_come_out"))
      if (auto* d2 = m.clip("nest_d.d2")) d2->gotoAndPlay(2);
    m.nextAction = "seed_h";
    return true;
  }
  // hitDuck1 serves twice: as the place to pick the duck from under "duck_u", and as the drop area
  // here and for the duckling. It is therefore switched on and off around each step.
  if (carrying("Dduck") && key == "duck1_h" && posU3 && uncleOpen && over("hitDuck1")) {
    drop(Asker::Uncle, "hitDuck1");
    m.show("duck", false);
    m.tappable("duck", false);
    m.to("nest_d", "normal11");
    m.to("uncle3", "normal");
    m.to("baby2", "normal");
    m.ask(Asker::Child, "duck11_h");
    return true;
  }
  // The three ducklings were hidden at the pick, so the nest's new label has to show the result of
  // the drop.
  if (carrying("Dduckling") && key == "duck11_h" && posH2 && childOpen && over("hitDuck1")) {
    drop(Asker::Child, "hitDuck1");
    m.to("nest_d", "normal3");
    playEffects("babyDuck");
    m.to("baby2", "normal");
    m.ask(Asker::Uncle, "hen_h");
    return true;
  }
  // The key moves on at once while isCan12 still runs. The basket2 row also needs the child to be
  // able to act, so the new key alone does not open that pick.
  if (carrying("Dhen") && key == "hen_h" && posU3 && uncleOpen && over("hitHen")) {
    drop(Asker::Uncle, "hitHen");
    m.to("nest_h", "normal");
    m.to("uncle3", "normal");
    m.to("baby2", "look_down");
    m.nextAction = "eggB_h";
    isCan12.start();
    return true;
  }
  if (!carrying("Dbucket") || !uncleOpen) return false;
  // The frame tells which bucket is carried: 3 or 5 for the plain bucket, 4 or 6 for the wool
  // bucket. The tests below rely on it because both share the copy Dbucket.
  const int frame = copyFrame();
  // Leaves the bucket clip at frame 2, so its next pick gives Dbucket frame 3, which the tractor
  // then takes under "milk1_u".
  if (key == "milk_u" && posU2 && frame == 3 && over("hitBucket1")) {
    drop(Asker::Uncle, "hitBucket1");
    m.to("uncle2", "normal");
    m.to("cow", "drink");
    m.show("bucket_cow", false);
    m.show("bucket");
    m.to("bucket", 2);
    m.tappable("bucket");
    m.ask(Asker::Uncle, "sheep_u");
    return true;
  }
  // Key and frame must agree: milk needs frame 3 and wool needs frame 4. A wool bucket brought
  // under "milk1_u" is refused and flies home.
  if (posU3 && over("hitTractor") &&
      ((key == "milk1_u" && frame == 3) || (key == "wool_u" && frame == 4))) {
    drop(Asker::Uncle, "hitTractor");
    m.to("uncle3", "normal");
    if (key == "milk1_u") {
      // The milk is the first load, so the others are hidden here; the wool is shown again by the
      // second drop.
      m.to("tractor", "stop");
      m.show("tractor.t1.milk");
      for (const char* load : {"egg", "wool", "baby", "uncle"})
        m.show(std::string("tractor.t1.") + load, false);
      m.ask(Asker::Uncle, "wool_u");
    } else {
      m.show("tractor.t1.wool");
      // While busy is set pickTap returns before looking at the tapped name, so nothing can be
      // picked while isCan10 runs.
      m.busy = true;
      isCan10.start();
    }
    return true;
  }
  return false;
}

// Called only while Dbaby1 is carried and a key is live. canAct is not asked, because actProp
// already closed the child's bubble when she was picked up.
bool Step3_Haybell::checkBabyAct() {
  const std::string& key = m.nextAction;
  if (key == "swing_h" && m.pointerOver("hitSwing")) {
    m.answered(Asker::Child);
    m.tappable("hitSwing", false);
    m.to("swing", "swing");
    // actProp cleared all the posH flags at the pick and the arrival sets one, so at most one
    // place counts as hers. While she is carried none does.
    posH3 = true;
    placeBubble("hintH", NAN, -1, 662.7, 173.5);
    m.to("uncle1", "normal");
    m.ask(Asker::Uncle, "cow_u");
    return true;
  }
  if (key == "duck_h" && m.pointerOver("hitBaby2")) {
    m.answered(Asker::Child);
    m.tappable("hitBaby2", false);
    m.show("baby2");
    m.tappable("baby2");
    m.to("baby2", "normal");
    posH2 = true;
    placeBubble("hintH", NAN, 1, 582.7, 173.5);
    // She stays expectant: the egg comes soon.
    m.isWaitingH = false;
    m.responseTimeH = 0;
    isCan1.start();
    return true;
  }
  return false;
}

// The uncle's counterpart of checkBabyAct, with the same reason for not asking canAct: his bubble
// was closed at the pick.
bool Step3_Haybell::checkUncleAct() {
  const std::string& key = m.nextAction;
  // The steps shared by his arrivals. The posU flag is left to the caller, since it differs by
  // place and actProp has cleared the old one.
  const auto arrive = [this](const char* hit, const char* clip) {
    m.answered(Asker::Uncle);
    m.tappable(hit, false);
    m.show(clip);
    m.tappable(clip);
    m.to(clip, "normal");
  };
  if (key == "cow_u" && m.pointerOver("hitUncle2")) {
    arrive("hitUncle2", "uncle2");
    posU2 = true;
    // The separate breakfast clips give way to all_obj, whose tap is guarded by the pointing hand
    // and not by a key.
    for (const char* gone :
         {"bowlU", "glass", "plate", "p1", "jug", "bowlH", "bottle", "banana", "p2"})
      m.show(gone, false);
    m.show("all_obj");
    placeBubble("hintU", NAN, NAN, 146.95, 119.9);
    showOnly(Asker::Uncle, "foodD_u");
    return true;
  }
  if (key == "sheep_u" && m.pointerOver("hitSheep")) {
    arrive("hitSheep", "uncle5");
    posU5 = true;
    placeBubble("hintU", -1, NAN, 216.95, 135.9);
    showOnly(Asker::Uncle, "woolR_u");
    return true;
  }
  // The child turns to look before he is shown. The key becomes "duck_u" straight away, but the
  // nest pick still waits until the child can act.
  if (key == "uncle_h" && m.pointerOver("hitUncle3")) {
    m.to("baby2", "look_hen");
    arrive("hitUncle3", "uncle3");
    posU3 = true;
    // Over his head at the hen house, clear of the child beside him.
    placeBubble("hintU", 1, -1, 664, 306);
    m.nextAction = "duck_u";
    isCan6.start();
    return true;
  }
  return false;
}

// Takes an object given to the child at the table or at the hen house. There is no branch for the
// swing, so a drop on her there returns false and the general rule decides.
bool Step3_Haybell::onBabyClick() {
  const std::string& key = m.nextAction;
  if (!m.canAct(Asker::Child)) return false;
  // Example of the turn taking below: she gets the banana while hintArrayU holds two entries and
  // bun1 and spoon2 are false, so randomHintU runs at once. After either flag is set, it runs only
  // if the uncle is not eating.
  if (posH1 && m.pointerOver("baby1.hit1")) {
    if (carrying("Dbanana") && key == "banana_h") {
      met(Asker::Child);
      m.to("baby1", "banana");
      m.tappable("banana", false);
      m.responseTimeU = 0;
    } else if (carrying("DspoonH") && key == "spoon_h") {
      met(Asker::Child);
      m.to("baby1", "soup");
      m.show("bowlH", false);
    } else if (carrying("Dbottle") && key == "bottle_h") {
      // Drinking skips the turn taking at the end of this block. The uncle is asked for his glass
      // here only when he is not at his soup and his bowl stands at frame 4.
      met(Asker::Child);
      m.to("baby1", "drink");
      playEffects("drink");
      auto* bowl = m.clip("bowlU");
      if (!shows("uncle1", "soup") && bowl && bowl->currentFrame() == 4)
        m.ask(Asker::Uncle, "glass_u");
      return true;
    } else {
      return false;
    }
    // The uncle's turn, when he is free to ask.
    if ((hintArrayU.size() == 2 && !bun1 && !spoon2) || ((bun1 || spoon2) && !eating("uncle1")))
      randomHintU();
    return true;
  }
  if (!posH2 || !m.pointerOver("baby2")) return false;
  // The hen house accepts three things, each under its own key. Anything else returns false, which
  // sends a copy that is not kept back to its home.
  if (carrying("Degg") && key == "egg_h") {
    met(Asker::Child);
    m.to("baby2", "put_egg");
    m.show("basket2", false);
    toIndex("basket2", 88);
  } else if (carrying("Dbowl") && key == "seed_h") {
    met(Asker::Child);
    m.to("baby2", "throw_seed");
    toIndex("basket2", 88);
    goHen = true;
    m.nextAction = "hen_h";
  } else if (carrying("Dbasket1") && copyFrame() == 3 && key == "eggB_h") {
    // Frame 3 marks the basket taken from basket2. The one from basket3 is the same copy at frame
    // 2 and does not count here.
    met(Asker::Child);
    m.to("baby2", "look_hen_basket");
    m.to("uncle3", "normal");
    isCan13.start();
  } else {
    return false;
  }
  return true;
}

// Mirrors onBabyClick with the roles swapped: plate and spoon may pass the turn to the child,
// while the glass returns early and asks for nothing.
bool Step3_Haybell::onUncleClick() {
  const std::string& key = m.nextAction;
  if (!m.canAct(Asker::Uncle)) return false;
  if (posU1 && m.pointerOver("uncle1.hit")) {
    if (carrying("Dplate") && key == "bun_u") {
      met(Asker::Uncle);
      m.to("uncle1", "bun");
      m.tappable("plate", false);
      m.show("bowlU", false);
      m.responseTimeH = 0;
    } else if (carrying("DspoonU") && key == "spoon_u") {
      met(Asker::Uncle);
      m.to("uncle1", "soup");
      m.show("bowlU", false);
      m.responseTimeH = 0;
    } else if (carrying("Dglass") && key == "glass_u") {
      met(Asker::Uncle);
      m.to("uncle1", "drink");
      playEffects("drink");
      m.responseTimeH = 0;
      return true;
    } else {
      return false;
    }
    // The child's turn, when she is free to ask.
    if ((hintArrayH.size() == 2 && !bananaAte && !spoon1) ||
        ((bananaAte || spoon1) && !eating("baby1")))
      randomHintH();
    return true;
  }
  // Frame 5 is the bucket picked while its clip is not at frame 2. Once it has gone to frame 2 for
  // the milk, it can no longer meet this request.
  if (posU2 && carrying("Dbucket") && copyFrame() == 5 && key == "bucket_u" &&
      m.pointerOver("uncle2")) {
    met(Asker::Uncle);
    m.to("uncle2", "put_bucket");
    return true;
  }
  // The separate uncle clip is hidden and made untappable while the sheep clip plays its "wool"
  // label. Setting "duck_h" already lets the swing tap pass its key test, but that tap also needs
  // the hand at "swing".
  if (posU5 && carrying("DmachineS") && key == "woolR_u" && m.pointerOver("uncle5")) {
    met(Asker::Uncle);
    m.to("sheep", "wool");
    m.show("uncle5", false);
    m.tappable("uncle5", false);
    stopSound(SC::SOUND_SHEEP);
    playEffects("woolMachine");
    m.responseTimeH = 0;
    m.to("swing", "think");
    m.nextAction = "duck_h";
    return true;
  }
  return false;
}

// --- the wrong drop ---

void Step3_Haybell::wrongDrop() {
  // The pick armed the tractor for this bucket, so the hand and area are cleared before the
  // flight. The next suitable pick arms them again through actProp.
  if (carrying("Dbucket") && m.canAct(Asker::Uncle) &&
      (m.nextAction == "milk1_u" || m.nextAction == "wool_u")) {
    m.to("hand", 1);
    m.tappable("hitTractor", false);
  }
  m.setTweenValue(m.homeOf(*m.targetObject));
}

// Undoes what the pick changed once the copy is home: the home clip, the copy's frame, the hand
// and the areas. Any new side effect of a pick that can fly back needs its reverse here.
void Step3_Haybell::onMotionFinish() {
  if (!m.dragObject || !m.targetObject) return;
  // Both names are copied first, since the later steps still need them and the copy is removed at
  // the end.
  const std::string copy = m.dragObject->name();
  const std::string home = m.targetObject->name();
  m.restoreHome();
  // The pick moved these clips one frame on instead of hiding them. A banana at frame 1 went to 2
  // and now returns to 1; the guard keeps it from going below the first frame.
  if (home == "banana" || home == "plate")
    if (auto* c = m.clip(home); c && c->currentFrame() > 1) c->gotoAndStop(c->currentFrame() - 1);
  // Each of these copies serves two homes and shows its source by frame, so the mark is reset
  // before the next pick sets its own.
  if ((copy == "Dbasket1" && (home == "basket3" || home == "basket2")) ||
      (copy == "Dbucket" && (home == "bucket" || home == "bucket_wool")))
    m.to(copy, 1);
  const std::string& key = m.nextAction;
  const bool childOpen = m.canAct(Asker::Child);
  const bool uncleOpen = m.canAct(Asker::Uncle);
  // From here the hand points at the source again, as actProp had turned it off or moved it to the
  // drop area.
  if (copy == "DspoonH" && key == "spoon_h" && childOpen) {
    m.to("hand", "spoon_h");
  } else if (copy == "DspoonU" && key == "spoon_u" && uncleOpen) {
    m.to("hand", "spoon_u");
  } else if (copy == "DmachineS" && key == "woolR_u" && uncleOpen) {
    m.to("hand", "machineS");
    m.tappable("machineS");
  } else if (copy == "Dwool" && key == "wool1_u" && uncleOpen) {
    // Swaps the two areas back: the drop area armed by actProp goes off, and the pick area
    // switched off by the tap comes on.
    m.to("hand", "wool1");
    m.tappable("wool");
    m.tappable("hitWool", false);
    m.tappable("hitPickWool");
  } else if (copy == "Dbucket" && key == "bucket_u" && uncleOpen) {
    m.to("hand", "pick_milkB");
  } else if (copy == "Degg" && key == "egg_h" && childOpen) {
    // Taking the egg set the nest to "blank", so the egg has to be put back into view.
    m.to("nest_h", "with_egg");
    m.to("hand", "egg_h");
  }
  m.removeDragObject();
}

// --- picks and tap-actions ---

bool Step3_Haybell::pick(const std::string& copy, const std::string& home, bool hideHome) {
  // The copy must be attached before actProp runs, because actProp finds out what was picked by
  // asking carrying. A refused attach leaves the hand and areas alone. Pass hideHome as false when
  // the home clip must stay in view, as with the swing, nest and cow.
  if (!m.attachDragObject(m.shared(copy), m.shared(home), hideHome)) return false;
  actProp();
  return true;
}

// For table rows that have nothing left to do after the pick, so its result can be ignored.
void Step3_Haybell::pickBy(const char* copy, const char* home, bool hideHome) {
  pick(copy, home, hideHome);
}

// The free picks are tried first and end the tap. The rest go through the table, where the first
// row that fits runs.
void Step3_Haybell::pickTap() {
  const std::string name = m.str;
  const std::string& key = m.nextAction;
  const std::string hand = handLabel();
  const bool childOpen = m.canAct(Asker::Child);
  const bool uncleOpen = m.canAct(Asker::Uncle);
  if (m.busy) return;
  for (const char* free : kFreePicks) {
    if (name != free) continue;
    auto* home = m.clip(name);
    // The frame is read before the pick alters the clip; a missing clip counts as frame 1.
    const int at = home ? home->currentFrame() : 1;
    std::string copy = "D" + name;
    // Zero leaves the copy's frame as it is. For a bucket clip at frame 2 the copy gets 3,
    // otherwise 5; for bucket_wool the pair is 4 and 6.
    int frame = 0;
    if (name == "basket3") copy = "Dbasket1", frame = 2;
    if (name == "bucket_wool") copy = "Dbucket", frame = at == 2 ? 4 : 6;
    if (name == "bucket") frame = at == 2 ? 3 : 5;
    auto target = m.shared(copy);
    if (!target) return;
    // The frame must be set before the pick, since actProp reads it to choose the drop area. Set
    // later, a milk bucket would not arm the tractor.
    if (frame) m.to(copy, frame);
    const bool stepsOn = name == "banana" || name == "plate";
    if (pick(copy, name, !stepsOn) && stepsOn && home) home->gotoAndStop(at + 1);
    return;
  }
  static constexpr auto looks = [](Step3_Haybell& l) {
    l.m.to("uncle3", "look_tovi2");
    l.m.to("baby2", "look_hen");
  };
  // All three ducklings go, whichever was tapped. Dduckling is a kept copy and never takes the
  // wrong-drop flight, so nothing has to bring them back.
  static constexpr auto duckling = [](Step3_Haybell& l) {
    looks(l);
    if (l.pick("Dduckling", l.m.str, true))
      for (const char* d : {"duck1", "duck2", "duck3"}) l.m.show(d, false);
  };
  // One area serves two requests: `start` is true for "machine_u" and false for "machine1_u", and
  // the demand in the two rows tells them apart.
  static constexpr auto machine = [](Step3_Haybell& l, bool start) {
    l.met(Asker::Uncle);
    l.m.tappable("hitMachine", false);
    l.m.show("bucket_cow");
    if (start) {
      l.m.to("cow", "start_machine");
      l.m.to("uncle1", "normal");
      l.randomHint();
    } else {
      l.m.to("cow", "collect_milk");
      l.m.to("uncle2", "normal");
    }
  };
  // A tap by the name tapped ("copy"), at the live key ("demand").
  // clang-format off
  static constexpr TapAction kTaps[] = {
      {"baby1", "", "swing_h", "", [](Step3_Haybell& l) { l.pickBy("Dbaby1", "baby1", true); },
       {.hand = "tovi1"}},
      {"hitS", "", "duck_h", "", [](Step3_Haybell& l) {
         // If the pick is refused, the swing and its sound go on unchanged.
         if (!l.pick("Dbaby1", "swing", false)) return;
         l.m.to("swing", 1);
         stopSound(SC::SOUND_SWING);
       }, {.hand = "swing"}},
      {"uncle1", "", "cow_u", "", [](Step3_Haybell& l) { l.pickBy("Duncle1", "uncle1", true); },
       {.hand = "uncle1"}},
      {"uncle2", "", "sheep_u", "", [](Step3_Haybell& l) { l.pickBy("Duncle1", "uncle2", true); },
       {.hand = "uncle2"}},
      {"uncle5", "", "uncle_h", "", [](Step3_Haybell& l) { l.pickBy("Duncle1", "uncle5", true); },
       {.open = Open::uncle}},
      {"table", "", "table_u", "", [](Step3_Haybell& l) {
         for (const char* gone : {"s1", "s2", "shodow"}) l.m.show(gone, false);
         l.pickBy("Dtable", "table", true);
       }, {.hand = "table"}},
      {"hen", "", "hen_h", "", [](Step3_Haybell& l) {
         if (l.pick("Dhen", "hen")) looks(l);
       }, {.open = Open::uncle}},
      {"duck", "", "duck1_h", "", [](Step3_Haybell& l) {
         if (l.pick("Dduck", "duck")) looks(l);
       }, {.open = Open::uncle}},
      {"basket2", "", "eggB_h", "", [](Step3_Haybell& l) {
         l.m.to("Dbasket1", 3);
         l.pickBy("Dbasket1", "basket2", true);
       }, {.open = Open::child}},
      {"hitDuck1", "", "duck_u", "", [](Step3_Haybell& l) {
         // The area goes off at the pick, and the nest takes the label that ownDrops tests when
         // the duck is set down.
         l.m.tappable("hitDuck1", false);
         if (l.pick("Dduck", "nest_d", false)) l.m.to("nest_d", "ducking_come_out");
       }, {.open = Open::child}},
      {"duck1", "", "duck11_h", "", duckling, {.open = Open::child}},
      {"duck2", "", "duck11_h", "", duckling, {.open = Open::child}},
      {"duck3", "", "duck11_h", "", duckling, {.open = Open::child}},
      {"hitHen", "", "egg_h", "", [](Step3_Haybell& l) {
         if (l.pick("Degg", "nest_h", false)) l.m.to("nest_h", "blank");
       }, {.open = Open::child}},
      {"hitBucket2", "", "milk_u", "", [](Step3_Haybell& l) {
         // The frame comes before the pick here too: actProp arms hitBucket1 only for frame 3.
         l.m.to("Dbucket", 3);
         l.m.tappable("hitBucket2", false);
         if (l.pick("Dbucket", "cow", false)) l.m.to("cow", "normal");
       }, {.open = Open::uncle}},
      {"hitPickWool", "", "wool1_u", "", [](Step3_Haybell& l) {
         l.m.tappable("hitPickWool", false);
         l.pickBy("Dwool", "wool", true);
       }, {.open = Open::uncle}},
      {"hitMachine", "", "machine_u", "", [](Step3_Haybell& l) { machine(l, true); },
       {.hand = "machineC",
        .open = Open::uncle,
        .also = [](Step3_Haybell& l) { return l.posU1 || l.posU2; }}},
      {"hitMachine", "", "machine1_u", "", [](Step3_Haybell& l) { machine(l, false); },
       {.hand = "machineC",
        .open = Open::uncle,
        .also = [](Step3_Haybell& l) { return l.posU1 || l.posU2; }}},
      {"hitEgg", "", "egg1_h", "", [](Step3_Haybell& l) {
         l.met(Asker::Child);
         l.m.tappable("hitEgg", false);
         l.m.to("baby2", "normal");
         l.m.to("nest_d", "disappear");
         l.m.nextAction = "lamp_u";
       }, {.open = Open::child}},
      {"hitDoor", "", "door_h", "", [](Step3_Haybell& l) {
         l.met(Asker::Child);
         l.m.to("baby2", "normal_basket");
         l.m.to("door1", 1);
         l.m.to("door2", 1);
         l.playEffects("doorC");
         l.m.ask(Asker::Uncle, "lamp_u");
       }, {.hand = "door", .open = Open::child}},
      {"hitLamp", "", "lamp_u", "", [](Step3_Haybell& l) {
         l.met(Asker::Uncle);
         l.m.to("uncle3", "normal");
         l.m.to("lamp", 2);
         l.playEffects("switchOn");
         l.m.ask(Asker::Uncle, "milk1_u");
       }, {.hand = "lamp", .open = Open::uncle}},
      {"all_obj", "", "", "", [](Step3_Haybell& l) {
         // With no key in this row, the hand label is the whole guard.
         l.met(Asker::Uncle);
         if (auto* all = l.m.clip("all_obj")) all->gotoAndPlay(2);
         l.m.to("s1", 3);
         l.m.to("s2", 3);
       }, {.hand = "all_obj"}},
  };
  // clang-format on
  common::levels::applyFirst(*this, kTaps, [&](const TapAction& tap) {
    // An empty demand or hand matches anything, so the cheap name test has to come first to rule
    // out the other rows.
    if (name != tap.copy) return false;
    if (!tap.demand.empty() && key != tap.demand) return false;
    if (tap.more.open == Open::child && !childOpen) return false;
    if (tap.more.open == Open::uncle && !uncleOpen) return false;
    if (!tap.more.hand.empty() && hand != tap.more.hand) return false;
    return !tap.more.also || tap.more.also(*this);
  });
}

// What a pick arms: the pointing hand and the drop area.
void Step3_Haybell::actProp() {
  // Runs right after a copy is attached and handles one copy at a time. A copy that does not suit
  // the live key arms nothing.
  const std::string& key = m.nextAction;
  const bool childOpen = m.canAct(Asker::Child);
  const bool uncleOpen = m.canAct(Asker::Uncle);
  const auto point = [this](const char* hand, const char* hit) {
    m.to("hand", hand);
    if (hit) m.tappable(hit);
  };
  if (carrying("Dbaby1")) {
    m.stopMoodSounds();
    posH1 = posH2 = posH3 = false;
    m.to("hand", 1);
    if (key == "swing_h") {
      m.show("table");
      m.closeBubble(Asker::Child);
      point("drop_swing", "hitSwing");
    } else if (key == "duck_h") {
      m.closeBubble(Asker::Child);
      point("drop_baby2", "hitBaby2");
    }
  } else if (carrying("Duncle1")) {
    // Clearing every place keeps the tests for drops on the uncle from matching where he stood
    // before; checkUncleAct sets the new place.
    posU1 = posU2 = posU3 = posU5 = false;
    m.to("hand", 1);
    m.closeBubble(Asker::Uncle);
    if (key == "cow_u") point("uncle2", "hitUncle2");
    if (key == "sheep_u") point("sheep", "hitSheep");
    if (key == "uncle_h") point("uncle3", "hitUncle3");
  } else if ((carrying("DspoonH") && key == "spoon_h") ||
             (carrying("DspoonU") && key == "spoon_u") ||
             (carrying("DmachineS") && key == "woolR_u" && uncleOpen) ||
             (carrying("Degg") && key == "egg_h" && childOpen) ||
             (carrying("Dbucket") && key == "bucket_u" && uncleOpen)) {
    // These are given to a person, whose own clip is tested for the hit, so no separate area is
    // armed.
    m.to("hand", 1);
  } else if (carrying("Dtable") && key == "table_u" && uncleOpen) {
    m.to("hand", "drop_table");
  } else if (carrying("Dduck") && key == "duck_u" && childOpen) {
    point("duck", "hitDuck2");
    // The duck is leaving this area under "duck_u"; it becomes the target later, under "duck1_h".
    m.tappable("hitDuck1", false);
  } else if (carrying("Dduck") && key == "duck1_h" && uncleOpen) {
    point("duck1", "hitDuck1");
  } else if (carrying("Dhen") && key == "hen_h" && uncleOpen) {
    point("hen", "hitHen");
  } else if (carrying("Dduckling") && key == "duck11_h" && childOpen) {
    point("duck1", "hitDuck1");
  } else if (carrying("Dbucket") && uncleOpen) {
    // Key and frame choose the target together: frame 3 goes to hitBucket1 under "milk_u" but to
    // the tractor under "milk1_u".
    const int frame = copyFrame();
    if (key == "milk_u" && frame == 3) point("drop_bucket1", "hitBucket1");
    if (key == "milk1_u" && frame == 3) point("drop_milk", "hitTractor");
    if (key == "wool_u" && frame == 4) point("drop_wool", "hitTractor");
  } else if (carrying("Dwool") && key == "wool1_u" && uncleOpen) {
    point("drop_wool1", "hitWool");
  }
}

}  // namespace haybell
