#pragma once

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"
#include "engine/system/SystemControl.h"

namespace common::frame {

// Pause and resume of the games whose pause screen lies over a still picture
// of the level: the document class `Doc` holds `pauseScreen`, `pausedBmp`,
// `container`, `goingToClose` and the class-wide `Paused`, `isLevelUp`,
// `musicOff`, `soundOff` and `soundController`. The volumes each game sets
// back differ; everything else is one design.
struct PauseVolumes {
  int resumeMusic;
  int resumeSound;
  int activeMusic;
  int activeSound;
  int clickSound;  // the id played when the pause screen goes
};

inline constexpr int kSnapshotWidth = 800;
inline constexpr int kSnapshotHeight = 480;

template <class Doc>
class PauseOverSnapshot {
 public:
  PauseOverSnapshot(Doc& doc, bool& silencedWithoutPause, const PauseVolumes& volumes)
      : doc_(doc), silenced_(silencedWithoutPause), v_(volumes) {}

  bool pauseScreenShown() const { return doc_.pauseScreen && doc_.pauseScreen->parent() == &doc_; }

  void pauseGame() {
    if (doc_.goingToClose) return;
    if (doc_.container && !Doc::isLevelUp) {
      if (pauseScreenShown())
        doc_.setChildIndex(doc_.pauseScreen.get(), doc_.numChildren() - 1);
      else
        doc_.addChild(doc_.pauseScreen);
      doc_.pauseScreen->init();
      if (!doc_.pausedBmp)
        doc_.pausedBmp = engine::make<engine::Bitmap>(std::make_shared<engine::BitmapData>(
            kSnapshotWidth, kSnapshotHeight, true, 0xFFFFFFFF));
      doc_.pausedBmp->bitmapData()->draw(*doc_.container);
      if (doc_.pausedBmp->parent() != doc_.pauseScreen.get())
        doc_.pauseScreen->addChildAt(doc_.pausedBmp, 0);
      Doc::Paused = true;
    } else if (doc_.container) {
      silenced_ = true;
    }
    Doc::soundController->setMusicVolume(0);
    Doc::soundController->setSoundVolume(0);
  }

  void unpauseGame() {
    silenced_ = false;
    if (pauseScreenShown()) {
      doc_.pauseScreen->remove();
      Doc::soundController->playSound(v_.clickSound);
      Doc::Paused = false;
      doc_.removeChild(doc_.pauseScreen.get());
    }
    dropSnapshot();
    setVolumes(v_.resumeMusic, v_.resumeSound);
  }

  // Keeps the device awake while the game is in front; the sound comes back
  // unless the pause screen is up.
  void handleActive() {
    engine::setKeepAwake(true);
    silenced_ = false;
    if (pauseScreenShown()) {
      Doc::soundController->setMusicVolume(0);
      Doc::soundController->setSoundVolume(0);
      return;
    }
    setVolumes(v_.activeMusic, v_.activeSound);
  }

  void dropSnapshot() {
    if (!doc_.pausedBmp) return;
    if (doc_.pauseScreen && doc_.pausedBmp->parent() == doc_.pauseScreen.get())
      doc_.pauseScreen->removeChild(doc_.pausedBmp.get());
    doc_.pausedBmp.reset();
  }

  // A pause that could put up no pause screen silenced the game: the next
  // screen or level brings the sound back.
  void restoreSilencedSound() {
    if (!silenced_) return;
    silenced_ = false;
    setVolumes(v_.resumeMusic, v_.resumeSound);
  }

 private:
  void setVolumes(int music, int sound) {
    if (!Doc::musicOff) Doc::soundController->setMusicVolume(music);
    if (!Doc::soundOff) Doc::soundController->setSoundVolume(sound);
  }

  Doc& doc_;
  bool& silenced_;
  const PauseVolumes& v_;
};

}  // namespace common::frame
