/*
 * Runs the living-room part of the game as a chain of named demands. nextActivity() starts the
 * step named in m.currentDemand, and a callback, or the tap or drop that answers the step, sets
 * the next one with setDemand(). The chain goes from Tovi leaving, through the alien's greeting
 * and first stroke, to remote, juice, video game and sleep. In the middle it forks: the player
 * answers the shaking video game by tapping either the TV or the game, and both routes meet where
 * the alien is carried to the chair. alien1 is the standing alien and alien2 the seated one;
 * m.currentBaby follows whichever is in play.
 */
#include "games/zorbo/levels/LeavingRoom_Zorbo.h"

#include "games/zorbo/Zorbo.h"
#include "games/zorbo/sound/SoundController_Zorbo.h"

namespace zorbo {

namespace {

using SC = SoundController_Zorbo;
using M = machinery::ActivityMachinery;

// Each cue maps to a sound and a flag. A start cue and its stop cue share the sound and differ
// only in the flag, as videoGameSound and stopVideoGameSound do. An entry with -1 names no sound
// of this room.
const machinery::CueTable kCues = {
    {"remoteButtonSound", {SC::SOUND_REMOTEKEY, true}},
    {"heartAppear", {SC::SOUND_HEART_APPEAR, true}},
    {"stopHeartAppear", {SC::SOUND_HEART_APPEAR, false}},
    {"videoGameSound", {SC::SOUND_VIDEOGAME, true}},
    {"stopVideoGameSound", {SC::SOUND_VIDEOGAME, false}},
    {"shakingSound", {SC::SOUND_BOXSHAKE, true}},
    {"shakingSound2", {SC::SOUND_SHAKE2, true}},
    {"sip1", {SC::SOUND_SIP_ONE, true}},
    {"sip2", {SC::SOUND_SIP_TWO, true}},
    {"popupAppear", {SC::SOUND_POPUP_APPEAR, true}},
    {"textBarAppear", {SC::SOUND_TEXTBAR_APPEAR, true}},
    {"appearSound", {SC::SOUND_DISAPPEAR, true}},
    {"circle_icon", {SC::SOUND_CIRCLE_ICON, true}},
    {"highlight", {SC::SOUND_HIGHLIGHT, true}},
    {"stopHighlight", {SC::SOUND_HIGHLIGHT, false}},
    {"TVSound", {SC::SOUND_SANTA_TV, true}},
    {"stop_TVSound", {SC::SOUND_SANTA_TV, false}},
    {"alienNervous", {SC::SOUND_ALIEN_NERVOUS, true}},
    {"toviSays_takeCare", {SC::SOUND_TOVI_PLSLOOKAFTERALIEN, true}},
    {"rays", {SC::SOUND_POWER_THROW, true}},
    {"stopRays", {SC::SOUND_POWER_THROW, false}},
    {"feelingSleepy", {SC::SOUND_TOVI_FEELINGSLEEPY, true}},
    {"alienSays_hi", {SC::SOUND_ALIEN_HI, true}},
    {"slurp", {SC::SOUND_ALIEN_SLURP, true}},
    {"alien_breath", {SC::SOUND_ALIEN_BREATHING, true}},
    {"stop_Sleep", {SC::SOUND_ALIEN_BREATHING, false}},
    {"alien_yawn", {-1, true}},
    {"alienEnjoy", {SC::SOUND_ALIENENJOY, true}},
    // Only the room's own cues sound here: the machinery's heroine cues
    // and "drop" are not in the room's table.
    {"watch", {-1, true}},
    {"tense", {-1, true}},
    {"sobbing", {-1, true}},
    {"stopWatch", {-1, true}},
    {"stopTense", {-1, true}},
    {"stopSobbing", {-1, true}},
    {"stopLaugh", {-1, true}},
    {"drop", {-1, true}},
};

// These methods are reached by their string, not by direct calls in this class, so renaming an
// entry breaks the link without a compile error.
constexpr common::levels::LevelCall<LeavingRoom_Zorbo> kCalls[] = {
    {"afterToviTalk", &LeavingRoom_Zorbo::afterToviTalk},
    {"afterEntreInRoom", &LeavingRoom_Zorbo::afterEntreInRoom},
    {"afterHello", &LeavingRoom_Zorbo::afterHello},
    {"afterStroke", &LeavingRoom_Zorbo::afterStroke},
    {"stopShaking", &LeavingRoom_Zorbo::stopShaking},
    {"afterTVOn", &LeavingRoom_Zorbo::afterTVOn},
    {"afterRemoteActivity", &LeavingRoom_Zorbo::afterRemoteActivity},
    {"afterEnjoy", &LeavingRoom_Zorbo::afterEnjoy},
    {"afterDrinkJuice", &LeavingRoom_Zorbo::afterDrinkJuice},
    {"callCircleDialog", &LeavingRoom_Zorbo::callCircleDialog},
    {"afterPopupGoOff", &LeavingRoom_Zorbo::afterPopupGoOff},
    {"quitPopup", &LeavingRoom_Zorbo::quitPopup},
    {"actHint", &LeavingRoom_Zorbo::actHint},
    {"circleGoOff", &LeavingRoom_Zorbo::circleGoOff},
};

constexpr machinery::SceneCounter<LeavingRoom_Zorbo> kCounters[] = {
    {"glowCnt", &LeavingRoom_Zorbo::glowCnt}};

constexpr M::Stopper kAlienStops[] = {{"tense", "stopAlienTense"}};
// Ticks between the end of a shake (or the guided stroke) and the next one.
constexpr int kShakeWait = 20;

}  // namespace

LeavingRoom_Zorbo::LeavingRoom_Zorbo()
    : ActivityScene("LeavingRoom_Zorbo", kCues, kCalls, kCounters) {}

void LeavingRoom_Zorbo::init() {
  m.init();
  m.to("alien1", "blank");
  m.to("alien2", "blank");
  m.to("tovi", "normal");
  // The hit areas start closed and are opened by the step that needs them: hitStroke by tutHand,
  // hitAlien1 by answering the shaking, hitChair by pick(), hitPopup by feelingSleepy. Taps on the
  // television arrive as hitTV, not TV.
  for (const char* off : {"hitStroke", "hitAlien1", "hitPopup", "hitChair", "TV"})
    m.takesTaps(off, false);
  m.setDemand("toviTalk", 10);
  m.responseTime = 0;
}

void LeavingRoom_Zorbo::onEnter(engine::Event&) {
  // A refused tick skips everything below, so neither the alien's impatience nor the wait for the
  // next shake advances.
  if (!m.beginTick()) return;
  m.stopReaction(m.currentBaby, kAlienStops);
  ladder();
  m.endTick();
  randomStep();
}

// The alien's one step: from standing or sitting at rest to tense.
void LeavingRoom_Zorbo::ladder() {
  // responseTime grows on every accepted tick, hint or not. If it has already passed
  // impatienceStep when actHint() sets the flag, the alien turns tense on the next tick.
  if (m.currentBaby && m.toviHintCalled && m.responseTime >= m.values().impatienceStep) {
    const std::string at = m.currentBaby->currentLabel();
    if (at == "normal" || at == "normalSit") {
      m.currentBaby->gotoAndStop(at == "normal" ? "tense" : "tenseSit");
      playEffects("alienTense");
    }
    // The count restarts even when the alien was in another pose, so a busy alien gets a full new
    // wait. The increment below leaves it at 1 after this tick.
    m.responseTime = 0;
  }
  ++m.responseTime;
}

// --- the shaking video game ---

void LeavingRoom_Zorbo::randomStep() {
  // The counter moves only while isRandom is set, because the test stops at the first half
  // otherwise. From 0, nineteen ticks return here and the twentieth shakes.
  if (!isRandom || ++m.loopCnt != kShakeWait) return;
  m.loopCnt = 0;
  // Cleared so that no second countdown runs during the shake; stopShaking() sets it again.
  isRandom = false;
  shake();
}

void LeavingRoom_Zorbo::shake() {
  if (randomArray.empty()) return;
  // The list only ever holds the video game: the pick draws nothing.
  engine::MovieClip* item = randomArray.front();
  randomArray.erase(randomArray.begin());
  if (item) {
    item->gotoAndStop("shake");
    if (auto* inner = m.clip("videoGame.itm")) inner->gotoAndPlay(2);
  }
  // Taps on the TV or the game count from the first shake on. The flag outlives the shake itself
  // and is cleared only by an answer in clickActivity().
  canAct = true;
  // The entry just taken is put back. With an empty list the next shake() would return at once,
  // and since isRandom is already cleared by then, the shaking would not come round again.
  if (randomArray.empty())
    if (auto* game = m.clip("videoGame")) randomArray.push_back(game);
}

void LeavingRoom_Zorbo::stopShaking() {
  // Once answered the shaking is over, whichever shaking part ends.
  if (answered) return;
  // Frame 1 is also what clickActivity() demands of the TV and the game, so this makes both
  // answerable again. After an answer it must not run: it would bring back a game that the tap has
  // blanked.
  if (auto* game = m.clip("videoGame")) game->gotoAndStop(1);
  if (auto* tv = m.clip("TV")) tv->gotoAndStop(1);
  m.loopCnt = 0;
  isRandom = true;
}

// --- the script ---

void LeavingRoom_Zorbo::nextActivity() {
  // d refers to m.currentDemand itself, and the feelingSleepy branch calls setDemand(). That does
  // no harm because the branch is already chosen and d is not read again. A demand without a
  // branch does nothing here.
  const std::string& d = m.currentDemand;
  if (d == "toviTalk") {
    m.to("tovi", "talk");
  } else if (d == "goOff") {
    m.to("tovi", "goOff");
  } else if (d == "enterInRoom") {
    m.to("alien1", "enterInRoom");
    playEffects("appearSound");
    // ladder() and stopReaction() work on this clip, so it must follow the alien in play. drop()
    // moves it on to alien2 once the alien sits.
    m.currentBaby = m.clip("alien1");
  } else if (d == "helloExp") {
    m.to("alien1", "hello");
  } else if (d == "tutHand") {
    m.to("hand1", "tutHand");
    m.takesTaps("hitStroke", true);
  } else if (d == "randomAct") {
    // Clearing first keeps the list at one entry even if this demand comes twice.
    randomArray.clear();
    if (auto* game = m.clip("videoGame")) randomArray.push_back(game);
    isRandom = true;
  } else if (d == "bubbleTV") {
    // Follows the game being given to the standing alien. It leaves the hand at toAlien1_LR, just
    // as a tap on the TV does, so pick() carries on the same way from either route.
    playEffects("stopVideoGameSound");
    m.to("alien1", "normal");
    m.to("hand1", "toAlien1_LR");
    if (auto* game = m.clip("videoGame")) game->gotoAndStop(1);
  } else if (d == "remote_onChair") {
    m.hintAt("remote", 403, 127);
  } else if (d == "juiceActivity") {
    if (m.currentBaby) m.currentBaby->gotoAndStop("normalSit");
    m.hintAt("juice", 403, 127);
  } else if (d == "videoGameBubble") {
    m.to("alien2", "normalSit");
    m.hintAt("videoGame", 307, 122);
  } else if (d == "feelingSleepy") {
    m.to("alien2", "sleeping");
    if (auto* game = m.clip("videoGame")) game->gotoAndStop(1);
    m.takesTaps("hitPopup", true);
    // afterPopupGoOff() compares this exact text before it shows the bedroom icon.
    currentTxt = "bedRoom";
    m.setDemand("popup", 10);
  } else if (d == "popup") {
    isPopup = true;
    if (auto* circle = m.clip("circle")) circle->gotoAndPlay(2);
  }
}

// --- callbacks ---

void LeavingRoom_Zorbo::afterToviTalk() {
  // Serves the end of two animations; the label Tovi stands on tells which one. Talk leads to
  // goOff, and goOff leads to enterInRoom.
  if (m.at("tovi", "talk")) {
    m.to("tovi", "normal");
    m.setDemand("goOff", m.waitTime);
  } else if (m.at("tovi", "goOff")) {
    m.setDemand("enterInRoom", m.waitTime);
  }
}

void LeavingRoom_Zorbo::afterEntreInRoom() {
  m.to("alien1", "normal");
  m.setDemand("helloExp", 5);
}

void LeavingRoom_Zorbo::afterHello() {
  m.to("alien1", "normal");
  m.setDemand("tutHand", 5);
}

void LeavingRoom_Zorbo::afterStroke() {
  m.to("alien1", "normal");
  // Only the guided stroke moves the story on. Later strokes just return the alien to rest,
  // otherwise each would start the shaking again.
  if (!firstStroke) return;
  firstStroke = false;
  m.setDemand("randomAct", 5);
}

void LeavingRoom_Zorbo::afterTVOn() {
  if (auto* tv = m.clip("TV")) tv->gotoAndStop(2);
  // Set before the sound checks, so it holds even with the music off.
  Zorbo::isTV = true;
  auto* s = Zorbo::soundController.get();
  if (!s || Zorbo::musicOff) return;
  if (SC::MUSIC_LIVINGROOM < static_cast<int>(s->musics.size()) && s->musics[SC::MUSIC_LIVINGROOM])
    s->musics[SC::MUSIC_LIVINGROOM]->setVolume(10);
}

void LeavingRoom_Zorbo::afterRemoteActivity() {
  if (m.at("alien2", "alienWithRemote") || m.at("alien2", "onTVWithMagic"))
    m.to("alien2", "enjoyingTV");
}

void LeavingRoom_Zorbo::afterEnjoy() {
  if (m.currentBaby) m.currentBaby->gotoAndStop("normalSit");
  m.setDemand("juiceActivity", 5);
}

void LeavingRoom_Zorbo::afterDrinkJuice() {
  m.to("alien2", "normalSit");
  // True if the alien already played while standing, so the game is not asked for twice. On the TV
  // route it is still false here: videoGameBubble follows, and the drop on the chair then sets
  // feelingSleepy itself.
  if (videoGameActivity) {
    m.responseTime = 0;
    m.setDemand("feelingSleepy", 10);
  } else {
    m.setDemand("videoGameBubble", 10);
  }
}

void LeavingRoom_Zorbo::callCircleDialog() {
  m.to("circle.circle", "feelingSleepy");
  if (auto* dialog = m.clip("circle.circle.dialog")) dialog->gotoAndPlay(2);
  if (auto* txt = m.clip("circle.circle.dialog.txt")) txt->gotoAndStop(8);
  _nowGo = true;
}

void LeavingRoom_Zorbo::afterPopupGoOff() {
  // callCircleDialog() sets _nowGo, so a popup that closes before its dialog was shown changes
  // nothing.
  if (!_nowGo) return;
  isPopup = false;
  if (currentTxt != "bedRoom") return;
  if (auto* icon = m.clip("btnCircle")) icon->gotoAndPlay(2);
  m.to("circle.circle", "normal5");
  m.to("btnCircle.circle.circle", "bedroom");
}

void LeavingRoom_Zorbo::quitPopup() {
  m.setDemand("popupGoOff", 5);
}

void LeavingRoom_Zorbo::actHint() {
  if (m.bubbleOpen()) m.toviHintCalled = true;
}

void LeavingRoom_Zorbo::circleGoOff() {
  if (m.levelTime <= 0) return;
  Zorbo::startMiniLevel2 = true;
  m.leaveFor(8, 1, true);
}

// --- taps ---

bool LeavingRoom_Zorbo::drop(const std::string& name) {
  // Kept as a copy, since the branches below remove the carried object.
  const std::string carried = m.carriedName();
  const auto served = [this] {
    m.updateScoreBar();
    m.removeDragObject();
    m.resetHint();
  };
  // Tests the pointer's place over the chair instead of name, unlike the other drops.
  if (carried == "Dalien" && m.pointerOver("hitChair") && m.handAt("toChair_LR")) {
    m.takesTaps("hitChair", false);
    m.updateScoreBar();
    m.removeDragObject();
    m.handTo1();
    m.to("alien2", "normalSit");
    // From now on ladder() sees normalSit and answers with tenseSit.
    m.currentBaby = m.clip("alien2");
    m.setDemand("remote_onChair", 5);
  } else if (carried == "Dremote2" && name == "hitChair" && m.bubbleAsks("remote")) {
    served();
    m.to("alien2", "alienWithRemote");
  } else if (carried == "Djuice2" && name == "hitChair" && m.bubbleAsks("juice")) {
    served();
    m.to("alien2", "alienWithJuice");
  } else if (carried == "DvideoGame2" && name == "hitChair" && m.bubbleAsks("videoGame")) {
    videoGameActivity = true;
    served();
    m.to("alien2", "playingVideoGame_sit");
    m.setDemand("feelingSleepy", 15);
  } else if (carried == "DvideoGame2" && name == "hitAlien1" && m.handAt("toAlienVG_LR")) {
    videoGameActivity = true;
    m.updateScoreBar();
    m.removeDragObject();
    m.handTo1();
    m.to("alien1", "playingVideoGame");
    playEffects("videoGameSound");
    m.setDemand("bubbleTV", 20);
  } else {
    return false;
  }
  return true;
}

bool LeavingRoom_Zorbo::clickActivity(const std::string& name) {
  if (m.dragObject) return false;
  auto* tv = m.clip("TV");
  auto* game = m.clip("videoGame");
  if (name == "hitStroke" && m.handAt("tutHand") && !isPopup) {
    firstStroke = true;
    m.handTo1();
    m.to("alien1", "stroke");
    m.updateScoreBar();
  } else if (name == "hitStroke") {
    // Free strokes earn no score. They are refused while hitPopup takes taps or the popup is up,
    // yet the tap still counts as handled.
    auto* popup = m.find("hitPopup");
    const bool popupOn = popup && popup->asInteractive() && popup->asInteractive()->mouseEnabled();
    if (m.at("alien1", "normal") && !popupOn && !isPopup) m.to("alien1", "stroke");
  } else if (name == "hitTV" && canAct && m.at("alien1", "normal") && tv &&
             tv->currentFrame() == 1) {
    answered = true;
    m.to("hand1", "toAlien1_LR");
    m.takesTaps("hitStroke", false);
    m.takesTaps("hitAlien1", true);
    isRandom = false;
    canAct = false;
    m.updateScoreBar();
    // With answered set, stopShaking() returns early, so a shake cut short has to be put back
    // here.
    for (auto* item : randomArray)
      if (item) item->gotoAndStop(1);
  } else if (name == "videoGame" && canAct && m.at("alien1", "normal") && game &&
             game->currentFrame() == 1) {
    answered = true;
    m.takesTaps("hitStroke", false);
    game->gotoAndStop("blank");
    if (tv) tv->gotoAndStop(1);
    isRandom = false;
    canAct = false;
    playEffects("click");
    m.attachDragObject("DvideoGame2", "");
    if (auto* copy = m.find("DvideoGame2")) copy->setVisible(true);
    m.to("hand1", "toAlienVG_LR");
    m.takesTaps("hitAlien1", true);
  } else if (name == "hitCircle" && m.at("alien2", "sleeping") && m.at("btnCircle", "end")) {
    m.updateScoreBar();
    if (auto* icon = m.clip("btnCircle")) icon->gotoAndPlay("return");
    // Closed at once so that a second tap cannot score again.
    m.takesTaps("hitCircle", false);
    for (const char* cue : {"click", "stopHighlight", "stop_Sleep"}) playEffects(cue);
  } else {
    return false;
  }
  return true;
}

bool LeavingRoom_Zorbo::pick(const std::string& name) {
  const char* copy = nullptr;
  if (name == "hitAlien1" && m.handAt("toAlien1_LR")) {
    m.takesTaps("hitChair", true);
    m.takesTaps("hitAlien1", false);
    m.to("alien1", "blank");
    m.to("hand1", "toChair_LR");
    copy = "Dalien";
  } else if (name == "remote" && m.bubbleAsks("remote")) {
    playEffects("click");
    playEffects("click");
    m.to("remote", "blank");
    m.takesTaps("hitChair", true);
    // The chair's hit area is shifted to suit the carried thing. The juice branch does not move
    // it, so it keeps the place the remote gave it.
    if (auto* chair = m.find("hitChair")) {
      chair->setX(589);
      chair->setY(253);
    }
    copy = "Dremote2";
  } else if (name == "juice" && m.bubbleAsks("juice")) {
    playEffects("click");
    playEffects("click");
    m.takesTaps("hitChair", true);
    if (auto* juice = m.clip("juice")) juice->gotoAndStop(2);
    copy = "Djuice2";
  } else if (name == "videoGame" && m.bubbleAsks("videoGame")) {
    playEffects("click");
    playEffects("click");
    m.takesTaps("hitChair", true);
    if (auto* chair = m.find("hitChair")) {
      chair->setX(540);
      chair->setY(287);
    }
    m.to("videoGame", "blank");
    copy = "DvideoGame2";
  }
  // No branch matched, so nothing has been changed and nothing is carried.
  if (!copy) return false;
  m.carryCopy(copy);
  return true;
}

}  // namespace zorbo
