#pragma once

// Whiskit's level frame on a small fixture level of its own runtime: the
// machinery of a level's parameters started on it, ticked by hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/code/Domain.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/library/SymbolLibrary.h"
#include "engine/runtime/Runtime.h"
#include "games/whiskit/Whiskit.h"
#include "games/whiskit/levels/machinery/LevelMachinery.h"
#include "support/Headless.h"

namespace whiskit_machinery_test {

namespace wm = whiskit::machinery;
using whiskit::Whiskit;

struct WhiskitMachineryRig {
  WhiskitMachineryRig()
      : rt_(support::quietOptions()), domain_(std::make_shared<engine::Domain>(rt_.rootDomain())) {
    Whiskit::resetState();
    engine::LibraryLoad load = engine::SymbolLibrary::fromJson(R"({"symbols": [
      {"name": "Bar", "frames": 100, "stops": "all"},
      {"name": "Rig", "frames": 9, "stops": "all",
       "labels": {"normal": 1, "watch": 2, "tense": 3, "sobbing": 4, "lookdown": 5,
                  "Expnormal": 6, "Exptense": 7, "Expsobbing": 8, "blank": 9}},
      {"name": "Parrot", "frames": 2, "stops": "all",
       "labels": {"normalparrot": 1, "tenseparrot": 2}},
      {"name": "Keys", "frames": 4, "stops": "all",
       "labels": {"h_askfloor": 1, "h_book": 2, "h_think": 3, "h_fruitthink": 4}},
      {"name": "Bubble", "frames": 3, "stops": [1, 3], "labels": {"end": 3},
       "children": [{"name": "hint", "symbol": "Keys"}]},
      {"name": "Level", "frames": 1, "stops": "all", "children": [
        {"name": "gameBar", "symbol": "Bar"},
        {"name": "tovi", "symbol": "Rig"},
        {"name": "parrot", "symbol": "Parrot"},
        {"name": "hint", "symbol": "Bubble"},
        {"name": "txtTime", "text": "", "w": 80, "h": 20},
        {"name": "scoreText", "text": "", "w": 80, "h": 20}
      ]}
    ]})",
                                                               "machinery.json");
    EXPECT_TRUE(load.ok());
    domain_->addLibrary(load.library);
    level_ = domain_->create<engine::MovieClip>("Level", nullptr);
    rt_.stage().addChild(level_);
  }
  ~WhiskitMachineryRig() { Whiskit::resetState(); }

  // The level frame of `params`, started, with the bubble calling actHint
  // when it reaches "end" and `tovi` as the current character.
  // `hooks`, when given, stand for the level's and outlive the machinery.
  std::unique_ptr<wm::LevelMachinery> start(const wm::LevelParams& params,
                                            wm::LevelHooks* hooks = nullptr) {
    auto m = hooks ? std::make_unique<wm::LevelMachinery>(*level_, params, *hooks)
                   : std::make_unique<wm::LevelMachinery>(*level_, params);
    m->init();
    m->currentBaby = clip("tovi");
    engine::MovieClip* bubble = clip("hint");
    bubble->addFrameScript(3, [bubble, raw = m.get()] {
      bubble->stop();
      raw->actHint();
    });
    return m;
  }

  // A level whose final state shows, or does not, at the time-out.
  struct FinalState : wm::LevelHooks {
    explicit FinalState(bool shown) : shown(shown) {}
    bool finalStateShown(bool /*goal*/) const override { return shown; }
    bool shown;
  };

  void tick(wm::LevelMachinery& m, int n = 1) {
    for (int i = 0; i < n; ++i) {
      rt_.tick();
      m.onEnter();
    }
  }

  engine::MovieClip* clip(const std::string& name) {
    return level_->child<engine::MovieClip>(name).get();
  }
  std::string text(const std::string& name) {
    return level_->child<engine::TextField>(name)->text();
  }

  engine::Runtime rt_;
  std::shared_ptr<engine::Domain> domain_;
  std::shared_ptr<engine::MovieClip> level_;
};

}  // namespace whiskit_machinery_test
