/*
 * Opens fonts on demand, keeps them open for reuse and measures text with them. measure picks a
 * face through faceFor, asks font for a handle at a whole pixel size, then scales the result to
 * the fractional size asked for. faceFor goes through font as well, so both share one cache and
 * one record of faces that would not open. Where no font opens, measure falls back to an estimate.
 */
#include "platform/render/Fonts.h"

#include <algorithm>
#include <cmath>

#include "platform/render/TtfApi.h"
#include "platform/render/Utf8.h"

namespace platform {

namespace {
constexpr const char* kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kCjk = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kMaxPixelSize = 512;
}  // namespace

void FontLibrary::FontCloser::operator()(void* f) const {
  // A font was opened, so the font engine is loaded.
  std::string unused;
  if (const TtfApi* ttf = ttfApi(unused); f && ttf) ttf->TTF_CloseFont(static_cast<TTF_Font*>(f));
}

FontLibrary::FontLibrary() : ttf_(ttfApi(error_)) {
  if (!ttf_) {
    error_ = "font engine failed to start: " + error_;
  } else if (ttf_->TTF_Init() == 0) {
    // Gates both font() and the destructor's TTF_Quit, so a successful TTF_Init is matched by
    // exactly one quit.
    started_ = true;
  } else {
    error_ = std::string("font engine failed to start: ") + TTF_GetError();
  }
}

FontLibrary::~FontLibrary() {
  fonts_.clear();  // fonts close before the engine stops
  if (started_) ttf_->TTF_Quit();
}

const char* FontLibrary::pathOf(Face face) {
  switch (face) {
    case Face::Sans:
      return kSans;
    case Face::SansBold:
      return kSansBold;
    case Face::Cjk:
    case Face::CjkBold:
      return kCjk;
  }
  return kSans;
}

bool FontLibrary::available() {
  return started_ && (font(Face::Sans, 12) || font(Face::Cjk, 12));
}

void* FontLibrary::font(Face face, int pixelSize) {
  if (!started_) return nullptr;
  // Clamped before the key is built, so sizes 600 and 512 share one cache entry.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  auto key = std::make_pair(face, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
  // The mark is per face, not per size: after a failed open, only sizes already cached are still
  // served.
  if (missing_[face]) return nullptr;
  TTF_Font* f = ttf_->TTF_OpenFont(pathOf(face), pixelSize);
  if (!f) {
    // A missing file stays missing: remember it instead of retrying every frame.
    missing_[face] = true;
    error_ = std::string("cannot open font ") + pathOf(face) + ": " + TTF_GetError();
    // Without the bold file, bold text uses the regular face made bold.
    if (face == Face::SansBold) {
      if (TTF_Font* regular = ttf_->TTF_OpenFont(kSans, pixelSize)) {
        ttf_->TTF_SetFontStyle(regular, TTF_STYLE_BOLD);
        missing_[face] = false;
        f = regular;
      }
    }
    if (!f) return nullptr;
  }
  if (face == Face::CjkBold) ttf_->TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  ttf_->TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  void* handle = f;
  fonts_.emplace(key, std::unique_ptr<void, FontCloser>(handle));
  return handle;
}

FontLibrary::Face FontLibrary::faceFor(std::string_view utf8, bool bold) {
  Face main = bold ? Face::SansBold : Face::Sans;
  // Which characters a face has does not depend on the size, so one fixed size serves as the probe
  // and stays cached.
  auto* sans = static_cast<TTF_Font*>(font(main, 16));
  bool needCjk = !sans;
  if (sans) {
    for (std::size_t i = 0; i < utf8.size() && !needCjk;) {
      char32_t cp = decodeUtf8(utf8, i);
      if (cp >= 0x80 && !ttf_->TTF_GlyphIsProvided32(sans, cp)) needCjk = true;
    }
  }
  if (!needCjk) return main;
  return bold ? Face::CjkBold : Face::Cjk;
}

TextSize FontLibrary::measure(std::string_view utf8, double size, bool bold) {
  if (size <= 0 || utf8.empty()) return {0, size > 0 ? size * 1.2 : 0};
  int px = std::clamp(static_cast<int>(std::lround(size)), 1, kMaxPixelSize);
  auto* f = static_cast<TTF_Font*>(font(faceFor(utf8, bold), px));
  if (!f) {
    // The same estimate the text fields use for layout.
    double w = 0;
    // At size 10, one ASCII letter and one Chinese character give 6 + 10 = 16.
    for (std::size_t i = 0; i < utf8.size();)
      w += (decodeUtf8(utf8, i) >= 0x800 ? 1.0 : 0.6) * size;
    return {w, size * 1.2};
  }
  // The view need not end in a null byte, which TTF_SizeUTF8 relies on.
  std::string text(utf8);
  int w = 0, h = 0;
  if (ttf_->TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return {0, size * 1.2};
  // Undoes the rounding and the clamp: size 12.4 is measured at 12 pixels and scaled by 12.4 / 12,
  // size 1024 at 512 and doubled.
  double k = size / px;
  return {w * k, ttf_->TTF_FontHeight(f) * k};
}

TextSize measureText(std::string_view utf8, double size, bool bold) {
  FontLibrary fonts;
  return fonts.measure(utf8, size, bold);
}

}  // namespace platform
