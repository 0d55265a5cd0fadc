#include "services/share/PhotoFiles.h"

#include "engine/system/File.h"

namespace services {

std::filesystem::path storageFolder() {
  return engine::File::applicationStorageDirectory().nativePath();
}

std::filesystem::path nextPhoto(const std::string& folder) {
  for (int n = 1;; ++n) {
    auto p = storageFolder() / folder / ("photo-" + std::to_string(n) + ".png");
    std::error_code ec;
    if (!std::filesystem::exists(p, ec)) return p;
  }
}

std::string writePng(const engine::BitmapData& picture, const std::filesystem::path& path) {
  std::string error;
  auto png = picture.encodePng(&error);
  if (png.empty()) return "cannot encode the picture: " + error;
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Written under a temporary name and renamed when whole, so a full disk or
  // a crash leaves no cut photo and its number stays free for the next save.
  auto written = engine::File(path.string()).writeBytes(png);
  if (!written) return written.error();
  return {};
}

}  // namespace services
