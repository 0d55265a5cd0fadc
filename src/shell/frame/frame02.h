#pragma once

#include <memory>
#include <string>

#include "engine/code/ModuleLoader.h"
#include "shell/frame/AppFrameBase.h"

namespace shell {

// This application's host frame: loads its embedded content, the game picker,
// and reports "gameReady" once the picker is shown.
class frame02 : public AppFrameBase {
 public:
  frame02();

  const std::shared_ptr<engine::DisplayObject>& game() const { return _game; }

 private:
  void addedToStage(engine::Event& e);
  void loadHandler(engine::Event& e);
  void onContentError(engine::Event& e);
  void updateBannerADHandler(engine::Event&) {}
  void showFullADHandler(engine::Event& e);
  void showMoreBtnHandler(engine::Event& e);

  std::string content_;  // the picker module's bytes
  std::shared_ptr<engine::ModuleLoader> loader_;
  std::shared_ptr<engine::DisplayObject> _game;
};

}  // namespace shell
