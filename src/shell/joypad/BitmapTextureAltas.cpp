#include "shell/joypad/BitmapTextureAltas.h"

#include <regex>
#include <stdexcept>

#include "engine/display/Bitmap.h"
#include "engine/display/BitmapData.h"

namespace shell {

namespace {

int wholeNumber(const std::map<std::string, std::string>& attrs, const std::string& key,
                const std::string& name) {
  auto it = attrs.find(key);
  if (it == attrs.end()) throw std::invalid_argument("SubTexture \"" + name + "\" has no " + key);
  const std::string& text = it->second;
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    throw std::invalid_argument("SubTexture \"" + name + "\" has a bad " + key + ": \"" + text +
                                "\"");
  return std::stoi(text);
}

}  // namespace

BitmapTextureAltas::BitmapTextureAltas(std::shared_ptr<engine::BitmapData> picture,
                                       const std::string& xml)
    : picture_(std::move(picture)) {
  if (!picture_) throw std::invalid_argument("texture atlas without a picture");
  static const std::regex element(R"(<SubTexture\b([^>]*)>)");
  static const std::regex attribute(R"re(([A-Za-z_][\w.-]*)\s*=\s*"([^"]*)")re");
  for (std::sregex_iterator e(xml.begin(), xml.end(), element), end; e != end; ++e) {
    std::map<std::string, std::string> attrs;
    const std::string body = (*e)[1].str();
    for (std::sregex_iterator a(body.begin(), body.end(), attribute); a != end; ++a)
      attrs[(*a)[1].str()] = (*a)[2].str();
    auto name = attrs.find("name");
    if (name == attrs.end() || name->second.empty())
      throw std::invalid_argument("SubTexture without a name");
    const std::string& n = name->second;
    int x = wholeNumber(attrs, "x", n), y = wholeNumber(attrs, "y", n);
    int w = wholeNumber(attrs, "width", n), h = wholeNumber(attrs, "height", n);
    if (w == 0 || h == 0 || x + w > picture_->width() || y + h > picture_->height())
      throw std::invalid_argument("SubTexture \"" + n + "\" does not fit its picture");
    regions_[n] = engine::Rectangle{static_cast<double>(x), static_cast<double>(y),
                                    static_cast<double>(w), static_cast<double>(h)};
  }
}

std::shared_ptr<engine::Bitmap> BitmapTextureAltas::getBitmap(const std::string& name) {
  auto region = regions_.find(name);
  if (region == regions_.end()) return nullptr;
  auto& data = cut_[name];
  if (!data) {
    const engine::Rectangle& r = region->second;
    data = std::make_shared<engine::BitmapData>(static_cast<int>(r.width),
                                                static_cast<int>(r.height), true, 0);
    data->copyPixels(*picture_, r, engine::Point{0, 0});
  }
  return engine::make<engine::Bitmap>(data, true);
}

}  // namespace shell
