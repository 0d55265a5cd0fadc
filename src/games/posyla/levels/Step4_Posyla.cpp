/*
 * Runs one level as a story driven by two speech bubbles. onEnter is the per-tick heart: it counts
 * down the clock, draws the next order when one is due, moves the hand cursor, lets impatience
 * grow and reveals delayed bubbles. onDown turns a tap into a drop attempt, an answer to a bubble
 * or a pick. Nearly every step is gated by which key a bubble shows at its "end" label, so a step
 * must hide the old bubble before showing the next. The carried copy, its home and the current
 * child and dad rigs are shared by all of these paths.
 */
#include "games/posyla/levels/Step4_Posyla.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/runtime/Runtime.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/HintBubble.h"
#include "games/common/levels/Impatience.h"
#include "games/common/levels/SceneLookup.h"
#include "games/posyla/Posyla.h"
#include "games/posyla/levels/machinery/LevelUpPanel.h"

namespace posyla {

using SC = SoundController_Posyla;

namespace {

constexpr int kTicksPerSecond = 25;
// Level length in seconds, which init copies into levelTime.
constexpr int kClock = 180;
constexpr int kBubbleDelay = 5;
// Ticks between two steps of impatience; at 25 ticks a second, 60 ticks are 2.4 seconds.
constexpr int kLadderStep = 60;
constexpr common::levels::BarWindow kBar{20, 4};
// Ticks for which "tabletovi" must stay at "happy" before the win panel opens, about 3.2 seconds
// at 25 ticks a second.
constexpr int kEndDelay = 80;
constexpr int kBonusPerSecond = 10;
// The x at which a drag copy rests when it is not carried.
constexpr double kParked = -700;
// The x given to a rig that has been picked up, so that its bounds no longer lie where it stood
// and pointerIn stops matching there.
constexpr double kAway = -1000;

// Pairs a cue name with its sound id. playEffects searches the table from the top, and a name that
// is not in it plays nothing.
struct CueId {
  std::string_view cue;
  int id;
};
constexpr CueId kCues[] = {
    {"cry", SC::SOUND_CRY},
    {"boycry", SC::SOUND_BOYCRY},
    {"watch", SC::SOUND_WATCH},
    {"momthanks", SC::SOUND_MOMTHANKS},
    {"laugh", SC::SOUND_LAUGH},
    {"boylaugh", SC::SOUND_BOYLAUGH},
    {"tense", SC::SOUND_TENSED},
    {"mobile", SC::SOUND_MOBILE},
    {"sayok", SC::SOUND_OK},
    {"shoot", SC::SOUND_SHOOT},
    {"sobbing", SC::SOUND_SOB},
    {"toviwish", SC::SOUND_TOVIWISH},
    {"drop", SC::SOUND_DROP},
    {"dadwish", SC::SOUND_DADWISH},
    {"talk", SC::SOUND_TOVITALK},
    {"nillotalk", SC::SOUND_NILLOTALK},
    {"blast", SC::SOUND_BLAST},
    {"momlaugh", SC::SOUND_MOMLAUGH},
    {"grannythanks", SC::SOUND_GRANNYTHANKS},
    {"grannylaugh", SC::SOUND_GRANNYLAUGH},
    {"appear", SC::SOUND_APPEAR},
    {"dadlaugh", SC::SOUND_DADLAUGH},
};

constexpr std::array<const char*, 9> kBlankAtStart = {"tabletovi",   "doordad",    "tabledad",
                                                      "standmom",    "tablemom",   "tablegranny",
                                                      "standgranny", "lightpatch", "outdad"};
// Drop areas that start with taps off. pickCharacter turns on the one for the character being
// carried, and the matching branch of dropTest turns it off again. "hitgift" also marks the point
// to which a missed gift flies back.
constexpr std::array<const char*, 10> kSpots = {
    "placedoortovi",  "placedoordad",  "placestandgranny", "placetablegranny", "placetablemom",
    "placetabletovi", "placetabledad", "placebeddad",      "placebedtovi",     "hitgift"};

bool has(const std::string& label, std::string_view part) {
  return label.find(part) != std::string::npos;
}

// Unlike playEffects, this does not look at the clock or the level-up flag, so a sound can still
// be stopped after the level has ended.
void stopSound(int id) {
  if (Posyla::soundController) Posyla::soundController->stopSound(id);
}

}  // namespace

Step4_Posyla::Step4_Posyla() = default;

// --- scene ---

engine::DisplayObject* Step4_Posyla::find(std::string_view path) const {
  // Paths are relative to this level, with dots for nested children, as in "tabletovi.tovihit".
  // The helpers below do nothing when the path finds no object of the kind they need.
  return common::levels::findPath(*this, path);
}
engine::MovieClip* Step4_Posyla::clip(std::string_view path) const {
  return common::levels::clipAt(*this, path);
}
engine::TextField* Step4_Posyla::text(std::string_view path) const {
  return common::levels::textAt(*this, path);
}
void Step4_Posyla::to(std::string_view path, const std::string& label) const {
  if (auto* c = clip(path)) c->gotoAndStop(label);
}
void Step4_Posyla::toFrame(std::string_view path, int frame) const {
  if (auto* c = clip(path)) c->gotoAndStop(frame);
}
void Step4_Posyla::show(std::string_view path, bool visible) const {
  if (auto* o = find(path)) o->setVisible(visible);
}
void Step4_Posyla::tappable(std::string_view path, bool on) const {
  common::levels::takesTaps(find(path), on);
}
void Step4_Posyla::placeBubble(const char* bubble, double x, double y, bool mirror) const {
  if (auto* b = find(bubble)) {
    b->setX(x);
    b->setY(y);
    // The flip is relative to the current scale, so a second mirrored call on the same bubble
    // restores its earlier direction. The way a bubble faces therefore depends on the calls made
    // before, and adding or dropping one turns the later ones round.
    if (mirror) b->setScaleX(-b->scaleX());
  }
}
Posyla* Step4_Posyla::game() const {
  // The level sits in a container whose parent is the game, hence the two steps up. The result is
  // null while either link is absent, and callers check for that.
  auto* container = parent();
  return container ? dynamic_cast<Posyla*>(container->parent()) : nullptr;
}

// A bubble counts as open only once its clip has reached "end", so a key that is still animating
// in cannot be answered. The key itself is the label of the inner clip, for example "ohint.hint"
// at "h_ballon". Pass false for mustBeVisible when the bubble was hidden by pickCharacter: its
// labels stay put, and the demand still has to be recognised at the drop.
bool Step4_Posyla::open(const char* bubble, std::string_view key, bool mustBeVisible) const {
  auto* b = clip(bubble);
  if (!b || b->currentLabel() != "end" || (mustBeVisible && !b->visible())) return false;
  auto* inner = clip(std::string(bubble) + ".hint");
  return inner && inner->currentLabel() == key;
}

bool Step4_Posyla::copyOver(std::string_view target) const {
  const engine::DisplayObject* area = find(target);
  // Both boxes are measured in this level's coordinates, since the target may be nested in a rig.
  // Any overlap of the boxes is enough; the pointer's position plays no part.
  return dragObject && area && dragObject->getBounds(this).intersects(area->getBounds(this));
}

// Tests the pointer against the bounding box, edges included. It tells apart rigs whose hit areas
// share a name: "mhit", for instance, is looked for in "sleepmom", "standmom" and "tablemom".
bool Step4_Posyla::pointerIn(std::string_view path) const {
  const engine::DisplayObject* area = find(path);
  if (!area) return false;
  const engine::Point p = common::levels::pointerIn(*this);
  const engine::Rectangle b = area->getBounds(this);
  return p.x >= b.left() && p.x <= b.right() && p.y >= b.top() && p.y <= b.bottom();
}

bool Step4_Posyla::carrying(std::string_view copy) const {
  return dragObject && dragObject->name() == copy;
}

bool Step4_Posyla::at(const char* rig, std::string_view label) const {
  auto* c = clip(rig);
  return c && c->currentLabel() == label;
}

void Step4_Posyla::raise(engine::DisplayObject* o) {
  // setChildIndex is valid only for a direct child, so nested or null objects are left alone.
  if (o && o->parent() == this) setChildIndex(o, numChildren() - 1);
}

// --- set-up ---

void Step4_Posyla::init() {
  Step_Posyla::init();
  levelTime = kClock;
  if (auto* t = text("txtTime")) t->setText(formatClock(levelTime));
  if (auto* t = text("scoreText")) t->setText(std::to_string(gameScore));
  // onEnter returns at once while this flag is set, so it must be cleared here for the level to
  // run.
  Posyla::levelup = false;
  Posyla::babyHappy = false;
  setInitState();
  orderTime = 30;
}

void Step4_Posyla::setInitState() {
  initTweens([this] { onMotionFinish(); });
  for (const char* rig : kBlankAtStart) to(rig, "blank");
  for (const char* spot : kSpots) tappable(spot, false);
  show("wishtext", false);
  // currentBaby and currentDad name the rigs that impatience acts on. They move on with the story,
  // from "tovi" to "tabletovi" and from "dad" to "doordad" and then "tabledad", and must be
  // switched whenever a character changes place.
  currentBaby = clip("tovi");
  responseTime = 0;
  currentDad = clip("dad");
  dadresponseTime = 0;
  to("nillo", "sleep");
  to("tovi", "Expnormalgun");
  // Two pools of demands. getOrder empties the first before it touches the second, so both table
  // orders come before the two trophy orders, while the order within a pool is random.
  orderArray = {"h_mtable", "h_table"};
  orderArray1 = {"h_mtroffy", "h_gtroffy"};
  show("hint", false);
  show("ohint", false);
  dadAsk = true;
  showOHint("h_ballon");
  // The first demand is already on show when the level starts: the bubble
  // goes straight to its "end", whose action points the hand at the balloon.
  if (auto* b = clip("ohint")) b->gotoAndStop("end");
  to("lightpatch", "pinklight");
  toFrame("wish", 2);
  toFrame("tablelight", 2);
  toFrame("lampbutton", 2);
}

// --- the tick ---

void Step4_Posyla::onEnter(engine::Event&) {
  if (Posyla::levelup || Posyla::Paused) return;
  toFrame("btnPause", 1);
  show("bighand");
  if (auto* t = text("scoreText")) t->setText(std::to_string(gameScore));
  // The wait for the next order runs only while no order is in hand. With orderTime at 15, fifteen
  // ticks bring it to 0 and the sixteenth draws. The value -1 then marks the draw as done, so it
  // cannot repeat on later ticks.
  if (!busy) {
    if (orderTime > 0) {
      --orderTime;
    } else if (orderTime == 0) {
      orderTime = -1;
      getOrder();
    }
  }
  const Tick tick = LevelClock::tick(kTicksPerSecond);
  if (tick == Tick::SecondDown || tick == Tick::RanOut)
    if (auto* t = text("txtTime")) t->setText(formatClock(levelTime));
  if (tick == Tick::RanOut) {
    if (Posyla::soundController) Posyla::soundController->stopAllSoundEffects();
    // If time runs out after the child has become happy, the level still counts as won, without
    // waiting for the end delay.
    if (at("tabletovi", "happy")) {
      engine::Runtime::current().pointer().setCursorVisible(true);
      ShowLevelUp();
    } else {
      Posyla::levelup = true;
      gameOver(1);
      return;
    }
  }
  barTick(kBar, clip("gameBar"));
  engine::Runtime::current().pointer().setCursorVisible(false);
  if (auto* cursor = dynamic_cast<engine::InteractiveObject*>(find("bighand"))) {
    const engine::Point p = common::levels::pointerIn(*this);
    cursor->setX(p.x);
    cursor->setY(p.y);
    raise(cursor);
    // The hand lies under the pointer and on top of everything, so if it or its children took the
    // mouse it would be the target of each tap and the objects beneath would get none.
    cursor->setMouseEnabled(false);
    if (auto* holder = cursor->asContainer()) holder->setMouseChildren(false);
  }
  if (at("tabletovi", "happy")) {
    // From here on attachDragObject is no longer reached and the pause button is ignored, so
    // nothing can disturb the ending.
    isClickable = true;
    show("hint", false);
    toFrame("gameBar", common::levels::kBarFull);
    // Something still carried when the story ends is put away without a flight: its home steps
    // back one frame, such as 2 to 1, but not below 1. Clearing dragObject keeps this from running
    // again on the next tick.
    if (dragObject && targetObject) {
      if (auto* home = targetObject->asMovieClip())
        home->gotoAndStop(std::max(home->currentFrame() - 1, 1));
      dragObject->setVisible(false);
      removeDragObject();
    }
    if (++timeCounter1 >= kEndDelay) {
      show("bighand", false);
      engine::Runtime::current().pointer().setCursorVisible(true);
      ShowLevelUp();
    }
  }
  babyReaction();
  if (dadHintCalled) dadReaction();
  auto* cursor = find("bighand");
  // The hand was shown at the top of this tick, so while something is carried it is hidden again
  // here. The sound and pause buttons stop taking taps for the same time, so that a drop over them
  // does not press them.
  const bool carried = dragObject && cursor && cursor->visible();
  if (carried) cursor->setVisible(false);
  for (const char* toggle : {"soundBn", "soundBnEffects"})
    common::levels::takesTapsWithin(find(toggle), !carried);
  tappable("btnPause", !carried || isClickable);
  // Repeated on each tick of the carry, after babyReaction, so a cue that started earlier in the
  // tick is cut as well.
  if (carrying("Dbaby"))
    for (int id : {SC::SOUND_CRY, SC::SOUND_WATCH, SC::SOUND_SOB, SC::SOUND_TENSED, SC::SOUND_CLAP,
                   SC::SOUND_LAUGH})
      stopSound(id);
  // Only "hint" is delayed; "ohint" opens at once in showOHint. The count starts in the tick that
  // finds the flag set and opens the bubble on the fifth. A further showHint during the wait
  // changes the key but does not restart the count.
  if (hintBubble && ++hintCount >= kBubbleDelay) {
    hintCount = 0;
    hintBubble = false;
    if (auto* b = clip("hint")) {
      b->setVisible(true);
      b->gotoAndPlay(2);
    }
  }
}

// --- taps ---

void Step4_Posyla::onDown(engine::MouseEvent& e) {
  auto* tapped = dynamic_cast<engine::DisplayObject*>(e.target());
  str = tapped ? tapped->name() : std::string();
  if (str == "btnPause" && !isClickable) {
    show("bighand", false);
    toFrame("btnPause", 2);
    if (!Posyla::Paused && Posyla::startPause) {
      if (Posyla* doc = game()) doc->pauseGame();
      Posyla::Paused = true;
    }
  }
  if (str == "btnNext") {
    auto* panel = clip("levelUp");
    // The button works only once the panel has reached its last label. Mouse input is then
    // switched off, because a second tap would call gameOver again and raise the level number
    // twice.
    if (!panel || panel->currentLabel() != "endLevel") return;
    if (Posyla::soundController) Posyla::soundController->playSound(SC::SOUND_CLICK);
    setMouseEnabled(false);
    Posyla::isLevelUp = false;
    gameOver(0);
    return;
  }
  // While a missed copy is flying home, taps are dropped; otherwise the same copy could be tested
  // or sent back in mid-flight.
  if (flying()) return;
  if (dragObject) dropTest();
  // An accepted drop has already cleared dragObject, so reaching this with both pointers set means
  // a miss. Characters are carried with a null home, so on a miss they stay in the hand and the
  // player can try again.
  if (dragObject && targetObject) setTweenValue();
  // This comes after the drop test, so a copy may be dropped over text or a bubble even though
  // tapping those does nothing else.
  if (has(str, "instance") || str == "hint" || str == "funnestPlays" || str == "scoreText" ||
      str == "txtTime" || str == "gameBar")
    return;
  clickActivity(str);
  auto* cursor = find("bighand");
  // The hand stays hidden from a pick until the next free tick. That is why the tap that drops one
  // object cannot pick up another in the same call.
  if (!dragObject && cursor && cursor->visible() && !isClickable) attachDragObject();
}

// Shared ending of each accepted action. It hides the bubble, so callers must call it before they
// show a new one; the other way round, the new demand would vanish.
void Step4_Posyla::succeed(const char* bubble) {
  if (bubble) show(bubble, false);
  toFrame("hand", 1);
  removeDragObject();
  updateScoreBar(100);
}

// Handles demands answered by a tap alone. Three things must agree: the tapped name, the open key
// and the pointer being inside that particular rig. When a branch matches, succeed hides its
// bubble, so the same tap cannot answer it twice.
void Step4_Posyla::clickActivity(const std::string& strng) {
  if (dragObject) return;
  if (strng == "hitlight" && open("ohint", "h_lighton") && pointerIn("hitlight")) {
    succeed("ohint");
    tappable("hitlight", false);
    dadHintCalled = false;
    toFrame("wish", 1);
    toFrame("tablelight", 1);
    toFrame("lampbutton", 2);
    to("dad", "normal");
    to("sleepmom", "lookwall");
    playEffects("momlaugh");
    to("lightpatch", "blank");
  } else if (strng == "dhit" && open("ohint", "h_askburst") && pointerIn("dad.dhit")) {
    succeed("ohint");
    dadHintCalled = false;
    to("dad", "burstballon");
  } else if (strng == "tovihit" && open("hint", "h_askmp3") && pointerIn("tovi.tovihit")) {
    succeed("hint");
    toviHintCalled = false;
    to("tovi", "removemp3");
  } else if (strng == "mhit" && open("ohint", "h_momgetup") && pointerIn("sleepmom.mhit")) {
    succeed("ohint");
    to("sleepmom", "normalwakeup");
    dadAsk = true;
    placeBubble("ohint", 400, 154, true);
    showOHint("h_lighton");
  } else if (strng == "ceilballon" && open("hint", "h_cballon") && pointerIn("ceilballon")) {
    succeed("hint");
    toviHintCalled = false;
    to("tovi", "shootballon");
  }
}

// Swaps a standing character for its drag copy. If the copy is not found as a Sprite it returns
// before changing anything, so the rig stays on stage. `frame` selects the copy's look; "Ddaddy",
// for example, uses 1 when taken from "dad" and 3 from "doordad".
void Step4_Posyla::pickCharacter(const char* rig, const char* copy, int frame, const char* spot,
                                 bool hideBubble) {
  auto copyObject = std::dynamic_pointer_cast<engine::Sprite>(
      find(copy) ? find(copy)->shared_from_this() : nullptr);
  if (!copyObject) return;
  if (hideBubble) show(std::string_view(copy) == "Dbaby" ? "hint" : "ohint", false);
  to(rig, "blank");
  if (spot) tappable(spot, true);
  carry(copyObject, nullptr);
  if (auto* c = copyObject->asMovieClip()) c->gotoAndStop(frame);
  show("bighand", false);
  raise(copyObject.get());
  // Must follow carry, because SetHand looks at the carried copy to point at the drop place
  // instead of the pick.
  SetHand();
}

void Step4_Posyla::attachDragObject() {
  if (str == "tovihit" || str == "dhit" || str == "mhit" || str == "picknillo") {
    if (str == "mhit" && open("ohint", "h_asktovi") && pointerIn("sleepmom")) {
      pickCharacter("sleepmom", "Dmom", 1, "placedoortovi", true);
      if (auto* mom = find("sleepmom")) mom->setX(kAway);
    } else if (str == "mhit" && open("ohint", "h_mtable") && pointerIn("standmom")) {
      pickCharacter("standmom", "Dmom", 1, "placetablemom", true);
      if (auto* mom = find("standmom")) mom->setX(kAway);
    } else if (str == "mhit" && open("hint", "h_nillo") && pointerIn("tablemom")) {
      auto copy = std::dynamic_pointer_cast<engine::Sprite>(find("Dboy")->shared_from_this());
      // The child is taken out of the rig that holds him, so that rig changes pose instead of
      // going blank. The bubble stays visible here, which is why the drop tests for "Dboy" ask for
      // a visible one.
      to("tablemom", "normaltroffy");
      carry(copy, nullptr);
      toFrame("Dboy", 1);
      show("bighand", false);
      raise(copy.get());
      SetHand();
    } else if (str == "dhit" && open("ohint", "h_askdoor") && pointerIn("dad")) {
      pickCharacter("dad", "Ddaddy", 1, "placedoordad", true);
    } else if (str == "dhit" && open("ohint", "h_dtable") && pointerIn("doordad")) {
      pickCharacter("doordad", "Ddaddy", 3, "placetabledad", true);
      to("standgranny", "blank");
      for (const char* rig : {"doordad", "standgranny"})
        if (auto* o = find(rig)) o->setX(kAway);
    } else if (str == "tovihit" && open("hint", "h_table") && pointerIn("tovi")) {
      pickCharacter("tovi", "Dbaby", 2, "placetabletovi", true);
      if (auto* o = find("tovi")) o->setX(kAway);
    } else if (str == "tovihit" && open("hint", "h_crib") && pointerIn("tabletovi")) {
      auto copy = std::dynamic_pointer_cast<engine::Sprite>(find("Dboy")->shared_from_this());
      to("tabletovi", "normal");
      carry(copy, nullptr);
      toFrame("Dboy", 1);
      show("bighand", false);
      raise(copy.get());
      SetHand();
    } else if (str == "picknillo" && open("ohint", "h_nillo")) {
      auto copy = std::dynamic_pointer_cast<engine::Sprite>(find("Dboy")->shared_from_this());
      to("nillo", "blank");
      carry(copy, nullptr);
      toFrame("Dboy", 2);
      show("bighand", false);
      raise(copy.get());
      SetHand();
    }
    // Hit areas of characters end here even when no branch matched, so tapping a person at the
    // wrong moment picks nothing and never reaches the object rule below.
    return;
  }
  // For plain objects the copy's name is "D" plus the tapped name, so "mtroffy" lifts "Dmtroffy".
  // The bubbles are not consulted: a wrong object can be picked, and is judged at the drop.
  std::string copyName = "D" + str;
  std::string homeName = str;
  if (str == "gift") {
    auto* gift = clip("tablelight.gift");
    // The frame of the gift pile tells which gift is next: 1 gives "Dmgift", 2 gives "Dggift", and
    // beyond that none is left. Each pick moves it on by one, and a miss moves it back.
    if (!gift || gift->currentFrame() > 2) return;
    copyName = gift->currentFrame() == 1 ? "Dmgift" : "Dggift";
    homeName = "tablelight.gift";
  }
  engine::DisplayObject* copy = find(copyName);
  engine::DisplayObject* home = find(homeName);
  if (!copy || !home || str.empty()) return;
  auto copyObject = std::dynamic_pointer_cast<engine::Sprite>(copy->shared_from_this());
  auto homeObject = std::dynamic_pointer_cast<engine::Sprite>(home->shared_from_this());
  if (!copyObject || !homeObject) return;
  show("bighand", false);
  carry(copyObject, homeObject);
  raise(copyObject.get());
  SetHand();
  if (auto* h = homeObject->asMovieClip())
    h->gotoAndStop(str == "gift" ? h->currentFrame() + 1 : 2);
}

// Each branch needs the right copy, the right key and an overlap with the target. On success the
// copy is parked and the story moves on; on a miss nothing changes and onDown decides what becomes
// of the copy.
bool Step4_Posyla::dropTest() {
  if (carrying("Dballon") && open("ohint", "h_ballon") && copyOver("dad.dhit")) {
    succeed("ohint");
    dadHintCalled = false;
    to("dad", "normalballon");
    dadresponseTime = 0;
    dadAsk = true;
    showOHint("h_askburst");
  } else if (carrying("Dmom") && open("ohint", "h_asktovi", false) && copyOver("placedoortovi")) {
    succeed("ohint");
    tappable("placedoortovi", false);
    to("standmom", "givehug");
    to("tovi", "blank");
  } else if (carrying("Ddaddy") && open("ohint", "h_askdoor", false) && copyOver("placedoordad")) {
    succeed("ohint");
    tappable("placedoordad", false);
    dadHintCalled = false;
    playEffects("appear");
    if (auto* out = clip("outdad")) out->gotoAndPlay(2);
  } else if (carrying("Dmom") && open("ohint", "h_mtable", false) && copyOver("placetablemom")) {
    succeed("ohint");
    tappable("placetablemom", false);
    to("tablemom", "lookdown");
    // These lines must come before checkComplete, which sets busy again when the second placement
    // brings dad in. Done afterwards, they would release the next order during that scene.
    busy = false;
    orderTime = 15;
    checkComplete();
  } else if (carrying("Dbaby") && open("hint", "h_table", false) && copyOver("placetabletovi")) {
    succeed("hint");
    // Switched before checkComplete, which sets the pose of currentBaby and would otherwise act on
    // the rig the child has left.
    currentBaby = clip("tabletovi");
    tappable("placetabletovi", false);
    toviHintCalled = false;
    to("tabletovi", "lookdown");
    busy = false;
    orderTime = 15;
    checkComplete();
  } else if (carrying("Ddaddy") && open("ohint", "h_dtable", false) && copyOver("placetabledad")) {
    succeed("ohint");
    currentDad = clip("tabledad");
    tappable("placetabledad", false);
    dadHintCalled = false;
    to("tabledad", "lookdown");
    to("tablemom", "saywow");
    to("tablegranny", "saywow");
  } else if (carrying("Dmtroffy") && open("hint", "h_mtroffy") && copyOver("tabletovi.tovihit")) {
    succeed("hint");
    toviHintCalled = false;
    to("tabletovi", "givetroffy");
    to("tablemom", "blank");
  } else if (carrying("Dgtroffy") && open("ohint", "h_gtroffy") && copyOver("tabledad.dhit")) {
    succeed("ohint");
    dadHintCalled = false;
    to("tabledad", "givetroffy");
    to("tablegranny", "blank");
  } else if (carrying("Dboy") && open("ohint", "h_nillo") && copyOver("tablemom.mhit")) {
    succeed("ohint");
    stopSound(SC::SOUND_BOYCRY);
    to("tablemom", "holdnillo");
  } else if (carrying("Dboy") && open("hint", "h_nillo") && copyOver("tabletovi.tovihit")) {
    succeed("hint");
    toviHintCalled = false;
    to("tabletovi", "talknillo");
  } else if (carrying("Dboy") && open("hint", "h_crib") && copyOver("picknillo")) {
    succeed("hint");
    tappable("picknillo", false);
    toviHintCalled = false;
    to("tabletovi", "normal");
    to("nillo", "normal");
    showHint("h_mgift");
  } else if (carrying("Dmgift") && open("hint", "h_mgift") && copyOver("tablemom.mhit")) {
    succeed("hint");
    toviHintCalled = false;
    to("tabletovi", "normal");
    responseTime = 0;
    to("tablemom", "opengift");
    toFrame("mtroffy", 1);
  } else if (carrying("Dggift") && open("ohint", "h_ggift") && copyOver("tablegranny.ghit")) {
    succeed("ohint");
    dadHintCalled = false;
    to("tabledad", "normal");
    to("tablegranny", "opengift");
    toFrame("gtroffy", 1);
  } else {
    return false;
  }
  return true;
}

void Step4_Posyla::removeDragObject() {
  if (!dragObject) return;
  // The drag has to stop before the copy is parked, or it would go on following the pointer. The
  // home is not touched, so after a good drop it keeps the frame it got at the pick and the object
  // stays gone.
  dragObject->stopDrag();
  dragObject->setX(kParked);
  dragObject.reset();
}

// Sends a missed copy home and charges for the mistake. The copy flies in level coordinates, so a
// home nested in another clip is converted first, while the gift uses the position of "hitgift".
// targetObject must not be null.
void Step4_Posyla::setTweenValue() {
  engine::Point home{targetObject->x(), targetObject->y()};
  if (targetObject->name() == "gift") {
    if (auto* point = find("hitgift")) home = {point->x(), point->y()};
  } else if (targetObject->parent() && targetObject->parent() != this) {
    home = globalToLocal(targetObject->parent()->localToGlobal(home));
  }
  flyBack(home);
  playEffects("drop");
  // The child's wait restarts, since the miss itself moves the mood on by one step. "cry" and
  // "Expsobbing" have no step here and stay as they are.
  responseTime = 0;
  if (toviHintCalled && currentBaby) {
    const std::string label = currentBaby->currentLabel();
    if (label == "normal" || label == "watch") {
      currentBaby->gotoAndStop("tense");
      playEffects("tense");
    } else if (label == "tense") {
      currentBaby->gotoAndStop("sobbing");
      playEffects("sobbing");
    } else if (label == "sobbing") {
      currentBaby->gotoAndStop("cry");
      playEffects("cry");
    } else if (has(label, "Expnormal")) {
      currentBaby->gotoAndStop(currentBaby->currentFrame() + 1);
      playEffects("tense");
    } else if (has(label, "Exptense")) {
      currentBaby->gotoAndStop(currentBaby->currentFrame() + 1);
      playEffects("sobbing");
    }
    common::levels::moveBar(clip("gameBar"), -2);
  }
  if (dadHintCalled) {
    if (currentDad && currentDad->currentLabel() == "normal")
      currentDad->gotoAndStop("tense");
    else if (currentDad && currentDad->currentLabel() == "normalballon")
      currentDad->gotoAndStop("tenseballon");
    // Each side that is waiting costs its own -2, so one miss lowers the bar twice when both are.
    common::levels::moveBar(clip("gameBar"), -2);
  }
}

// Runs when the flight home ends. The home gets its resting frame back, with the gift pile going
// back one frame instead, such as 3 to 2. SetHand comes last, once the copy is cleared, so that it
// points at the pick again and not at the drop.
void Step4_Posyla::onMotionFinish() {
  if (targetObject) {
    // The home takes taps again as a whole, as it did before its pick.
    targetObject->setMouseEnabled(true);
    if (auto* h = targetObject->asMovieClip()) {
      h->setMouseChildren(false);
      h->gotoAndStop(targetObject->name() == "gift" ? std::max(h->currentFrame() - 1, 1) : 1);
    }
    targetObject.reset();
  }
  removeDragObject();
  SetHand();
}

// --- impatience ---

void Step4_Posyla::babyReaction() {
  if (responseTime >= kLadderStep && currentBaby) {
    const std::string label = currentBaby->currentLabel();
    const auto step = [this](const char* toLabel, const char* cue) {
      currentBaby->gotoAndStop(toLabel);
      if (cue) playEffects(cue);
    };
    if (label == "normal") {
      step("watch", "watch");
    } else if (label == "watch") {
      if (toviHintCalled)
        step("tense", "tense");
      else
        step("normal", nullptr);
    } else if (label == "tense") {
      step("sobbing", "sobbing");
    } else if (label == "sobbing") {
      step("cry", "cry");
    } else if (label == "cry") {
      step("sobbing", "sobbing");
    } else if (has(label, "Expnormal")) {
      if (toviHintCalled) {
        // The "Exp" moods are stepped by frame, not by label, so their frames must stay next to
        // each other in the clip in the order normal, tense, sobbing.
        currentBaby->gotoAndStop(currentBaby->currentFrame() + 1);
        playEffects("tense");
      }
    } else if (has(label, "Exptense")) {
      currentBaby->gotoAndStop(currentBaby->currentFrame() + 1);
      playEffects("sobbing");
    } else if (has(label, "Expsobbing")) {
      currentBaby->gotoAndStop(currentBaby->currentFrame() - 1);
      playEffects("tense");
    }
    responseTime = 0;
  }
  ++responseTime;
}

// Dad has a single step, from calm to tense, with or without the balloon. onEnter calls this only
// while dadHintCalled is set, so his wait stands still otherwise.
void Step4_Posyla::dadReaction() {
  if (dadresponseTime >= kLadderStep && currentDad) {
    if (currentDad->currentLabel() == "normal")
      currentDad->gotoAndStop("tense");
    else if (currentDad->currentLabel() == "normalballon")
      currentDad->gotoAndStop("tenseballon");
    dadresponseTime = 0;
  }
  ++dadresponseTime;
}

// --- bubbles and the hand ---

void Step4_Posyla::showHint(const std::string& currenthint) {
  // Only sets the key and asks for the bubble; onEnter shows it when the delay is over.
  hintBubble = true;
  common::levels::showHintKey(clip("hint"), currenthint);
}

void Step4_Posyla::showOHint(const std::string& currenthint) {
  if (auto* b = clip("ohint")) {
    b->setVisible(true);
    b->gotoAndPlay(2);
    common::levels::showHintKey(b, currenthint);
  }
}

// Reached by name through callLevel. From here the child's wait counts as a demand, so the mood
// may fall past "watch" and a miss costs points on the bar.
void Step4_Posyla::actHint() {
  toviHintCalled = true;
  SetHand();
}

// Points the "hand" clip at the next useful place. Later matches win: a key in "ohint" overrides
// one in "hint", and a carried copy overrides both. With "Dballon" in hand and "h_ballon" open,
// frame 2 is set first and then 3. If nothing matches, the hand keeps its frame.
void Step4_Posyla::SetHand() {
  struct Row {
    const char* key;
    int frame;
  };
  static constexpr Row kChild[] = {{"h_askmp3", 4},   {"h_cballon", 12}, {"h_table", 23},
                                   {"h_mtroffy", 27}, {"h_nillo", 32},   {"h_crib", 33},
                                   {"h_mgift", 34}};
  static constexpr Row kOther[] = {{"h_ballon", 2},    {"h_askburst", 3}, {"h_askdoor", 3},
                                   {"h_momgetup", 11}, {"h_asktovi", 17}, {"h_lighton", 7},
                                   {"h_mtable", 19},   {"h_dtable", 25},  {"h_gtroffy", 29},
                                   {"h_nillo", 31},    {"h_ggift", 34}};
  for (const Row& r : kChild)
    if (open("hint", r.key)) toFrame("hand", r.frame);
  for (const Row& r : kOther) {
    if (!open("ohint", r.key)) continue;
    toFrame("hand", r.frame);
    // The light switch takes taps only from the moment its demand is open; clickActivity turns it
    // off again once used.
    if (std::string_view(r.key) == "h_lighton") tappable("hitlight", true);
  }
  struct Carried {
    const char* copy;
    const char* bubble;
    const char* key;
    // False for the characters whose bubble pickCharacter hid at the pick; requiring a visible one
    // would leave the hand without a drop place.
    bool visible;
    int frame;
  };
  static constexpr Carried kCarried[] = {
      {"Dballon", "ohint", "h_ballon", true, 3},    {"Ddaddy", "ohint", "h_askdoor", false, 6},
      {"Dmom", "ohint", "h_asktovi", false, 16},    {"Dmom", "ohint", "h_mtable", false, 20},
      {"Dbaby", "hint", "h_table", false, 24},      {"Ddaddy", "ohint", "h_dtable", false, 26},
      {"Dmtroffy", "hint", "h_mtroffy", true, 28},  {"Dmgift", "hint", "h_mgift", true, 32},
      {"Dgtroffy", "ohint", "h_gtroffy", true, 30}, {"Dggift", "ohint", "h_ggift", true, 35},
      {"Dboy", "ohint", "h_nillo", true, 32},       {"Dboy", "hint", "h_nillo", true, 28},
      {"Dboy", "hint", "h_crib", true, 31},
  };
  for (const Carried& c : kCarried) {
    if (carrying(c.copy) && open(c.bubble, c.key, c.visible)) {
      toFrame("hand", c.frame);
      break;
    }
  }
}

// --- orders and the story ---

void Step4_Posyla::getOrder() {
  // Takes a random key out of the pool, so no order comes twice. With two keys, 0.7 gives
  // floor(1.4) = 1, the second one; the min guards the upper end. The pool must not be empty,
  // since size() - 1 would wrap around, and both callers check that.
  auto draw = [](std::vector<std::string>& pool) {
    const auto index =
        std::min(static_cast<std::size_t>(std::floor(engine::Runtime::current().random().next() *
                                                     static_cast<double>(pool.size()))),
                 pool.size() - 1);
    std::string key = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return key;
  };
  if (!orderArray.empty())
    currentDemand = draw(orderArray);
  else if (!orderArray1.empty())
    currentDemand = draw(orderArray1);
  // Stops the order countdown until a step of the story clears it.
  busy = true;
  if (currentDemand == "h_mtable") {
    placeBubble("ohint", 552, 149, true);
    showOHint(currentDemand);
  } else if (currentDemand == "h_table") {
    placeBubble("hint", 152, 242, true);
    showHint(currentDemand);
  } else if (currentDemand == "h_mtroffy") {
    placeBubble("hint", 210, 330, false);
    showHint(currentDemand);
  } else if (currentDemand == "h_gtroffy") {
    placeBubble("ohint", 426, 220, false);
    dadAsk = true;
    showOHint(currentDemand);
  }
}

// Counts finished stages. The second brings dad to the door and the fourth starts the final
// laughter, both holding back further orders; other counts just calm the child and dad. Dad is
// left alone while "tabledad" is blank, as he is not at the table yet.
void Step4_Posyla::checkComplete() {
  ++totalToyCount;
  if (totalToyCount == 2) {
    busy = true;
    playEffects("appear");
    currentDad = clip("doordad");
    to("doordad", "comein");
  } else if (totalToyCount == 4) {
    busy = true;
    for (const char* cue : {"laugh", "dadlaugh", "momlaugh", "grannylaugh"}) playEffects(cue);
    to("tabletovi", "laugh");
    to("tabledad", "laugh");
    to("tablemom", "withtroffy");
  } else {
    if (currentBaby) currentBaby->gotoAndStop("normal");
    responseTime = 0;
    if (!at("tabledad", "blank")) to("tabledad", "normal");
  }
}

// Picks the next scene from what is on stage. Before the child is at the table, a blank "standmom"
// leads to the wish, otherwise dad is sent to bring mom. At the table, "nillolaugh" leads to the
// demand "h_crib"; any other pose makes "nillo" cry and opens "h_nillo".
void Step4_Posyla::afterLaugh() {
  if (currentBaby == clip("tovi")) {
    if (at("standmom", "blank")) {
      to("dad", "wish");
      to("tovi", "wish");
      playEffects("dadwish");
      playEffects("toviwish");
    } else {
      to("standmom", "normal");
      responseTime = 0;
      to("dad", "bringmom");
      to("tovi", "normal");
    }
    return;
  }
  if (at("tabletovi", "nillolaugh")) {
    responseTime = 0;
    to("tabletovi", "Expnormalnillo");
    to("tabledad", "normal");
    to("tablegranny", "normaltroffy");
    to("tablemom", "normaltroffy");
    showHint("h_crib");
  } else {
    playEffects("boycry");
    to("nillo", "cry");
    placeBubble("ohint", 672.15, 249.5, false);
    showOHint("h_nillo");
    responseTime = 0;
    to("tabletovi", "normal");
    if (currentDad) currentDad->gotoAndStop("normal");
    to("tablemom", "normaltroffy");
    to("tablegranny", "normaltroffy");
  }
}

// Clips call the level by name, and this table is the full list passed for the lookup; a method
// that a clip should reach has to be added here.
bool Step4_Posyla::callLevel(const std::string& method) {
  static constexpr common::levels::LevelCall<Step4_Posyla> kCalls[] = {
      {"actHint", &Step4_Posyla::actHint},
      {"SetHand", &Step4_Posyla::SetHand},
      {"checkComplete", &Step4_Posyla::checkComplete},
      {"afterLaugh", &Step4_Posyla::afterLaugh},
  };
  return common::levels::callByName<Step4_Posyla>(*this, kCalls, method);
}

void Step4_Posyla::playEffects(const std::string& mySound) {
  // No new cue starts once time is up or the level has ended, so late clip actions cannot sound
  // over the result screen.
  if (levelTime <= 0 || Posyla::levelup || !Posyla::soundController) return;
  for (const CueId& c : kCues)
    if (c.cue == mySound) {
      Posyla::soundController->playSound(c.id);
      return;
    }
}

// --- the end ---

void Step4_Posyla::ShowLevelUp() {
  // Time running out and the end delay can both lead here, so the panel and the bonus are handled
  // only the first time.
  if (levelUpShown_) return;
  levelUpShown_ = true;
  show("bighand", false);
  Posyla::levelup = true;
  if (Posyla::soundController) Posyla::soundController->stopAllSoundEffects();
  // Ten points for each second left, so 45 seconds give 450. It must be set before the panel opens
  // and before showScore adds it to the total.
  bonusScore = levelTime > 0 ? levelTime * kBonusPerSecond : 0;
  machinery::openLevelUpPanel(*this, gameScore, bonusScore, calculateStar());
}

// Rated as the other levels are: 1 (the best) for more than 30 seconds left,
// 2 for 16 to 30, 3 for 15 or fewer, so that the win screen's face, which
// takes 1 as the best, rewards a quick finish here too.
int Step4_Posyla::calculateStar() const {
  return common::levels::ratingFor(levelTime);
}

void Step4_Posyla::showScore() {
  Posyla::totalScore4 = gameScore + bonusScore;
}

// Zero means won, any other value lost. The total is stored before the result screen is created;
// after a loss from the clock the bonus is still 0. Without a game above the level, nothing is
// stored or shown.
void Step4_Posyla::gameOver(int i) {
  Posyla* doc = game();
  if (!doc) return;
  showScore();
  if (i == 0) {
    ++Posyla::currentLevel;
    doc->createYouWin();
  } else {
    if (Posyla::soundController) Posyla::soundController->stopAllSoundEffects();
    doc->createYouLose();
  }
}

}  // namespace posyla
