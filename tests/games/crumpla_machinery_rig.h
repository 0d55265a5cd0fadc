/*
 * Builds a headless runtime, loads a small symbol library written as JSON into a child domain, and
 * puts one level clip under the machinery's control. The constructor prepares the runtime, library
 * and shared game flags; `start` then creates the level, builds the machinery over it and hooks it
 * to the level's frame events. From there each tick of `rt_` reaches the machinery through that
 * listener, and a test reads the outcome from the clips. `start` has to come before `baby` or
 * `bar`, which go through `m_`.
 */
#pragma once

// Crumpla's level machinery on a small fixture level of its own runtime: a
// fixture level on the stage with the machinery of a level's parameters.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "games/crumpla/Crumpla.h"
#include "games/crumpla/levels/machinery/LevelMachinery.h"
#include "support/Headless.h"

namespace crumpla_machinery_test {

using crumpla::Crumpla;
using crumpla::machinery::LevelMachinery;
using crumpla::machinery::LevelParams;

// Instance names and frame labels here are what code looks clips up by, so renaming one breaks
// lookups such as `clip("tovi1")`. Clips with stops on all frames move only when code sends them
// to a frame. `Bubble` and `Panel` stop only on their first and last frames, so a bubble played
// from 1 passes 2 and rests on 3, labelled "end".
inline constexpr const char* kFixture = R"({"symbols": [
  {"name": "Bar", "frames": 100, "stops": "all"},
  {"name": "Hand", "frames": 40, "stops": "all"},
  {"name": "Baby", "frames": 18, "stops": "all",
   "labels": {"normal": 1, "watch": 2, "shock": 3, "lookdown": 4, "tense": 5, "sobbing": 6,
              "cry": 7, "happy": 8, "normalcardb": 9, "watchcardb": 10, "tensecardb": 11,
              "Expnormalcomb": 12, "Exptensecomb": 13, "Expsobbingcomb": 14, "blank": 15,
              "lookatdog": 16, "lookcat1": 17, "Exptensecrown": 18},
   "box": [-40, -40, 80, 80], "color": "#f5cba7"},
  {"name": "Inner", "frames": 5, "stops": "all",
   "labels": {"h_comb": 1, "h_mom": 2, "h_set": 3, "h_tissue": 4, "h_move": 5}},
  {"name": "Bubble", "frames": 3, "stops": [1, 3], "labels": {"end": 3},
   "children": [{"name": "hint", "symbol": "Inner"}]},
  {"name": "Smiley", "frames": 4, "stops": "all"},
  {"name": "Box", "frames": 1, "children": [
    {"name": "levelScore", "text": "", "w": 60, "h": 20},
    {"name": "bonusScore", "text": "", "w": 60, "h": 20, "y": 30},
    {"name": "mySmiley", "symbol": "Smiley", "y": 60}]},
  {"name": "Panel", "frames": 4, "stops": [1, 4], "labels": {"end": 4},
   "children": [{"name": "scoreBox", "symbol": "Box"}]},
  {"name": "Cat", "frames": 4, "stops": "all",
   "labels": {"normal": 1, "meow": 2, "normalcrown": 3, "meowcrown": 4}},
  {"name": "Lips", "frames": 1, "children": [
    {"name": "dirt", "box": [-10, -5, 20, 10], "color": "#7b241c"}]},
  {"name": "Baby2", "frames": 1, "children": [
    {"name": "tovihit", "box": [-30, -30, 60, 60], "color": "#f5cba7"},
    {"name": "lipbaby", "symbol": "Lips"}]},
  {"name": "Thing", "frames": 2, "stops": "all", "box": [-20, -20, 40, 40], "color": "#abebc6"},
  {"name": "Level", "frames": 1, "children": [
    {"name": "txtTime", "text": "", "w": 80, "h": 20},
    {"name": "scoreText", "text": "", "w": 80, "h": 20, "x": 100},
    {"name": "gameBar", "symbol": "Bar"},
    {"name": "hand", "symbol": "Hand"},
    {"name": "bighand", "symbol": "Thing", "mouseEnabled": false},
    {"name": "tovi1", "symbol": "Baby", "x": 400, "y": 240},
    {"name": "comb", "symbol": "Thing", "x": 100, "y": 400},
    {"name": "Dcomb", "symbol": "Thing", "x": -700},
    {"name": "tissue", "symbol": "Thing", "x": 200, "y": 400},
    {"name": "Dtissue", "symbol": "Thing", "x": -700},
    {"name": "cat", "symbol": "Cat", "x": 100, "y": 300},
    {"name": "tovi2", "symbol": "Baby2", "x": 600, "y": 300},
    {"name": "cat1", "symbol": "Cat", "x": 200, "y": 300},
    {"name": "cat2", "symbol": "Cat", "x": 300, "y": 300},
    {"name": "hint", "symbol": "Bubble", "x": 600, "y": 100, "visible": false},
    {"name": "levelUp", "symbol": "Panel", "visible": false}]}
]})";

struct CrumplaMachineryRig {
  CrumplaMachineryRig()
      : rt_(support::quietOptions()), domain_(std::make_shared<engine::Domain>(rt_.rootDomain())) {
    engine::LibraryLoad load = engine::SymbolLibrary::fromJson(kFixture, "machinery.json");
    // A constructor can't use gtest's fatal ASSERT macros, so a failed load is recorded and
    // construction carries on.
    EXPECT_TRUE(load.ok());
    domain_->addLibrary(load.library);
    // These flags are static and outlive a rig, so they are reset here to keep one test's result
    // out of the next.
    Crumpla::levelup = false;
    Crumpla::Paused = false;
    Crumpla::starCount = 0;
  }

  // A fixture level on the stage with a machinery of `params` on its ticks;
  // `hooks`, when given, stand for the level's.
  void start(const LevelParams& params,
             std::unique_ptr<crumpla::machinery::LevelHooks> hooks = {}) {
    // Call once per rig: a second call would leave the first level on the stage, its listener
    // driving the new machinery too.
    level_ = domain_->create<engine::MovieClip>("Level", nullptr);
    rt_.stage().addChild(level_);
    // Ownership moves before the machinery is built, so the reference it receives is to the object
    // the rig keeps; `hooks` itself is null from here on.
    hooks_ = std::move(hooks);
    m_ = hooks_ ? std::make_unique<LevelMachinery>(*level_, params, *hooks_)
                : std::make_unique<LevelMachinery>(*level_, params);
    // The current baby is set before `init`, and the listener is added after it, so no tick
    // reaches a machinery that isn't initialised.
    m_->currentBaby = m_->clip("tovi1");
    m_->init();
    // The lambda captures the rig's address, so the rig must stay in place while its runtime
    // ticks.
    level_->addEventListener(engine::Event::ENTER_FRAME, [this](engine::Event&) { m_->onEnter(); });
  }

  // Every one of the 18 `Baby` frames has its own label, so the label identifies the exact frame:
  // "tense" means 5.
  std::string baby() const { return m_->clip("tovi1")->currentLabel(); }
  int bar() const { return m_->clip("gameBar")->currentFrame(); }

  // Declaration order matters: `domain_` is built from `rt_`, and destruction runs in reverse, so
  // the machinery goes before the hooks and level it was given.
  engine::Runtime rt_;
  std::shared_ptr<engine::Domain> domain_;
  std::shared_ptr<engine::MovieClip> level_;
  std::unique_ptr<crumpla::machinery::LevelHooks> hooks_;
  std::unique_ptr<LevelMachinery> m_;
};

}  // namespace crumpla_machinery_test
