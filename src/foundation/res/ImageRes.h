#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/BitmapData.h"
#include "foundation/res/LibRes.h"

namespace shell {

// An image file (PNG, JPEG or GIF), decoded as an image and never as code:
// "complete" is reported on the tick after the download, with bitmapData set.
// Bytes that do not decode give no "complete"; the record writes a console
// line and tells its loader queue it has given up. Images may come from any
// address the downloader accepts.
class ImageRes : public LibRes {
 public:
  explicit ImageRes(std::string path);

  const std::shared_ptr<engine::BitmapData>& bitmapData() const { return bitmapData_; }

  // An encoded image larger than this is refused before it is decoded.
  static constexpr std::uint64_t kMaxImageBytes = 16ull << 20;

  void startLoad() override;
  bool dispose() override;
  std::uint64_t maxAnswerBytes() const override { return kMaxImageBytes; }

 protected:
  void completeHandler(engine::Event& event) override;

 private:
  std::shared_ptr<engine::BitmapData> bitmapData_;
};

}  // namespace shell
