/*
 * Keeps one snapshot in a shared static state and saves or shares it. initialize() sets up the
 * watermark and the Facebook side, snap() stores and stamps a picture, and saveLocal() and share()
 * then work on that picture until clear() or another snap(). Sharing goes through a second,
 * smaller canvas that is kept between calls. Without a snapshot, saving and sharing do nothing.
 */
#include "services/share/ShareUtil.h"

#include "engine/display/Bitmap.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/NativeAlert.h"
#include "engine/system/SaveFileDialog.h"
#include "foundation/log/Log.h"
#include "foundation/platform/Screen.h"
#include "foundation/platform/SystemUtil.h"
#include "services/ServiceSettings.h"
#include "services/share/PhotoFiles.h"
#include "services/share/SharekoExample.h"

namespace services {

namespace {

void print(const std::string& line) {
  engine::Runtime::current().console().print(line);
}

bool hasAlbum() {
  std::string p = shell::SystemUtil::platform();
  return p == "AND" || p == "IOS";
}

}  // namespace

void ShareUtil::PhotoAlbum::add(const engine::BitmapData& photo) {
  // The first free number is taken, so earlier photos are not overwritten.
  std::string error = writePng(photo, nextPhoto("album"));
  if (!error.empty()) print("[ShareUtil] the photo was not saved to the album: " + error);
}

ShareUtil::State& ShareUtil::state() {
  static State s;
  return s;
}

void ShareUtil::initialize(std::shared_ptr<engine::BitmapData> watermark,
                           std::shared_ptr<engine::BitmapData> watermark2x) {
  auto& s = state();
  // A watermark once set is kept; while it is null, later calls try again. A stage 769 wide takes
  // the normal one, 770 the double one.
  if (!s.watermark) {
    s.watermark = shell::Screen::STAGE_WIDTH > 769 ? std::move(watermark2x) : std::move(watermark);
    if (!s.watermark) print("no watermark");
  }
  if (!s.cr) s.cr = std::make_unique<PhotoAlbum>();
  if (shell::SystemUtil::language() != "zh-cn" && !s.fbInitialized) {
    SharekoExample::getInstance().init();
    s.fbInitialized = true;
  }
}

void ShareUtil::snap(std::shared_ptr<engine::BitmapData> bitmapData) {
  auto& s = state();
  s.snapshot = std::move(bitmapData);
  if (s.snapshot && s.watermark) {
    engine::Bitmap mark(s.watermark);
    // The mark sits 5 from the left and bottom edges: at y = 555 for a snapshot 600 high and a
    // mark 40 high. It is drawn into the caller's bitmap itself, not into a copy.
    s.snapshot->draw(
        mark,
        engine::Matrix{1, 0, 0, 1, 5, double(s.snapshot->height() - s.watermark->height() - 5)});
  }
}

// True says that there was a snapshot, not that a file was written: a failed encoding also returns
// true.
bool ShareUtil::saveLocal() {
  auto& s = state();
  if (!s.snapshot) return false;
  if (hasAlbum()) {
    if (!s.cr) s.cr = std::make_unique<PhotoAlbum>();
    // The notice shows at once; the album's write is not waited for.
    engine::NativeAlert::show(shell::i18n("提示"), shell::i18n("已经将照片保存到您的相册"), {"OK"},
                              [](int) {});
    s.cr->add(*s.snapshot);
    return true;
  }
  std::string error;
  auto png = s.snapshot->encodePng(&error);
  if (png.empty()) {
    print("[ShareUtil] cannot encode the photo: " + error);
    return true;
  }
  engine::SaveFileDialog::save(png, "", [](const platform::SaveOutcome&) {});
  return true;
}

void ShareUtil::share() {
  auto& s = state();
  if (!s.snapshot) return;
  const double scale = 0.6;
  // The first share fixes the canvas size: 1000 x 800 gives 600 x 480. A later picture 900 wide
  // covers just 540 of the 600, so the canvas is cleared; a larger one is cut off at its edge.
  if (!s.content) {
    s.content = std::make_shared<engine::BitmapData>(
        int(s.snapshot->width() * scale), int(s.snapshot->height() * scale), false, 0xFF000000);
  } else if (s.snapshot->width() * scale < s.content->width() ||
             s.snapshot->height() * scale < s.content->height()) {
    // A copy that does not cover the canvas would leave part of the earlier
    // one in the shared picture: only then is the canvas cleared first.
    s.content->fillRect(s.content->rect(), 0xFF000000);
  }
  engine::Bitmap picture(s.snapshot);
  s.content->draw(picture, engine::Matrix{scale, 0, 0, scale, 0, 0});
  if (shell::SystemUtil::language() == "zh-cn") {
    std::string error = writePng(*s.content, storageFolder() / "temp.png");
    if (!error.empty()) print("[ShareUtil] " + error);
    return;
  }
  std::string message = shell::i18n("免费手机游戏尽在" + ServiceSettings::mobileSite());
  // The next share redraws this canvas, so SharekoExample copies it when the post has to wait for
  // a login.
  SharekoExample::getInstance().postPhotoFacebook(message, s.content, [](const SocialEvent&) {});
}

void ShareUtil::clear() {
  state().snapshot.reset();
}

void ShareUtil::onFacebookEvent(engine::Event& event) {
  using E = SocialEvent;
  const std::string& t = event.type();
  if (t == E::FB_DIALOG_CANCELLED || t == E::FB_DIALOG_FAILED || t == E::FB_LOGIN_CANCELLED ||
      t == E::FB_LOGIN_FAILED || t == E::FB_REQUEST_FAILED) {
    // With the snapshot gone, a login completed later makes share() return at once.
    state().snapshot.reset();
  } else if (t == E::FB_LOGIN_COMPLETED) {
    share();
  }
}

}  // namespace services
