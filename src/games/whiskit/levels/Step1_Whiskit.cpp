/*
 * Runs the shopping level from the car's arrival through the mall floor and the checkout to the
 * drive home. Frames 5, 9 and 13 stop the timeline at a scene and set it up; the scene buttons
 * play it on. On the floor `sections` picks a demand, a tap on the matching shelf opens a
 * close-up, and `closeUp` judges the drops there. The clips then call back by name to close the
 * checklist, mark the shelf and return to the floor. m.currentBaby and currentTrolly are shared by
 * these steps and must be switched whenever the scene or close-up changes.
 */
#include "games/whiskit/levels/Step1_Whiskit.h"

#include <array>
#include <utility>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/runtime/Runtime.h"
#include "games/common/levels/ClipCallbacks.h"
#include "games/common/levels/SceneLookup.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/machinery/LevelParams.h"
#include "games/whiskit/levels/shopping/Cues.h"
#include "games/whiskit/levels/shopping/DairyDoors.h"
#include "games/whiskit/levels/shopping/HandTable.h"
#include "games/whiskit/levels/shopping/ShelfItems.h"
#include "games/whiskit/levels/shopping/Trolleys.h"
#include "games/whiskit/sound/Effects.h"

namespace whiskit {

namespace {

using SC = SoundController_Whiskit;
using Pick = machinery::LevelMachinery::Pick;

// The 14 naming sounds, stopped when the next item lands in the trolley.
constexpr int kNamingSounds[] = {
    SC::SOUND_APPLE,     SC::SOUND_CHILLI,     SC::SOUND_CARROT,  SC::SOUND_WHISK,  SC::SOUND_EGG1,
    SC::SOUND_BREAD,     SC::SOUND_CORN,       SC::SOUND_CHEDDAR, SC::SOUND_BUTTER, SC::SOUND_HAM,
    SC::SOUND_ROCKMELON, SC::SOUND_WATERMELON, SC::SOUND_KIWI,    SC::SOUND_SHEET,
};

// Serves two roles: it starts the frame labels of the carried copy `Dobject`, and it marks the
// names of things that lie in the level itself rather than on a shelf.
constexpr std::string_view kDragPrefix = "drag_";

}  // namespace

Step1_Whiskit::Step1_Whiskit()
    : Level(machinery::kLevel2Params, shopping::kCues),
      sections(m.busy, m.totalToyCount, [] { return engine::Runtime::current().random().next(); }) {
  // The level starts busy; the drop of Tovi at "dropfronttovi" clears the flag, and so do the
  // callbacks of the utensil, dairy and food sections.
  m.busy = true;
  // The transitions: Tovi's voice stops, and the level itself takes no taps
  // (its children still do).
  for (int frame : {2, 6, 10})
    addFrameScript(frame, [this] {
      m.stopBabySound();
      setMouseEnabled(false);
      // The scene's characters go with it; the next scene names its own.
      m.currentBaby = nullptr;
    });
  addFrameScript(5, [this] {
    stop();
    m.isClickable = false;
    if (auto* button = m.find("btnCounter")) button->setVisible(false);
    setScreen();
  });
  addFrameScript(9, [this] {
    stop();
    m.isClickable = false;
    if (auto* button = m.find("btnOut")) button->setVisible(false);
    m.responseTime = 0;
    m.setHintPos(585, 165);
    // The flip is relative to the bubble's present side. The car door, the mall floor and the
    // checkout turn it once apiece, so adding or dropping one of these calls reverses the bubble
    // in the scenes after it.
    mirrorHint();
    // pick() tests for this same frame 18 before a tap on Tovi brings out the card, so the two
    // numbers must stay equal.
    if (auto* hand = m.clip("hand")) hand->gotoAndStop(18);
    m.currentBaby = m.clip("countertovi");
    if (auto* trolley = m.clip("countertrolly")) trolley->gotoAndStop(2);
  });
  addFrameScript(13, [this] {
    stop();
    m.currentBaby = m.clip("outtovi");
    if (auto* trolley = m.clip("outtrolly")) trolley->gotoAndStop(2);
    send("outtovi", "Expnormalbag");
    m.isClickable = false;
    m.setHintPos(450, 225);
    m.playEffects("cararrive");
    send("car", "callcar");
  });
}

// True once the level stands at "end" and its car at "gohome", the label dropTests() sends it to
// when Tovi lands in it.
bool Step1_Whiskit::finalStateShown(bool /*goal*/) const {
  // Asked whenever the clock runs out, on any scene of the level.
  auto* car = m.probeClip("car");
  return currentLabel() == "end" && car && car->currentLabel() == "gohome";
}

// Hands out pointers to the live fields, so a script that counts through one changes the level
// directly. Two of the names lead elsewhere: "expCount" to the close-up's state and
// "totalToyCount" to the machinery.
int* Step1_Whiskit::counter(std::string_view name) {
  const common::levels::NamedCounter counters[] = {
      {"laughCount", &laughCount},     {"talkCount", &talkCount},
      {"thinkCount", &thinkCount},     {"clapCount", &clapCount},
      {"niceCount", &niceCount},       {"actionCount", &actionCount},
      {"expCount", &closeUp.expCount}, {"totalToyCount", &m.totalToyCount},
  };
  return common::levels::counterNamed(counters, name);
}

// The names are those the clips' frames call, so renaming an entry here cuts off the clip that
// uses it. The zoom-outs come from a close-up as it leaves, the section callbacks when it has
// ended, and the rest from Tovi's reactions.
bool Step1_Whiskit::ownCall(const std::string& method) {
  static constexpr common::levels::LevelCall<Step1_Whiskit> kOps[] = {
      {"countDown", &Step1_Whiskit::countDown},
      {"setItemVisibility", &Step1_Whiskit::setItemVisibility},
      {"utensilZoomOut", &Step1_Whiskit::utensilZoomOut},
      {"dairyZoomOut", &Step1_Whiskit::dairyZoomOut},
      {"foodZoomOut", &Step1_Whiskit::foodZoomOut},
      {"fruitZoomOut", &Step1_Whiskit::fruitZoomOut},
      {"afterUtensil", &Step1_Whiskit::afterUtensil},
      {"afterDairy", &Step1_Whiskit::afterDairy},
      {"afterFood", &Step1_Whiskit::afterFood},
      {"afterFruit", &Step1_Whiskit::afterFruit},
      {"afterCallName", &Step1_Whiskit::afterCallName},
      {"afterLaugh", &Step1_Whiskit::afterLaugh},
      {"afterClap", &Step1_Whiskit::afterClap},
      {"afterHurray", &Step1_Whiskit::afterHurray},
      {"afterNice", &Step1_Whiskit::afterNice},
  };
  return common::levels::callByName<Step1_Whiskit>(*this, kOps, method);
}

// --- start ---

void Step1_Whiskit::setInitState() {
  // The characters wait on "blank" and the two areas take no taps until their turn comes:
  // "droptovi1" is switched on by pick() once Tovi is lifted out of the car.
  for (const char* name : {"tovi1", "car", "granny1"}) send(name, "blank");
  for (const char* name : {"hitdoor", "droptovi1"}) takesTaps(name, false);
  if (auto* button = m.find("btnIcon")) button->setVisible(false);
  if (auto* bubble = m.find("hint")) bubble->setVisible(false);
  m.currentBaby = m.clip("car");
  m.responseTime = 0;
}

// The test of startHint comes first, so the count is left alone once the car has been called.
// Ticks one and two return with counts 1 and 2; the third reaches 3 and goes on.
void Step1_Whiskit::afterTick() {
  // The car comes on the level's third unpaused tick.
  if (startHint || ++m.startCount < 3) return;
  startHint = true;
  m.startCount = 0;
  m.playEffects("cararrive");
  send("car", "comein");
}

// --- small helpers ---

engine::MovieClip* Step1_Whiskit::trolley() const {
  // The trolley is held weakly because a close-up's trolley can disappear with its close-up. An
  // expired one gives null here, and setItemVisibility() then does nothing.
  auto held = currentTrolly.lock();
  return held ? dynamic_cast<engine::MovieClip*>(held.get()) : nullptr;
}

// A null trolley clears the reference, so a later fill finds none instead of using the previous
// one.
void Step1_Whiskit::setTrolley(engine::DisplayObject* t) {
  currentTrolly = t ? t->weak_from_this() : std::weak_ptr<engine::Object>();
}

void Step1_Whiskit::mirrorHint() {
  if (auto* bubble = m.find("hint")) bubble->setScaleX(-bubble->scaleX());
  // The demand inside turns with it, so that its words still read.
  if (auto* demand = m.find("hint.hint")) demand->setScaleX(-demand->scaleX());
}

engine::MovieClip* Step1_Whiskit::inZoom() const {
  return m.clip("zoomScreen.inZoom");
}

// The label of the zoom screen tells which section is open, such as "dairysec" or "fruitsec";
// without a zoom screen the text is empty and matches no section.
std::string Step1_Whiskit::zoomLabel() const {
  auto* screen = m.clip("zoomScreen");
  return screen ? screen->currentLabel() : std::string();
}

// --- the mall floor and its scheduler ---

void Step1_Whiskit::setScreen() {
  // This is the machinery's general reset, not this class's own setInitState(), which prepares the
  // arrival scene. The floor's characters and areas are reset after it.
  m.setInitState();
  for (const char* name : {"fronttovi", "chklist", "granny3"}) send(name, "blank");
  for (const char* name :
       {"droputensiltovi", "dropdairytovi", "dropfoodtovi", "droppetfoodtovi", "dropfronttovi",
        "zoomtrollyhit2", "hitutensil", "hitdairy", "hitfood", "hitfruit"})
    takesTaps(name, false);
  m.currentBaby = m.clip("tovi2");
  m.responseTime = 0;
  mirrorHint();
  m.setHintPos(660, 157);
  // The sections to ask for are drawn here, on arrival at the floor; getOrder() later takes its
  // demands from them.
  sections.fill();
  send("granny2", "talktovi");
  send("tovi2", "lookleft");
}

// An empty result means there is nothing to ask for at this moment, and neither the bubble nor the
// response time is touched. With a key, the response time starts again so that the wait is
// measured from the new demand.
void Step1_Whiskit::getOrder() {
  std::optional<std::string> key = sections.tick();
  if (!key) return;
  m.responseTime = 0;
  m.showHint(*key);
  m.setHintPos(400, 155);
}

void Step1_Whiskit::checkComplete() {
  if (!sections.checkComplete()) return;
  // The three drawn sections are done: Tovi thinks of the fruit. The bubble
  // shows the thinking key already open, which asks for nothing.
  send("fronttovi", "think");
  // Must follow the "normal" pose that the section callbacks give Tovi, which is why they call
  // this method last.
  m.showThinking("h_fruitthink");
  if (auto* hand = m.clip("hand")) hand->gotoAndStop(1);
}

// --- the pointing hand ---

void Step1_Whiskit::setHand(engine::MovieClip& hand, const machinery::Demand& bubble) {
  // Both texts stay empty when nothing is carried, which is how the hand table can tell an idle
  // level from a drag in progress.
  std::string carried, carriedLabel;
  if (m.dragObject) {
    carried = m.dragObject->name();
    if (auto* copy = dynamic_cast<engine::MovieClip*>(m.dragObject.get()))
      carriedLabel = copy->currentLabel();
  }
  const shopping::HandCall call =
      shopping::handFor({bubble.visible, bubble.atEnd, bubble.key, carried, carriedLabel});
  // Besides pointing, the hand's table can wake an area: the one it names starts to take taps
  // here, and clickActivity() or a drop puts it to sleep again. Without a frame in the answer the
  // hand stays as it is.
  if (!call.tappable.empty()) takesTaps(std::string(call.tappable), true);
  if (call.frame) hand.gotoAndStop(*call.frame);
}

// --- taps ---

bool Step1_Whiskit::namedButton(const std::string& name) {
  // During a drag the button is not accepted, so a scene cannot change while something is still
  // being carried.
  if ((name != "btnIcon" && name != "btnCounter" && name != "btnOut") || m.dragObject) return false;
  sceneButton(name);
  return true;
}

// Leaves the scene by one of its three buttons. The hand, the button and the response time are
// reset first, then the timeline plays on until a scene frame stops it. From the arrival it runs
// from frame 2 to frame 5, whose script clears isClickable again and hides the next button.
void Step1_Whiskit::sceneButton(const std::string& button) {
  effects::play(SC::SOUND_CLICK);
  effects::stop(SC::SOUND_HIGHLIGHT);
  m.toviHintCalled = false;
  if (auto* hand = m.clip("hand")) hand->gotoAndStop(1);
  if (auto* b = m.find(button)) b->setVisible(false);
  if (button == "btnIcon") send("tovi1", "normal");
  if (button == "btnOut") send("countertovi", "normal");
  m.responseTime = 0;
  m.isClickable = true;
  setMouseEnabled(false);
  if (button == "btnIcon")
    gotoAndPlay(2);
  else if (button == "btnCounter")
    gotoAndPlay("outsidemall");
  else
    gotoAndPlay("outsidecounter");
  m.updateScoreBar();
}

void Step1_Whiskit::clickActivity(const std::string& name) {
  auto* hand = m.clip("hand");
  // The same door area serves two scenes, so the hand's frame 2 on level frame 1 tells the arrival
  // from the departure. Sending the hand to frame 1 and switching the area off keep a second tap
  // from opening the door again.
  if (name == "hitdoor" && currentFrame() == 1 && hand && hand->currentFrame() == 2) {
    // The car door at the arrival.
    hand->gotoAndStop(1);
    takesTaps("hitdoor", false);
    m.playEffects("caropen");
    send("car", "Expnormalcar");
    mirrorHint();
    m.showHint("h_cartovi");
    m.setHintPos(335, 284);
    m.updateScoreBar();
  } else if (name == "hitdoor" && m.demandOpen("h_opendoor")) {
    // The car door when leaving.
    m.resetHint();
    takesTaps("hitdoor", false);
    m.playEffects("caropen");
    send("outtovi", "Expnormalbag");
    send("car", "droptovi");
    m.showHint("h_askcar");
    m.updateScoreBar();
  } else if (name == "ghit" && currentLabel() == "gameplay" && hand &&
             hand->currentLabel() == "grannyout") {
    hand->gotoAndStop(1);
    m.playEffects("appear");
    send("granny2", "goout");
    m.updateScoreBar();
  } else if (const shopping::Section* section = shopping::sectionOf(m.hintLabel());
             section && name == section->hitArea && m.demandOpen(section->key)) {
    // The section is looked up from the demand in the bubble, not from the tapped area, so a tap
    // on another shelf has no effect. The zoom screen's section label is what shows the close-up.
    takesTaps(name, false);
    m.resetHint();
    send("zoomScreen", std::string(section->zoomLabel));
    m.updateScoreBar();
  }
}

std::optional<Pick> Step1_Whiskit::pick(const std::string& name, const Pick& /*byName*/) {
  // `Dobject` is the one copy used for the card, shelf items and things lying in the level; its
  // frame label tells dropTests() what is being carried. An empty result means that nothing is
  // picked up.
  auto object = child<engine::MovieClip>("Dobject");
  if (name == "tovihit") {
    auto baby = child<engine::MovieClip>("Dbaby");
    engine::MovieClip* bubble = m.clip("hint");
    if (baby && bubble && bubble->visible() && bubble->currentLabel() == "end") {
      const std::string key = m.hintLabel();
      // Tovi can be lifted only while she asks for one of these three moves. With any other demand
      // open the tap ends here and does not go on to the card.
      if (key != "h_cartovi" && key != "h_askfront" && key != "h_askcar") return std::nullopt;
      m.stopBabySound();
      bubble->setVisible(false);
      if (key == "h_cartovi") {
        // Lifting her takes three changes together: the bubble closes, the figure in the scene
        // changes its pose so that she is not seen twice, and the area where she may be put down
        // wakes up. For the car that last area is "hitdoor", which is not touched here.
        if (m.currentBaby) m.currentBaby->gotoAndStop("droptovi");
        takesTaps("droptovi1", true);
      } else if (key == "h_askfront") {
        baby->gotoAndStop(2);
        if (m.currentBaby) m.currentBaby->gotoAndStop("blank");
        takesTaps("dropfronttovi", true);
      } else {
        baby->gotoAndStop("withbag");
        if (auto* trolley = m.clip("outtrolly")) trolley->gotoAndStop(3);
        if (m.currentBaby) m.currentBaby->gotoAndStop("blank");
        send("granny5", "blank");
      }
      // The second part is the place the object was taken from; Tovi and the card have none.
      return Pick{baby, nullptr};
    }
    auto* hand = m.clip("hand");
    if (!object || !hand || hand->currentFrame() != 18) return std::nullopt;
    // At the checkout: Tovi takes out her card.
    object->gotoAndStop("drag_card");
    if (m.currentBaby) m.currentBaby->gotoAndStop("normal");
    m.responseTime = 0;
    return Pick{object, nullptr};
  }
  if (const std::optional<std::string_view> kind = shopping::kindOf(name)) {
    engine::MovieClip* closeUpClip = inZoom();
    // Shelf items can be taken only while the close-up is held open at "end", so taps during the
    // zoom in or out pick nothing.
    if (!object || !closeUpClip || closeUpClip->currentLabel() != "end") return std::nullopt;
    auto* panel =
        dynamic_cast<engine::DisplayObjectContainer*>(m.find("zoomScreen.inZoom.inpanel"));
    auto home =
        panel ? std::dynamic_pointer_cast<engine::Sprite>(panel->getChildByName(name)) : nullptr;
    if (!home) return std::nullopt;
    // An item's name finds its place on the shelf, while its kind builds the other names: kind K
    // is carried as drag_K, shown in the trolley as tr_K and ticked on the checklist as chk_K.
    const std::string item(*kind);
    // The close-up's trolley shows only the items of its own section.
    auto* inTrolley = m.probe("zoomScreen.inZoom.zoomtrolly.tr_" + item);
    closeUp.pick(name, item, inTrolley && inTrolley->visible());
    object->gotoAndStop(std::string(kDragPrefix) + item);
    return Pick{object, home};
  }
  // Things outside the shelves already carry their frame label as their name: "drag_book" is both
  // the child looked up here and the frame shown while it is carried.
  if (name.find(kDragPrefix) != std::string::npos) {
    auto home = child<engine::Sprite>(name);
    if (!object || !home) return std::nullopt;
    object->gotoAndStop(name);
    return Pick{object, home};
  }
  return std::nullopt;
}

// --- drops ---

bool Step1_Whiskit::dropTests(const machinery::Demand& bubble) {
  // Needs an object in hand, since it is read without a check. A true result means that the drop
  // was accepted and m.dropped() has been called; false leaves the drop unaccepted.
  const std::string copy = m.dragObject->name();
  if (copy == "Dbaby") {
    if (bubble.atEnd && bubble.key == "h_cartovi" && overlaps("droptovi1")) {
      takesTaps("droptovi1", false);
      m.resetHint();
      m.currentBaby = m.clip("tovi1");
      send("tovi1", "normal");
      send("granny1", "normal");
      m.dropped();
      m.playEffects("car");
      m.playEffects("carclose");
      send("car", "goout");
      return true;
    }
    if (bubble.atEnd && bubble.key == "h_askfront" && overlaps("dropfronttovi")) {
      takesTaps("dropfronttovi", false);
      m.resetHint();
      m.currentBaby = m.clip("fronttovi");
      send("fronttovi", "normal");
      // Tovi now sits at the front and the floor is free for its first section.
      m.busy = false;
      m.dropped();
      return true;
    }
    if (bubble.atEnd && bubble.key == "h_askcar" && overlaps("hitdoor")) {
      // Tovi in the car: it drives home, and its clip opens the level-up.
      effects::stop(SC::SOUND_CARCONSTANT);
      takesTaps("hitdoor", false);
      m.resetHint();
      m.playEffects("car");
      m.playEffects("carclose");
      send("car", "gohome");
      m.levelup = true;
      m.dropped();
      return true;
    }
    return false;
  }
  auto* object = dynamic_cast<engine::MovieClip*>(m.dragObject.get());
  if (copy != "Dobject" || !object) return false;
  const std::string label = object->currentLabel();
  if (label == "drag_book") {
    if (!m.demandOpen("h_book") || !overlaps("tovi2.tovihit")) return false;
    m.resetHint();
    send("tovi2", "turnpages");
    m.dropped();
    return true;
  }
  if (label == "drag_card") {
    // The card is accepted only with the bubble closed, as are the shelf items below; the book, in
    // contrast, needs its own demand open.
    if (bubble.shown() || !overlaps("lady.ladyhit")) return false;
    m.resetHint();
    send("countertovi", "normal");
    m.responseTime = 0;
    send("lady", "cardswap");
    m.dropped();
    return true;
  }
  if (bubble.shown() || !label.starts_with(kDragPrefix)) return false;
  // Cutting the five characters of the prefix turns a label drag_K into the kind K that the
  // trolley and checklist use.
  return trolleyDrop(label.substr(kDragPrefix.size()));
}

bool Step1_Whiskit::trolleyDrop(const std::string& kind) {
  const std::string zoom = zoomLabel();
  auto* list = m.clip("chklist");
  auto* inTrolley = m.probe("zoomScreen.inZoom.zoomtrolly.tr_" + kind);
  // Read before the item is made visible further down; read afterwards, a first drop would look
  // like a repeated one.
  const bool already = inTrolley && inTrolley->visible();
  const shopping::Drop drop = closeUp.drop(zoom, kind, overlaps("zoomtrollyhit2"),
                                           list && list->currentLabel() == "end", already);
  if (drop == shopping::Drop::Wrong) return false;
  // Stored before Tovi looks down, because the clip that names the item reads it. A repeated item
  // also gets this far and has its tick set, but returns false and leaves the trolley as it was.
  storeName = kind;
  if (auto* tick = m.clip("chklist.inchk.chk_" + kind)) tick->gotoAndStop(2);
  if (drop == shopping::Drop::Again) return false;
  if (inTrolley) inTrolley->setVisible(true);
  // An earlier item's name may still be sounding; it is cut off so that two names do not overlap.
  stopFruitSound();
  send("zoomScreen.inZoom.zoomtovi", "lookdown");
  if (drop == shopping::Drop::Complete) {
    // The section is complete. isClickable stays set through the reactions and the zoom-out until
    // sectionClosed() clears it.
    m.toviHintCalled = false;
    m.isClickable = true;
    // Only the dairy shelf has doors; it shuts them when both are there.
    auto* door1 = zoom == "dairysec" ? m.probeClip("zoomScreen.inZoom.inpanel.door1") : nullptr;
    auto* door2 = zoom == "dairysec" ? m.probeClip("zoomScreen.inZoom.inpanel.door2") : nullptr;
    if (door1 && door2) {
      m.playEffects("slide");
      // Frame 1 is the shut state that openShelf() recognises. With openDoor cleared, later taps
      // on the doors are ignored.
      door1->gotoAndStop(1);
      door2->gotoAndStop(1);
      openDoor = false;
    }
  }
  m.dropped();
  return true;
}

engine::Point Step1_Whiskit::flyBackPoint(engine::Point /*home*/) const {
  // Uses the home remembered by the machinery, not the point passed in. Shelf items lie inside the
  // close-up's panel, so their fly-back points come from a table; things in the level, and items
  // the table does not list, use their own x and y. Without a home the result is 0, 0.
  const auto& home = m.targetObject;
  if (!home) return {0, 0};
  if (home->name().find(kDragPrefix) == std::string::npos)
    if (std::optional<engine::Point> place = shopping::homePlace(home->name())) return *place;
  return {home->x(), home->y()};
}

bool Step1_Whiskit::wrongDropFirst() {
  // A wrong drop anywhere in the level: the close-up's Tovi answers it when
  // a close-up is open and she is the one asking.
  auto* zoomed = m.probeClip("zoomScreen.inZoom.zoomtovi");
  // False hands the wrong drop on to the general answer. Once the close-up's Tovi is the one
  // asking, the result is true even if there is no reaction to show, so no other character answers
  // as well.
  if (!zoomed || m.currentBaby != zoomed || zoomed->currentLabel() == "blank") return false;
  if (std::optional<std::string_view> reaction = closeUp.wrongDropReaction())
    zoomed->gotoAndStop(std::string(*reaction));
  return true;
}

// --- the close-ups ---

void Step1_Whiskit::enterCloseUp(engine::MovieClip& clip) {
  auto zoomed = clip.child<engine::MovieClip>("zoomtrolly");
  // The trolley is made current before it goes to frame 2, because that frame asks the level to
  // show the finished sections' goods and they must land in this trolley.
  setTrolley(zoomed.get());
  if (zoomed) zoomed->gotoAndStop(2);
}

void Step1_Whiskit::holdCloseUp(engine::MovieClip& clip, std::string_view page, bool fruit) {
  effects::stop(SC::SOUND_SWISH);
  // The floor's own Tovi, trolley and bag are put away while the close-up covers them;
  // backFromCloseUp() and the section's callback bring them back.
  send("fronttovi", "blank");
  send("trolly", "blank");
  if (auto* bag = m.find("bag")) bag->setVisible(false);
  if (fruit) takesTaps("zoomtrollyhit2", true);
  m.currentBaby = clip.child<engine::MovieClip>("zoomtovi").get();
  auto zoomed = clip.child<engine::MovieClip>("zoomtrolly");
  setTrolley(zoomed.get());
  m.responseTime = 0;
  m.playEffects("swish");
  // Starts the opening of the checklist. trolleyDrop() tells closeUp.drop() whether the list
  // stands at "end", so items dropped before then are judged with the list still closed.
  if (auto* list = m.clip("chklist")) list->gotoAndPlay(2);
  send("chklist.inchk", std::string(page));
  if (zoomed) zoomed->gotoAndStop(2);
}

void Step1_Whiskit::backFromCloseUp() {
  if (auto* bag = m.find("bag")) bag->setVisible(true);
  send("fronttovi", "normal");
  // Switches from the close-up's trolley back to the floor's before filling, since
  // setItemVisibility() works on whichever trolley is current.
  setTrolley(m.clip("trolly"));
  setItemVisibility();
}

void Step1_Whiskit::setItemVisibility() {
  engine::MovieClip* filled = trolley();
  if (!filled) return;
  // The goods appear on frame 2, so the trolley is sent there before its children are looked up.
  // The items of finished sections are only made visible; nothing is hidden here, and a good that
  // this trolley lacks is skipped.
  filled->gotoAndStop(2);
  if (filled->currentLabel() == "blank") return;
  const shopping::Done done{closeUp.dairyDone, closeUp.utensilDone, closeUp.foodDone,
                            closeUp.fruitDone};
  for (std::string_view item : shopping::trolleyItems(done))
    if (auto shown = filled->getChildByName(std::string(item))) shown->setVisible(true);
}

namespace {

// The shelf items of the open close-up shown as taken.
void takeFromShelf(engine::MovieClip* zoom, const std::vector<std::string>& names) {
  // Frame 2 of a shelf item is its taken state, which shows nothing. A missing close-up, panel or
  // item is passed over, so a late call does no harm to the rest of the zoom-out.
  if (!zoom) return;
  auto panel = zoom->child<engine::MovieClip>("inpanel");
  if (!panel) return;
  for (const std::string& name : names)
    if (auto item = panel->child<engine::MovieClip>(name)) item->gotoAndStop(2);
}

}  // namespace

void Step1_Whiskit::utensilZoomOut() {
  // Runs while the close-up is leaving: closeUp.zoomOut() gives the names of the items to empty on
  // the shelf, then the close-up's trolley is filled. The dairy, food and fruit versions differ
  // only in their section label.
  takeFromShelf(inZoom(), closeUp.zoomOut("utensilsec"));
  setTrolley(m.clip("zoomScreen.inZoom.zoomtrolly"));
  setItemVisibility();
}

void Step1_Whiskit::dairyZoomOut() {
  takeFromShelf(inZoom(), closeUp.zoomOut("dairysec"));
  setTrolley(m.clip("zoomScreen.inZoom.zoomtrolly"));
  setItemVisibility();
}

void Step1_Whiskit::foodZoomOut() {
  takeFromShelf(inZoom(), closeUp.zoomOut("foodsec"));
  setTrolley(m.clip("zoomScreen.inZoom.zoomtrolly"));
  setItemVisibility();
}

void Step1_Whiskit::fruitZoomOut() {
  takeFromShelf(inZoom(), closeUp.zoomOut("fruitsec"));
  setTrolley(m.clip("zoomScreen.inZoom.zoomtrolly"));
  setItemVisibility();
}

// Common first step of the four section callbacks. The zoom-out left the close-up's trolley
// current, so without the switch to the floor's trolley the goods would be shown in the wrong one.
void Step1_Whiskit::sectionClosed() {
  m.isClickable = false;
  m.currentBaby = m.clip("fronttovi");
  setTrolley(m.clip("trolly"));
  if (auto* bag = m.find("bag")) bag->setVisible(true);
}

void Step1_Whiskit::afterUtensil() {
  sectionClosed();
  // Set ahead of setItemVisibility(), which shows goods by these flags; otherwise the utensils
  // would be absent from the floor's trolley.
  closeUp.utensilDone = true;
  send("fronttovi", "normal");
  m.responseTime = 0;
  setItemVisibility();
  m.busy = false;
  checkComplete();
}

void Step1_Whiskit::afterDairy() {
  sectionClosed();
  closeUp.dairyDone = true;
  send("fronttovi", "normal");
  m.responseTime = 0;
  setItemVisibility();
  m.busy = false;
  // Comes after Tovi is set to "normal", since it may send her on to "think" when the last drawn
  // section is done.
  checkComplete();
}

void Step1_Whiskit::afterFood() {
  sectionClosed();
  send("fronttovi", "normal");
  m.responseTime = 0;
  setItemVisibility();
  m.busy = false;
  checkComplete();
}

void Step1_Whiskit::afterFruit() {
  sectionClosed();
  // The fruit follows the drawn sections, so this callback neither clears m.busy nor calls
  // checkComplete(); Tovi laughs instead of returning to "normal".
  closeUp.fruitDone = true;
  m.playEffects("laugh");
  send("fronttovi", "laugh");
  if (auto* trolley = m.clip("trolly")) trolley->gotoAndStop(2);
  setItemVisibility();
}

void Step1_Whiskit::afterCallName() {
  const std::string zoom = zoomLabel();
  const shopping::AfterName next = closeUp.afterCallName(zoom);
  // Without a cheer there is more to collect: Tovi waits again and the response time starts over.
  if (!next.cheer) {
    send("zoomScreen.inZoom.zoomtovi", "normal");
    m.responseTime = 0;
    m.toviHintCalled = true;
    return;
  }
  if (!next.cue.empty()) m.playEffects(std::string(next.cue));
  // The cheer's clip reports back when it ends, and the answering callback closes the checklist:
  // afterLaugh() for dairy, afterClap() for food, afterHurray() for utensils, afterNice() for
  // fruit and pet food.
  send("zoomScreen.inZoom.zoomtovi", std::string(next.label));
}

void Step1_Whiskit::afterLaugh() {
  // Done before the section is checked, so a laugh in another section still ends in "normal" but
  // leaves the checklist open.
  send("zoomScreen.inZoom.zoomtovi", "normal");
  if (zoomLabel() != "dairysec") return;
  if (m.currentBaby) m.currentBaby->gotoAndStop("normal");
  m.responseTime = 0;
  if (auto* list = m.clip("chklist")) list->gotoAndPlay("goback");
}

void Step1_Whiskit::afterClap() {
  if (zoomLabel() != "foodsec") return;
  if (m.currentBaby) m.currentBaby->gotoAndStop("normal");
  m.responseTime = 0;
  send("zoomScreen.inZoom.zoomtovi", "normal");
  if (auto* list = m.clip("chklist")) list->gotoAndPlay("goback");
}

void Step1_Whiskit::afterHurray() {
  send("zoomScreen.inZoom.zoomtovi", "normal");
  if (zoomLabel() != "utensilsec") return;
  if (m.currentBaby) m.currentBaby->gotoAndStop("normal");
  m.responseTime = 0;
  if (auto* list = m.clip("chklist")) list->gotoAndPlay("goback");
}

void Step1_Whiskit::afterNice() {
  send("zoomScreen.inZoom.zoomtovi", "normal");
  const std::string zoom = zoomLabel();
  if (zoom != "fruitsec" && zoom != "petfoodsec") return;
  if (m.currentBaby) m.currentBaby->gotoAndStop("normal");
  m.responseTime = 0;
  closeUp.fruitItem = 0;
  if (auto* list = m.clip("chklist")) list->gotoAndPlay("goback");
}

// --- the dairy shelf's doors ---

void Step1_Whiskit::openShelf() {
  // The doors react only while openDoor is set and the hand is empty, so carrying an item across
  // them moves nothing.
  if (!openDoor || m.dragObject) return;
  std::array<engine::MovieClip*, 2> doors{m.clip("zoomScreen.inZoom.inpanel.door1"),
                                          m.clip("zoomScreen.inZoom.inpanel.door2")};
  if (!doors[0] || !doors[1]) return;
  const auto stateOf = [](engine::MovieClip* door) {
    // Frame 1 is tested before the label; a door that is neither there nor at "opendoor" is in
    // motion and counts as sliding.
    if (door->currentFrame() == 1) return shopping::DoorState::Shut;
    if (door->currentLabel() == "opendoor") return shopping::DoorState::Open;
    return shopping::DoorState::Sliding;
  };
  const engine::Point at = common::levels::pointerOnStage();
  std::array<bool, 2> hit{};
  for (std::size_t i = 0; i < doors.size(); ++i) hit[i] = doors[i]->hitTestPoint(at.x, at.y);
  const shopping::DoorAnswer answer =
      shopping::openShelf({stateOf(doors[0]), stateOf(doors[1])}, hit);
  for (std::size_t i = 0; i < doors.size(); ++i) {
    if (answer.moves[i] == shopping::DoorMove::Open) {
      m.playEffects("slide");
      doors[i]->gotoAndPlay(1);
      // Opening one door shuts the other: closeShelf() goes by the label, so it acts on a door
      // that already stands at "opendoor".
      closeShelf();
    } else if (answer.moves[i] == shopping::DoorMove::Shut) {
      doors[i]->gotoAndPlay("slidedoor");
    }
  }
}

void Step1_Whiskit::closeShelf() {
  for (const char* name : {"door1", "door2"}) {
    auto* door = m.clip(std::string("zoomScreen.inZoom.inpanel.") + name);
    // A shut or sliding door is passed over, so its movement is not started again from the
    // beginning.
    if (!door || door->currentLabel() != "opendoor") continue;
    m.playEffects("slide");
    door->gotoAndPlay("slidedoor");
  }
}

void Step1_Whiskit::stopFruitSound() {
  // Which name is sounding is not recorded, so all of them are stopped.
  for (int id : kNamingSounds) effects::stop(id);
}

}  // namespace whiskit
