// Level 2's taps: the buttons, the drops that answer the child and the
// uncle, the picks and tap-actions by name, the tap rule and the fly-back of
// a wrong drop.

#include <cmath>
#include <string>

#include "engine/display/DisplayObject.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/levels/Step2_Haybell.h"

namespace haybell {

namespace {

using machinery::Asker;
using machinery::stopSound;
using SC = SoundController_Haybell;

// Turns each press in level 2 into a drop, a pick or a tap-action, judged against m.nextAction,
// the key of the live request. Buttons come first, then the drop tests while something is carried,
// then the picks once the hand is empty. A successful pick runs actProp, which points the hand and
// opens the drop area; the matching drop closes that area and sets the next key, asks for it or
// starts a delay. A prop dropped where nothing wants it flies home, and onMotionFinish puts its
// surroundings back as they were.
constexpr double kKeep = NAN;

// The objects picked whatever the live key.
constexpr const char* kFreePicks[] = {"bucket", "bowl",  "soap",  "sponge",
                                      "brush",  "broom", "shovel"};

}  // namespace

bool Step2_Haybell::carrying(const char* copy) const {
  return m.carrying(copy);
}

bool Step2_Haybell::carryingChild() const {
  return carrying("Dbaby1");
}

bool Step2_Haybell::carryingUncle() const {
  return carrying("Duncle");
}

int Step2_Haybell::copyFrame() const {
  return m.copyFrame();
}

void Step2_Haybell::clearChildPositions() {
  posH2 = posH3 = posH4 = posH5 = posH8 = posH9 = false;
}

// The second test reads dragObject afresh, so if a drop has just released the copy, the same press
// still goes on to pickTap. While a copy is flying home, presses other than button taps are
// ignored.
void Step2_Haybell::onDown(engine::MouseEvent& e) {
  if (m.buttonTap(e) || m.endGame || m.flying()) return;
  if (m.dragObject) dropTests();
  if (!m.dragObject && m.canPick) pickTap();
}

// --- drops ---

void Step2_Haybell::dropTests() {
  // The tests run from the most specific to the fallback, and the first that matches ends the
  // chain. wrongDrop leaves out the two carried characters: a child or uncle dropped outside the
  // right area stays in the hand instead of flying back.
  if (tapBucketDrops()) return;
  if (carryingChild() && !m.nextAction.empty() && checkBabyAct()) return;
  if (m.dragObject && onBabyClick()) return;
  if (carryingUncle() && !m.nextAction.empty() && checkUncleAct()) return;
  if (m.dragObject && onUncleClick()) return;
  if (m.dragObject && m.targetObject && !carryingChild() && !carryingUncle()) wrongDrop();
}

bool Step2_Haybell::tapBucketDrops() {
  if (!carrying("Dbucket") || !m.pointerOver("hitTapB")) return false;
  // Reads the label of the request drawn inside the asker's bubble. The drop under the tap is
  // accepted by what the bubble shows, so a missing bubble or a missing inner clip counts as no
  // match.
  const auto innerAt = [this](Asker who, const char* label) {
    auto* bubble = m.bubbleOf(who);
    auto* inner = bubble ? common::levels::clipAt(*bubble, "hint") : nullptr;
    return inner && inner->currentLabel() == label;
  };
  // Swaps the carried bucket for bucket_tap standing under the tap on frame 1. hitTapB closes here
  // so that the area cannot take a second drop, and the asker goes straight on to the request that
  // opens the tap.
  const auto under = [this](const char* asker, const char* next, Asker who) {
    m.stopMoodSounds();
    m.answered(who);
    m.tappable("hitTapB", false);
    m.to("Dbucket", 2);
    m.show("bucket_tap");
    m.to("bucket_tap", 1);
    m.to(asker, "normal");
    m.ask(who, next);
  };
  if (posU2 && m.canAct(Asker::Uncle) && innerAt(Asker::Uncle, "bucket_u")) {
    under("uncle2", "tapO1_u", Asker::Uncle);
    return true;
  }
  if ((posH3 || posH5) && m.canAct(Asker::Child) &&
      (innerAt(Asker::Child, "bucket_h") || innerAt(Asker::Child, "bucket1_h"))) {
    // Read before under() runs, because under() asks for the next request and the choice of key
    // and bubble place still depends on the old one. With bucket1_h live the next key is tapO1_h;
    // with bucket_h it is tapO_h and the bubble moves too.
    const bool sheep = m.nextAction == "bucket1_h";
    under(posH5 ? "baby5" : "baby3", sheep ? "tapO1_h" : "tapO_h", Asker::Child);
    if (!sheep) placeBubble("hintH", 1, kKeep, 449.2, kKeep);
    return true;
  }
  return false;
}

// Lands the carried child. The live key picks one row of kMoves, and the drop counts just over
// that row's area; with pig_h, for instance, hitTovi9 must be under the pointer, then baby9
// appears, posH9 is set and apple_h is asked. Any other spot returns false and leaves her in the
// hand.
bool Step2_Haybell::checkBabyAct() {
  const std::string& key = m.nextAction;
  struct Move {
    const char* key;
    const char* hit;
  };
  static constexpr Move kMoves[] = {{"cow_h", "hitTovi3"},    {"swing_h", "hitTovi1"},
                                    {"dGrass_h", "hitTovi2"}, {"sheep_h", "hitTovi5"},
                                    {"pig_h", "hitTovi9"},    {"house_h", "hitTovi4"}};
  const Move* move = nullptr;
  for (const Move& candidate : kMoves)
    if (key == candidate.key) move = &candidate;
  if (!move || !m.pointerOver(move->hit)) return false;
  m.answered(Asker::Child);
  m.tappable(move->hit, false);
  const auto arrive = [this](const char* clip, bool taps) {
    m.show(clip);
    m.to(clip, "normal");
    m.tappable(clip, taps);
  };
  if (key == "cow_h") {
    arrive("baby3", true);
    posH3 = true;
    placeBubble("hintH", -1, kKeep, 188.35, 113.8);
    m.ask(Asker::Uncle, "bucket_u");
  } else if (key == "swing_h") {
    // Here the swing clip itself shows the child, so no baby clip is brought up and posH8 alone
    // records where she is. The next request goes to the uncle.
    m.to("swing", "swing");
    posH8 = true;
    placeBubble("hintH", 1, -1, 660.25, 172.25);
    m.ask(Asker::Uncle, "tractor_u");
  } else if (key == "dGrass_h") {
    arrive("baby2", false);
    posH2 = true;
    placeBubble("hintH", 1, 1, 618.25, 120.4);
    // This branch sets the key without asking for it; isCan4 is started instead, so the request
    // does not open in the same step as the landing.
    m.nextAction = "shovel_h";
    isCan4.start();
  } else if (key == "sheep_h") {
    arrive("baby5", true);
    posH5 = true;
    placeBubble("hintH", 1, 1, 369.25, 111.4);
    m.to("uncle2", "normal");
    m.ask(Asker::Child, "bucket1_h");
  } else if (key == "pig_h") {
    arrive("baby9", true);
    posH9 = true;
    placeBubble("hintH", -1, 1, 331.3, 124.8);
    m.ask(Asker::Child, "apple_h");
  } else {
    arrive("baby4", true);
    posH4 = true;
    placeBubble("hintH", 1, 1, 569.25, 151.4);
    m.to("uncle2", "normal");
    m.ask(Asker::Child, "open_door");
  }
  return true;
}

// Answers a request by using the carried prop on the child. Her position flag, the prop and the
// live key must all agree: at baby9 with Dapple and apple_h she throws the apple, while the same
// apple under another key returns false and ends up in wrongDrop.
bool Step2_Haybell::onBabyClick() {
  engine::MovieClip* child = currentChild();
  if (!child || !m.pointerOver(child->name()) || !m.canAct(Asker::Child)) return false;
  const std::string& key = m.nextAction;
  const auto answer = [this](const char* label) {
    m.stopMoodSounds();
    m.answered(Asker::Child);
    if (auto* c = currentChild()) c->gotoAndStop(label);
  };
  if (posH3 && carrying("Dgrass") && key == "grass_h") {
    answer("hold_grass");
    m.to("cow", "grass_mud");
    startCowLoop(false);
    m.show("bucket_cow");
    m.to("bucket_cow", 2);
    placeBubble("hintH", kKeep, 1, 449.2, 134.85);
  } else if (posH2 && carrying("Dshovel") && key == "shovel_h") {
    answer("remove_grass");
    m.show("grass1", false);
    m.tappable("grass1", false);
  } else if (posH5 && carrying("Dbucket") && copyFrame() == 2 && key == "filledB_h") {
    // The copy must stand on frame 2, the frame pickTap gives a bucket taken from bucket_tap. A
    // bucket picked up from its usual place does not pass unless its copy stands on that frame as
    // well.
    m.to("Dbucket", 2);
    answer("pour_water");
    m.to("bucket_sheep", 2);
    m.show("gate11", false);
    playEffects("pourWater");
  } else if (posH9 && carrying("Dapple") && key == "apple_h") {
    answer("throw_apple");
  } else if (posH4 && carrying("Dbowl") && key == "seed_h") {
    m.to("Dbowl", 2);
    answer("throw_seed");
  } else {
    return false;
  }
  return true;
}

// Lands the carried uncle in one of three places. The first two set cow_h as the next key and
// start isCan2, while the third sets busy, which makes pickTap refuse each pick until the flag is
// cleared.
bool Step2_Haybell::checkUncleAct() {
  const std::string& key = m.nextAction;
  if (key == "cow_u" && m.pointerOver("hitUncle2")) {
    m.answered(Asker::Uncle);
    m.tappable("hitUncle2", false);
    m.show("uncle2");
    m.to("uncle2", "normal");
    m.tappable("uncle2");
    m.show("uncle2.floor_water", false);
    m.tappable("baby2");
    posU2 = true;
    placeBubble("hintU", -1, -1, 232, 107.55);
    m.nextAction = "cow_h";
    isCan2.start();
    return true;
  }
  if (key == "tractor_u" && m.pointerOver("hitUncle0")) {
    m.answered(Asker::Uncle);
    m.tappable("hitUncle0", false);
    m.to("tractor", "uncle0");
    m.nextAction = "cow_h";
    isCan2.start();
    return true;
  }
  if (key == "uncle3_u" && m.pointerOver("hitUncle3")) {
    m.answered(Asker::Uncle);
    m.tappable("hitUncle3", false);
    m.show("uncle3");
    m.to("uncle3", "normal");
    m.tappable("uncle3");
    posU3 = true;
    m.busy = true;
    isCan3.start();
    return true;
  }
  return false;
}

// Uses the carried prop on the uncle at uncle2, with prop and key matched in pairs. Dbucket
// appears twice and is told apart by the key alone: filledB_u pours water, filledB1_u washes the
// cow.
bool Step2_Haybell::onUncleClick() {
  if (!posU2 || !m.pointerOver("uncle2") || !m.canAct(Asker::Uncle)) return false;
  const std::string& key = m.nextAction;
  const auto answer = [this](const char* label) {
    m.stopMoodSounds();
    m.answered(Asker::Uncle);
    m.to("uncle2", label);
  };
  // Shared by the four answers where he works on the cow: the bucket beside her is shown, her pose
  // is set, her idle loop is switched off so it does not run over that pose, and the child at
  // baby3 returns to normal.
  const auto cowStands = [this](const char* cow) {
    m.show("bucket_cow");
    m.to("cow", cow);
    startCowLoop(false);
    m.to("baby3", "normal");
  };
  if (carrying("Dbucket") && key == "filledB_u") {
    answer("pour_water");
    m.show("bucket_cow", false);
    m.responseTimeH = 0;
  } else if (carrying("Dbrush") && key == "brush_u") {
    answer("brush_cow");
    cowStands("remove_mud");
  } else if (carrying("Dsoap") && key == "soap_u") {
    answer("drop_soap");
    cowStands("normal");
  } else if (carrying("Dsponge") && key == "sponge_u") {
    answer("rub_cow");
    cowStands("normal");
    placeBubble("hintH", -1, kKeep, 179.2, kKeep);
    // The child's request is opened at once, while the uncle is still rubbing, so her bucket
    // errand runs alongside his clip instead of after it.
    m.ask(Asker::Child, "bucket_h");
  } else if (carrying("Dbucket") && key == "filledB1_u") {
    answer("wash_cow");
    cowStands("normal");
    m.responseTimeH = 0;
  } else if (carrying("Dbroom") && key == "broom_u") {
    answer("broom");
    m.show("uncle2.floor_water", false);
  } else {
    return false;
  }
  return true;
}

// --- the wrong drop ---

void Step2_Haybell::wrongDrop() {
  // Prepares the flight home. Hand and areas that invite the drop are withdrawn for its duration,
  // and onMotionFinish brings the hand back if the request is still open. The grass does not use
  // its home point but a fixed one, 451.25 by 135.8.
  const std::string& key = m.nextAction;
  const bool childOpen = m.canAct(Asker::Child);
  const bool uncleOpen = m.canAct(Asker::Uncle);
  engine::Point home = m.homeOf(*m.targetObject);
  if (carrying("Dgrass")) {
    if (key == "grass_h" && childOpen) m.tappable("grass", false);
    home = {451.25, 135.8};
  } else if (carrying("Dbucket")) {
    if ((key == "filledB_h" && childOpen) ||
        ((key == "bucket_h" || key == "bucket1_h") && childOpen) ||
        (key == "bucket_u" && uncleOpen))
      m.to("hand", 1);
    // With filledB_h live the bucket is meant for the sheep and not for the tap, so hitTapB is
    // left as it is.
    if (key != "filledB_h") m.tappable("hitTapB", false);
  }
  m.setTweenValue(home);
}

void Step2_Haybell::onMotionFinish() {
  if (!m.dragObject || !m.targetObject) return;
  // Both names are copied as strings before restoreHome and removeDragObject run, since the
  // comparisons below must not depend on the clips still being attached.
  const std::string copy = m.dragObject->name();
  const std::string home = m.targetObject->name();
  m.restoreHome();
  // Undoes the step made by pickTap, which moved the clip from frame 1 to 2 when a piece was
  // taken. Back on frame 1 it can be picked again, because pickTap refuses the other frames.
  if (home == "grass" || home == "apple")
    if (auto* c = m.clip(home); c && c->currentFrame() > 1) c->gotoAndStop(c->currentFrame() - 1);
  const std::string& key = m.nextAction;
  const bool childOpen = m.canAct(Asker::Child);
  if (copy == "Dgrass" && key == "grass_h" && childOpen) {
    m.tappable("grass");
    m.to("hand", "pick_grass");
  } else if (copy == "Dbucket" && home == "bucket" &&
             (((key == "bucket_h" || key == "bucket1_h") && childOpen) ||
              (key == "bucket_u" && m.canAct(Asker::Uncle)))) {
    m.to("hand", "pick_bucket");
  } else if (copy == "Dshovel" && key == "shovel_h" && childOpen) {
    m.to("hand", "pick_shovel");
  } else if (copy == "Dbroom" && key == "broom_u" && m.canAct(Asker::Uncle)) {
    m.to("hand", "pick_broom");
  }
  m.removeDragObject();
}

// --- picks and tap-actions ---

bool Step2_Haybell::pick(const std::string& copy, const std::string& home, bool hideHome) {
  return m.attachDragObject(m.shared(copy), m.shared(home), hideHome);
}

// Finds what the tapped name means at this moment. Characters and special areas need the matching
// key, and mostly the matching hand label as well, so a tap out of turn falls through without
// effect.
void Step2_Haybell::pickTap() {
  if (m.busy) return;
  const std::string name = m.str;
  const std::string& key = m.nextAction;
  const std::string hand = handLabel();
  const bool childOpen = m.canAct(Asker::Child);
  // These props can be carried at any time. A useless pick does no harm to the script: actProp
  // points nowhere unless the prop fits the key, and wrongDrop sends it back.
  for (const char* free : kFreePicks)
    if (name == free) {
      if (pick("D" + name, name)) actProp();
      return;
    }
  if (name == "apple" || name == "grass") {
    auto* c = m.clip(name);
    if (!c || c->currentFrame() != 1) return;
    // The home clip stays in view, as hideHome is false; moving it to frame 2 marks the piece as
    // taken and blocks a second pick until the copy has flown back.
    if (pick("D" + name, name, false)) {
      c->gotoAndStop(2);
      actProp();
    }
    return;
  }
  // The position flags are cleared after the pick has succeeded, so a refused pick leaves the
  // child where she was. actProp comes last because it looks at what is carried.
  const auto pickChild = [this](const char* home, bool hideHome) {
    if (!pick("Dbaby1", home, hideHome)) return false;
    clearChildPositions();
    actProp();
    return true;
  };
  if (name == "baby0") {
    if (key == "cow_h" && hand == "tovi0" && pickChild("tractor", false))
      if (auto* t = m.clip("tractor")) t->gotoAndStop(t->currentFrame() + 1);
  } else if (name == "baby2") {
    if ((key == "sheep_h" || key == "pig_h") && hand == "tovi2" && childOpen)
      pickChild("baby2", true);
  } else if (name == "baby3") {
    if (key == "swing_h" && hand == "tovi3") pickChild("baby3", true);
  } else if (name == "baby5") {
    if ((key == "house_h" || key == "pig_h") && hand == "tovi5" && childOpen)
      pickChild("baby5", true);
  } else if (name == "baby9") {
    if ((key == "house_h" || key == "sheep_h") && hand == "tovi9" && childOpen)
      pickChild("baby9", true);
  } else if (name == "hitS") {
    if (key == "dGrass_h" && hand == "tovi1" && childOpen && pickChild("swing", false)) {
      m.to("swing", "blank");
      stopSound(SC::SOUND_SWING);
    }
  } else if (name == "uncle0") {
    if (!((key == "cow_u" && hand == "uncle0") || (key == "uncle3_u" && hand == "uncle09"))) return;
    auto* tractor = m.clip("tractor");
    // The label is copied before the tractor moves, so the two tests below look at the old pose
    // and at most one can hold: uncle0 leads to frame 4, uncle to frame 3.
    const std::string at = tractor ? tractor->currentLabel() : std::string();
    if (!pick("Duncle", "tractor", false)) return;
    if (at == "uncle0") m.to("tractor", 4);
    if (at == "uncle") m.to("tractor", 3);
    posU2 = posU3 = false;
    actProp();
  } else if (name == "uncle2") {
    if (key == "tractor_u" && hand == "uncle2" && pick("Duncle", "uncle2")) {
      posU2 = false;
      actProp();
    }
  } else if (name == "bucket_tap") {
    auto* b = m.clip("bucket_tap");
    if (!b || b->currentFrame() != 2) return;
    const bool uncleKey = (key == "filledB_u" || key == "filledB1_u") && m.canAct(Asker::Uncle);
    if ((uncleKey || (key == "filledB_h" && childOpen)) && pick("Dbucket", "bucket_tap")) {
      // Must come before actProp, whose filledB_h branch reads the copy's frame and opens baby5
      // for the drop when it is 2.
      m.to("Dbucket", 2);
      actProp();
    }
  } else if (name == "tap") {
    tapRule();
  } else if (name == "hitTractor") {
    if (m.dragObject || !shows("tractor", "uncle0") || hand != "tractor") return;
    m.tappable("hitTractor", false);
    m.to("tractor", "go_back");
    playEffects("tractorS");
    m.to("hand", 1);
    m.closeBubble(Asker::Uncle);
    m.waits(Asker::Uncle);
    m.updateScoreBar(machinery::kPoints);
    m.nextAction = "shovel_h";
  } else if (name == "hitDoor2") {
    // Needs an empty hand, the open_door key and a child who can act. Both bubbles are closed and
    // both characters wait while the doors open; isCan15 then times what follows.
    if (m.dragObject || key != "open_door" || !childOpen) return;
    m.tappable("hitDoor2", false);
    m.updateScoreBar(machinery::kPoints);
    m.to("hand", 1);
    m.closeBubble(Asker::Child);
    m.closeBubble(Asker::Uncle);
    m.bothWait();
    m.stopMoodSounds();
    m.to("baby4", "look_down");
    m.to("door1", 2);
    m.to("door2", 2);
    playEffects("doorO");
    m.to("nest_d", "run_no_egg");
    isCan15.start();
  }
}

// What a pick arms: the pointing hand and the drop area.
void Step2_Haybell::actProp() {
  const std::string& key = m.nextAction;
  const auto point = [this](const char* hand, const char* hit) {
    m.to("hand", hand);
    if (hit) m.tappable(hit);
  };
  if (carryingChild() || carryingUncle()) {
    m.stopMoodSounds();
    m.closeBubble(carryingChild() ? Asker::Child : Asker::Uncle);
  }
  if (carryingChild()) {
    struct Arm {
      const char* key;
      const char* hand;
      const char* hit;
    };
    // These rows pair each key with the same area as kMoves in checkBabyAct. Change both tables
    // together: an area opened here but tested under another name there would leave the child with
    // no place to land.
    static constexpr Arm kArms[] = {
        {"cow_h", "tovi3", "hitTovi3"},    {"swing_h", "drop_tovi1", "hitTovi1"},
        {"dGrass_h", "tovi2", "hitTovi2"}, {"sheep_h", "tovi5", "hitTovi5"},
        {"pig_h", "tovi9", "hitTovi9"},    {"house_h", "tovi4", "hitTovi4"}};
    for (const Arm& arm : kArms)
      if (key == arm.key) point(arm.hand, arm.hit);
    return;
  }
  if (carryingUncle()) {
    if (key == "cow_u") point("drop_uncle2", "hitUncle2");
    if (key == "tractor_u") point("drop_uncle0", "hitUncle0");
    if (key == "uncle3_u") point("drop_uncle3", "hitUncle3");
    return;
  }
  const bool childOpen = m.canAct(Asker::Child);
  const bool uncleOpen = m.canAct(Asker::Uncle);
  if (carrying("Dbroom") && key == "broom_u" && uncleOpen) {
    m.to("hand", 1);
  } else if (carrying("Dbucket")) {
    const int frame = copyFrame();
    if ((key == "bucket_h" || key == "bucket1_h") && childOpen) point("tap_bucket", "hitTapB");
    if (key == "bucket_u" && uncleOpen) point("tap_bucket", "hitTapB");
    if (frame == 2 && key == "filledB_h" && childOpen) {
      m.to("hand", 1);
      m.tappable("baby5");
    }
    if (key == "filledB1_u" && uncleOpen) {
      m.to("hand", 1);
      m.to("Dbucket", 2);
    }
  } else if (carrying("Dshovel") && key == "shovel_h" && childOpen) {
    m.to("hand", 1);
  } else if (carrying("Dgrass") && key == "grass_h" && childOpen) {
    m.to("hand", 1);
    m.tappable("grass", false);
  }
}

// The tap opens for a bucket under it and closes once the water has run.
void Step2_Haybell::tapRule() {
  // Works the tap in two presses with an empty hand. For the uncle, tapO1_u on frame 1 starts the
  // water and sets tapC1_u; the press that closes it leads to filledB_u. Each press scores.
  if (m.dragObject || !(m.canAct(Asker::Uncle) || m.canAct(Asker::Child))) return;
  auto* tap = m.clip("tap");
  if (!tap) return;
  // Copied, unlike in the other handlers, so that the comparisons after both() and after
  // nextAction is rewritten still see the key that was tapped.
  const std::string key = m.nextAction;
  const auto both = [this] {
    m.responseTimeH = 0;
    m.responseTimeU = 0;
    m.to("hand", 1);
    m.closeBubble(Asker::Child);
    m.closeBubble(Asker::Uncle);
    m.bothWait();
    m.stopMoodSounds();
    m.updateScoreBar(machinery::kPoints);
  };
  if (tap->currentFrame() == 1 && (key == "tapO1_u" || key == "tapO_h" || key == "tapO1_h")) {
    tap->gotoAndStop(2);
    playEffects("tapOn");
    m.show("bucket_tap", false);
    both();
    if (key == "tapO1_u") {
      m.to("uncle2", "normal");
      m.nextAction = "tapC1_u";
    } else if (key == "tapO_h") {
      m.to("baby3", "normal");
      m.nextAction = "tapC_h";
    } else {
      m.to("baby5", "normal");
      m.nextAction = "tapC1_h";
    }
    return;
  }
  auto* water = m.clip("tap.w1");
  // The closing press counts once the water clip has reached its label "end"; an earlier press
  // does nothing, and the bucket cannot be taken half full.
  if (tap->currentFrame() == 2 && water && water->currentLabel() == "end" &&
      (key == "tapC1_u" || key == "tapC_h" || key == "tapC1_h")) {
    tap->gotoAndStop(1);
    stopSound(SC::SOUND_TAPW);
    m.to("bucket_tap", 2);
    m.show("bucket_tap");
    m.tappable("bucket_tap");
    both();
    if (key == "tapC1_u") {
      m.to("uncle2", "normal");
      m.ask(Asker::Uncle, "filledB_u");
    } else if (key == "tapC_h") {
      m.to("baby3", "normal");
      // No request is asked in this case; the flag records that the child's bucket is filled, and
      // the script has to pick it up from there.
      tapDone = true;
    } else {
      m.to("baby5", "normal");
      m.ask(Asker::Child, "filledB_h");
    }
  }
}

}  // namespace haybell
