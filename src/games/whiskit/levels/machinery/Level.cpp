/*
 * Passes the engine's start, tick and tap calls on to the machinery m and gives the levels scene
 * helpers that skip a missing instance. init runs the base start, then the machinery's, then
 * setInitState, so a level's own scene and first demand are laid over the shared start.
 */
#include "games/whiskit/levels/machinery/Level.h"

#include <utility>

#include "games/common/levels/SceneLookup.h"

namespace whiskit::machinery {

// m is built before cues_ and before the derived level, so a hook called from its constructor
// would not reach the level's override.
Level::Level(const LevelParams& params, std::span<const Cue> cues)
    : m(*this, params, *this), cues_(cues) {
  // A level waits on its first frame; its own frames move it on.
  addFrameScript(1, [this] { stop(); });
}

bool Level::callLevel(const std::string& method) {
  if (method == "actHint") {
    m.actHint();
    return true;
  }
  return ownCall(method);
}

void Level::init() {
  Step_Whiskit::init();
  m.init();
  setInitState();
}

void Level::onEnter(engine::Event&) {
  m.onEnter();
}

void Level::onDown(engine::MouseEvent& e) {
  auto* tapped = dynamic_cast<engine::DisplayObject*>(e.target());
  m.onDown(tapped ? tapped->name() : std::string());
}

bool Level::overlaps(const std::string& path) const {
  const engine::DisplayObject* target = m.find(path);
  return m.dragObject && target && m.dragObject->hitTestObject(*target);
}

void Level::takesTaps(const std::string& path, bool taps) {
  common::levels::takesTaps(m.find(path), taps);
}

void Level::send(const std::string& path, const std::string& label) {
  if (auto* c = m.clip(path)) c->gotoAndStop(label);
}

void Level::show(const std::string& path, bool shown, double alpha) {
  if (auto* o = m.find(path)) {
    o->setVisible(shown);
    o->setAlpha(alpha);
  }
}

// Hiding the bubble makes Demand::shown() false, so rules for a carried Tovi must test atEnd.
Pick Level::liftTovi(std::shared_ptr<engine::MovieClip> baby, const std::string& dropPlace) {
  m.stopBabySound();
  if (auto* bubble = m.find("hint")) bubble->setVisible(false);
  if (m.currentBaby) m.currentBaby->gotoAndStop("blank");
  takesTaps(dropPlace, true);
  return Pick{std::move(baby), nullptr};
}

}  // namespace whiskit::machinery
