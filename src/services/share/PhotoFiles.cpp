#include "services/share/PhotoFiles.h"

#include <fstream>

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
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  out.close();
  if (!out) return "cannot write " + path.string();
  return {};
}

}  // namespace services
