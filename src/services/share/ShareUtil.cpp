#include "services/share/ShareUtil.h"

#include <filesystem>
#include <fstream>

#include "engine/display/Bitmap.h"
#include "engine/runtime/Runtime.h"
#include "engine/system/File.h"
#include "engine/system/NativeAlert.h"
#include "engine/system/SaveFileDialog.h"
#include "foundation/log/Log.h"
#include "foundation/platform/Screen.h"
#include "foundation/platform/SystemUtil.h"
#include "services/ServiceSettings.h"

namespace services {

namespace {

void print(const std::string& line) {
  engine::Runtime::current().console().print(line);
}

bool hasAlbum() {
  std::string p = shell::SystemUtil::platform();
  return p == "AND" || p == "IOS";
}

// Writes the PNG of `picture` to `relative` under the storage directory,
// making its folder; the error, or empty on success.
std::string writePng(const engine::BitmapData& picture, const std::filesystem::path& path) {
  std::string error;
  auto png = picture.encodePng(&error);
  if (png.empty()) return "cannot encode the picture: " + error;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  out.close();
  if (!out) return "cannot write " + path.string();
  return {};
}

std::filesystem::path storage() {
  return engine::File::applicationStorageDirectory().nativePath();
}

// The first free "<folder>/photo-N.png", N from 1.
std::filesystem::path nextPhoto(const std::string& folder) {
  for (int n = 1;; ++n) {
    auto p = storage() / folder / ("photo-" + std::to_string(n) + ".png");
    if (!std::filesystem::exists(p)) return p;
  }
}

}  // namespace

ShareUtil::State& ShareUtil::state() {
  static State s;
  return s;
}

void ShareUtil::initialize(std::shared_ptr<engine::BitmapData> watermark,
                           std::shared_ptr<engine::BitmapData> watermark2x) {
  auto& s = state();
  if (!s.watermark) {
    s.watermark = shell::Screen::STAGE_WIDTH > 769 ? std::move(watermark2x) : std::move(watermark);
    if (!s.watermark) print("no watermark");
  }
  if (shell::SystemUtil::language() != "zh-cn") s.fbInitialized = true;
}

void ShareUtil::snap(std::shared_ptr<engine::BitmapData> bitmapData) {
  auto& s = state();
  s.snapshot = std::move(bitmapData);
  if (s.snapshot && s.watermark) {
    engine::Bitmap mark(s.watermark);
    s.snapshot->draw(
        mark,
        engine::Matrix{1, 0, 0, 1, 5, double(s.snapshot->height() - s.watermark->height() - 5)});
  }
}

bool ShareUtil::saveLocal() {
  auto& s = state();
  if (!s.snapshot) return false;
  if (hasAlbum()) {
    auto path = nextPhoto("album");
    std::string error = writePng(*s.snapshot, path);
    if (!error.empty()) {
      print("[ShareUtil] the photo was not saved to the album: " + error);
      return true;
    }
    engine::NativeAlert::show(shell::i18n("提示"), shell::i18n("已经将照片保存到您的相册"), {"OK"},
                              [](int) {});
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
  if (!s.content)
    s.content = std::make_shared<engine::BitmapData>(
        int(s.snapshot->width() * 0.6), int(s.snapshot->height() * 0.6), false, 0xFF000000);
  // Cleared first, so a smaller snapshot leaves nothing of an earlier one.
  s.content->fillRect(s.content->rect(), 0xFF000000);
  engine::Bitmap picture(s.snapshot);
  s.content->draw(picture, engine::Matrix{0.6, 0, 0, 0.6, 0, 0});
  if (shell::SystemUtil::language() == "zh-cn") {
    std::string error = writePng(*s.content, storage() / "temp.png");
    if (!error.empty()) print("[ShareUtil] " + error);
    return;
  }
  std::string message = shell::i18n("免费手机游戏尽在" + ServiceSettings::mobileSite());
  if (!s.fbInitialized) {
    print("[SharekoExample] Facebook is not set up; the photo is not posted");
    return;
  }
  // The desktop's Facebook side: the post lands in "shared/".
  auto path = nextPhoto("shared");
  std::string error = writePng(*s.content, path);
  if (!error.empty()) {
    print("[SharekoExample] " + error);
    return;
  }
  std::ofstream(path.string() + ".txt") << message << "\n";
  print("[SharekoExample] posted fb pic.");
}

void ShareUtil::clear() {
  state().snapshot.reset();
}

}  // namespace services
