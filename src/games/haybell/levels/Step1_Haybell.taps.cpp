// Level 1's taps: the buttons, the drops that answer the uncle and the
// child, the picks and tap-actions by name, and the fly-back of a wrong drop.

#include <string>

#include "engine/display/DisplayObject.h"
#include "games/haybell/Haybell.h"
#include "games/haybell/levels/Step1_Haybell.h"

namespace haybell {

namespace {

using machinery::Asker;
using SC = SoundController_Haybell;

using machinery::stopSound;

// The objects that are picked whatever the live key.
constexpr const char* kFreePicks[] = {"milk",  "comb",  "shoe",   "magazine", "dress", "knife",
                                      "omlet", "glass", "bottle", "cup",      "hat"};

// A tap here becomes a button press, an answer to the live request in m.nextAction, a wrong drop
// or a new pick. A pick attaches a "D" copy of the object; the next tap tries that copy on the
// uncle, on the child's next place and on the child herself. A matching drop closes the request,
// changes the clips and usually moves the key on. A missed object flies home, and onMotionFinish
// puts its source clip back as it was. The four copies named here are characters: a missed drop
// leaves them in the hand, with no flight.
bool isCarriedCharacter(const std::string& copy) {
  return copy == "Dbaby1" || copy == "Dbaby2" || copy == "Dbaby5" || copy == "Duncle1";
}

}  // namespace

// The stages run in a fixed order, and m.dragObject is tested again at each one because a drop may
// have ended the carrying. A wrong drop keeps its copy until the flight ends in onMotionFinish, so
// the same tap does not also pick something.
void Step1_Haybell::onDown(engine::MouseEvent& e) {
  if (m.buttonTap(e)) return;
  const std::string& name = m.str;
  if (name == "btnGo") {
    goTap();
    return;
  }
  if (m.tapRefused()) return;
  if (m.dragObject) dropTests();
  if (m.dragObject && m.targetObject && !isCarriedCharacter(m.dragObject->name())) wrongDrop();
  if (!m.dragObject && m.canPick) pickTap();
}

void Step1_Haybell::goTap() {
  auto* go = m.clip("btnGo");
  // Frame 6 is the button's waiting frame. Playing on from 7 leaves it, so a second tap straight
  // after is ignored. Clearing posH4 also closes the dress, shoe and hat drops in onBabyClick.
  if (!go || go->currentFrame() != 6 || m.endGame) return;
  posH4 = false;
  playEffects("click");
  stopSound(SC::SOUND_CRIB);
  go->gotoAndPlay(7);
  gotoAndPlay(2);
  m.to("hand", 1);
}

// --- drops ---

void Step1_Haybell::dropTests() {
  // The first test that accepts the copy ends the search. A carried child is tried on her places
  // before the drop on the child's clip is considered.
  if (uncleDrops()) return;
  if (carryingChild() && checkBabyAct()) return;
  onBabyClick();
}

// Returns true when the drop was taken. key is a reference to m.nextAction and changes with it, so
// a branch that sets a new key must return at once, as these do.
bool Step1_Haybell::uncleDrops() {
  const std::string copy = m.dragObject->name();
  const std::string& key = m.nextAction;
  if (posU1 && m.pointerOver("uncle1")) {
    const bool atCanAct = m.canAct(Asker::Uncle);
    if (copy == "Dmagazine" && key == "magazine_u" && atCanAct) {
      m.stopMoodSounds();
      m.answered(Asker::Uncle);
      m.to("uncle1", "magazine");
      showRandomHint1();
      return true;
    }
    if (copy == "Dcup" && key == "cup_u" && atCanAct) {
      m.stopMoodSounds();
      m.answered(Asker::Uncle);
      m.to("uncle1", "coffee");
      m.nextAction = "milk_h";
      return true;
    }
    // The omelette and the glass ask for the uncle's bubble to be open on their own key, instead
    // of comparing the live key and calling canAct as the magazine and the cup do.
    if (copy == "Domlet" && m.bubbleOpenOn(Asker::Uncle, "omlet_u")) {
      m.stopMoodSounds();
      m.answered(Asker::Uncle);
      m.bothWait();
      m.to("uncle1", "omlet");
      return true;
    }
    if (copy == "Dglass" && m.bubbleOpenOn(Asker::Uncle, "glass_u")) {
      m.stopMoodSounds();
      m.answered(Asker::Uncle);
      m.bothWait();
      m.to("uncle1", "water");
      m.to("baby3", "normal");
      playEffects("drink");
      return true;
    }
  }
  // The knife is dropped on the apple's hit area and not on the uncle, so this test stands outside
  // the pointerOver("uncle1") block. Plate frame 5 is none of the frames pickTap accepts, so the
  // plate gives nothing until it is moved to another one.
  if (copy == "Dknife" && key == "knife_u" && posU1 && m.canAct(Asker::Uncle) &&
      m.pointerOver("hitApple")) {
    m.stopMoodSounds();
    m.answered(Asker::Uncle);
    m.tappable("hitApple", false);
    m.to("uncle1", "normal_omlet");
    m.to("baby3", "normal");
    m.to("plate", 5);
    m.nextAction = "apple1_h";
    return true;
  }
  // posU1 is already false here, since pickTap clears it when the uncle is lifted. Requiring it,
  // as the tests above do, would make this drop impossible.
  if (copy == "Duncle1" && key == "uncle_u" && m.pointerOver("hitUncle2")) {
    m.answered(Asker::Uncle);
    m.bothWait();
    m.tappable("hitUncle2", false);
    m.show("uncle2");
    if (auto* leaving = m.clip("uncle2")) leaving->gotoAndPlay(2);
    playEffects("appear");
    m.to("baby3", "normal");
    m.nextAction = "tovi1_h";
    return true;
  }
  return false;
}

// A place is accepted when key, copy and hit area all agree. "Dbaby2" serves two trips, so the key
// tells them apart: uncle_h leads to hitTovi3, tovi1_h to hitTovi4. The position flag set on
// arrival restores what pickChild cleared; the tractor sets none, because she is then shown by the
// tractor's own label.
bool Step1_Haybell::checkBabyAct() {
  const std::string copy = m.dragObject->name();
  const std::string& key = m.nextAction;
  if (key == "crib_h" && copy == "Dbaby1" && m.pointerOver("hitTovi2")) {
    m.answered(Asker::Child);
    m.tappable("hitTovi2", false);
    m.show("baby2");
    m.tappable("baby2");
    m.to("baby2", "keep_doll");
    m.show("crib", false);
    posH2 = true;
    m.nextAction = "crib1_h";
    return true;
  }
  if (key == "uncle_h" && copy == "Dbaby2" && m.pointerOver("hitTovi3")) {
    m.answered(Asker::Child);
    m.tappable("hitTovi3", false);
    m.show("baby3");
    m.tappable("baby3");
    m.to("baby3", "normal");
    m.to("crib", 4);
    stopSound(SC::SOUND_CRIB);
    posH3 = true;
    m.to("uncle1", "normal_omlet");
    m.ask(Asker::Uncle, "knife_u");
    return true;
  }
  if (key == "tovi1_h" && copy == "Dbaby2" && m.pointerOver("hitTovi4")) {
    m.answered(Asker::Child);
    m.tappable("hitTovi4", false);
    m.show("baby4");
    m.tappable("baby4");
    m.to("baby4", "normal");
    posH4 = true;
    m.ask(Asker::Child, "dress_h");
    return true;
  }
  if (key == "tractor_h" && copy == "Dbaby5" && m.pointerOver("hitTovi5")) {
    m.answered(Asker::Child);
    m.tappable("hitTovi5", false);
    m.to("tractor", "uncle_tovi");
    // The uncle's bubble opens on his request; he waits all the same.
    m.nextAction = "tractor_u";
    m.changeExp = false;
    m.showBubbleU = true;
    m.bubbleCntU = 0;
    return true;
  }
  return false;
}

// Accepts an object dropped on the current child when both her position flag and the live key fit.
// key is a copy here, so it keeps the old request while a branch changes m.nextAction.
bool Step1_Haybell::onBabyClick() {
  const std::string copy = m.dragObject->name();
  const std::string key = m.nextAction;
  engine::MovieClip* child = currentChild();
  if (!child || !m.pointerOver(child->name()) || !m.canAct(Asker::Child)) return false;
  const auto answer = [this](const char* label) {
    m.stopMoodSounds();
    m.answered(Asker::Child);
    if (auto* c = currentChild()) c->gotoAndStop(label);
  };
  if (posH1 && copy == "Ddoll" && key == "doll_h") {
    answer("normal_doll");
    showRandomHint1();
  } else if (posH1 && copy == "Dcomb" && key == "comb_h") {
    answer("comb_loop");
  } else if (posH1 && copy == "Dmilk" && key == "milk_h") {
    answer("milk");
    // She feeds the doll while the uncle already asks for his food, so the two run side by side.
    playEffects("dollMilk");
    m.to("uncle1", "normal");
    m.ask(Asker::Uncle, "omlet_u");
  } else if (posH3 && copy == "Dslice" && (key == "apple1_h" || key == "apple2_h")) {
    answer("apple");
  } else if (posH3 && copy == "Dbottle" && key == "bottle_h") {
    answer("milk");
    playEffects("drink");
  } else if (posH4 && copy == "Ddress" && key == "dress_h") {
    answer("normal_dress");
    m.ask(Asker::Child, "shoe_h");
  } else if (posH4 && copy == "Dshoe" && key == "shoe_h") {
    answer("shoe");
    m.nextAction = "hat_h";
  } else if (posH4 && copy == "Dhat" && key == "hat_h") {
    answer("hat");
    m.busy = true;
    // Her waiting flag stays cleared: the ladder runs on her dressing labels.
    m.isWaitingH = false;
    m.responseTimeH = 0;
    m.nextAction = "tractor_h";
  } else {
    return false;
  }
  return true;
}

// Starts the flight home; the copy stays attached until onMotionFinish. For a live knife request
// it first takes back the hint and the hit area that pickTap had switched on.
void Step1_Haybell::wrongDrop() {
  const std::string copy = m.dragObject->name();
  if (copy == "Dknife" && m.nextAction == "knife_u" && m.canAct(Asker::Uncle)) {
    m.to("hand", 1);
    m.tappable("hitApple", false);
  }
  engine::Point home = m.homeOf(*m.targetObject);
  // The doll comes out of the crib, which stays visible, so it flies to a fixed point instead of
  // to the home of its source clip.
  if (copy == "Ddoll" && m.nextAction == "doll_h" && m.canAct(Asker::Child)) home = {704, 400};
  m.setTweenValue(home);
}

void Step1_Haybell::onMotionFinish() {
  if (!m.dragObject || !m.targetObject) return;
  const std::string copy = m.dragObject->name();
  auto* plate = m.clip("plate");
  // Compared before the home is restored and the copy removed. A missing plate gives false here,
  // because the target is known to be set, so the plate reads further down are not reached.
  const bool homeIsPlate = m.targetObject.get() == plate;
  m.restoreHome();
  const std::string& key = m.nextAction;
  if (copy == "Ddoll" && key == "doll_h" && m.canAct(Asker::Child)) {
    // pickTap gives the doll only while the hand shows "pick_doll", and it set the crib to frame
    // 2. Both are put back, or she could not be handed the doll on a second try.
    m.to("hand", "pick_doll");
    m.to("crib", 1);
  }
  // Puts the slice back by undoing the frame step of the pick: a slice taken at frame 2 left the
  // plate at 3, and this returns it to 2.
  if (copy == "Dslice" && homeIsPlate && (key == "apple1_h" || key == "apple2_h") &&
      m.canAct(Asker::Child) && (plate->currentFrame() == 3 || plate->currentFrame() == 4))
    plate->gotoAndStop(plate->currentFrame() - 1);
  m.removeDragObject();
}

// --- picks and tap-actions ---

void Step1_Haybell::pickTap() {
  const std::string name = m.str;
  const std::string& key = m.nextAction;
  for (const char* free : kFreePicks) {
    if (name != free) continue;
    // Free objects can be lifted under any key, but the apple becomes a target only if the knife
    // was really attached and the uncle is waiting for it.
    if (m.attachDragObject(m.shared("D" + name), m.shared(name)) && name == "knife" &&
        key == "knife_u" && m.canAct(Asker::Uncle)) {
      m.to("hand", "drop_knife");
      m.tappable("hitApple");
    }
    return;
  }
  const auto hand = [this]() {
    auto* h = m.clip("hand");
    return h ? h->currentLabel() : std::string();
  };
  if (name == "plate") {
    auto* plate = m.clip("plate");
    if (!plate) return;
    const int frame = plate->currentFrame();
    // Frames 2 and 3 still have a slice to give, and each pick moves the plate one frame on. Its
    // own clip stays visible meanwhile. At frame 1 the plate itself is carried instead.
    if ((key == "apple1_h" || key == "apple2_h") && m.canAct(Asker::Child) &&
        (frame == 2 || frame == 3)) {
      if (m.attachDragObject(m.shared("Dslice"), m.shared("plate"), false))
        plate->gotoAndStop(frame + 1);
    } else if (frame == 1) {
      m.attachDragObject(m.shared("Dplate"), m.shared("plate"));
    }
  } else if (name == "jug") {
    // The jug is not carried: one tap answers the request, hides the jug, sets the cup to frame 2
    // and moves the key to cup_u. The hand must already point at it.
    if (key != "jug_u" || !m.canAct(Asker::Uncle) || hand() != "jug") return;
    m.answered(Asker::Uncle);
    m.show("jug", false);
    m.tappable("jug", false);
    m.to("cup", 2);
    m.tappable("cup", false);
    m.to("uncle1", "normal");
    m.nextAction = "cup_u";
  } else if (name == "crib") {
    // The crib has two roles, told apart by key and hand label: it gives out the doll, or it is
    // tapped with the doll in it, which starts the clapping and its happy count.
    if (key == "doll_h" && hand() == "pick_doll" && m.canAct(Asker::Child)) {
      m.to("hand", 1);
      if (m.attachDragObject(m.shared("Ddoll"), m.shared("crib"), false)) m.to("crib", 2);
    } else if (key == "crib1_h" && hand() == "crib" && m.canAct(Asker::Child)) {
      m.answered(Asker::Child);
      m.bothWait();
      m.to("crib", 3);
      m.to("baby2", "clap");
      playEffects("clap");
      playEffects("crib");
      m.isHappy = true;
      m.happyCnt = 0;
    }
  } else if (name == "baby1") {
    // baby1 passes false for hideHome, so its clip stays and goes to "blank"; the other three
    // places are hidden.
    if (key == "crib_h" && hand() == "tovi1" && m.canAct(Asker::Child))
      pickChild("Dbaby1", "baby1", "tovi2", "hitTovi2", false);
  } else if (name == "baby2") {
    if (key == "uncle_h" && hand() == "pick_baby2" && m.canAct(Asker::Child))
      pickChild("Dbaby2", "baby2", "tovi3", "hitTovi3", true);
  } else if (name == "baby3") {
    if (key == "tovi1_h" && m.canAct(Asker::Child))
      pickChild("Dbaby2", "baby3", "tovi4", "hitTovi4", true);
  } else if (name == "baby5") {
    if (key == "tractor_h" && m.canAct(Asker::Child))
      pickChild("Dbaby5", "baby5", "tovi5", "hitTovi5", true);
  } else if (name == "uncle1") {
    if (key != "uncle_u" || !m.canAct(Asker::Uncle)) return;
    if (!m.attachDragObject(m.shared("Duncle1"), m.shared("uncle1"))) return;
    m.stopMoodSounds();
    // From here currentUncle returns null, and carryingUncle recognises him by the copy's name
    // until he is dropped on hitUncle2.
    posU1 = false;
    m.closeBubble(Asker::Uncle);
    m.to("hand", "drop_uncle");
    m.tappable("hitUncle2");
  } else if (name == "hitTractor") {
    if (key != "tractor_u" || !m.canAct(Asker::Uncle) || hand() != "tractor_u") return;
    m.answered(Asker::Uncle);
    isCan8.start();
    m.busy = true;
    gameDone = true;
  }
}

void Step1_Haybell::pickChild(const char* copy, const std::string& home, const char* hand,
                              const char* hit, bool hideHome) {
  // A failed attach leaves everything untouched. The flags are cleared after it, so there is no
  // current child while she is carried; checkBabyAct sets the new one on arrival.
  if (!m.attachDragObject(m.shared(copy), m.shared(home), hideHome)) return;
  if (!hideHome) m.to(home, "blank");
  m.stopMoodSounds();
  clearPositions();
  m.closeBubble(Asker::Child);
  m.to("hand", hand);
  m.tappable(hit);
}

}  // namespace haybell
