#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace platform {

struct TtfApi;

struct TextSize {
  double width = 0;
  double height = 0;
};

// Opened fonts by face and pixel size. DejaVu Sans is the main face; text with
// characters it lacks (Chinese) uses WenQuanYi Micro Hei. The font engine is
// started for the life of the library (the font engine counts its users, so
// several libraries may live at once).
class FontLibrary {
 public:
  FontLibrary();
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // False when the font engine failed to start or no font file was found;
  // text then draws nothing and measures by an estimate.
  bool available();
  const std::string& error() const { return error_; }

  // Size of one line of text at a size in pixels.
  TextSize measure(std::string_view utf8, double size, bool bold = false);

  enum class Face { Sans, SansBold, Cjk, CjkBold };
  // The face that draws every character of the text (CJK when the main face lacks one).
  Face faceFor(std::string_view utf8, bool bold);
  // An open font (a TTF_Font*), or null when it cannot be opened. Owned by the library.
  void* font(Face face, int pixelSize);

  static const char* pathOf(Face face);
  // The font engine's functions, null when it could not be loaded (and then
  // no font opens).
  const TtfApi* api() const { return ttf_; }

 private:
  struct FontCloser {
    void operator()(void* f) const;
  };
  const TtfApi* ttf_ = nullptr;
  bool started_ = false;
  std::string error_;
  std::map<std::pair<Face, int>, std::unique_ptr<void, FontCloser>> fonts_;
  std::map<Face, bool> missing_;
};

// Measures text with a library of its own; for occasional use (each call opens fonts).
TextSize measureText(std::string_view utf8, double size, bool bold = false);

}  // namespace platform
