/*
 * Turns downloaded bytes into a bitmap, using the two-stage "complete" of Res but bypassing the
 * module loader of LibRes. The raw event is stopped, the bytes are decoded, and a second
 * "complete" follows through callLater.
 */
#include "foundation/res/ImageRes.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/util/CallLater.h"

namespace shell {

ImageRes::ImageRes(std::string path) : LibRes(std::move(path)) {}

void ImageRes::startLoad() {
  // Images are data, not code: the module-file restriction does not apply.
  Res::startLoad();
}

void ImageRes::completeHandler(engine::Event& event) {
  // Without this the second "complete" would come back here and decode again.
  unsubscribeCompleteHandler();
  event.stopImmediatePropagation();
  const std::string& bytes = data();
  std::string error;
  auto picture =
      engine::BitmapData::decode(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), &error);
  if (!picture) {
    abandon("ImageRes: " + path() + " is not an image that can be decoded (" + error + ")");
    return;
  }
  bitmapData_ = std::move(picture);
  setState(ResState::LoadComplete);
  callLater([life = lifeToken(), keep = strongRef(), this] {
    if (life.expired()) return;
    engine::Event done(engine::Event::COMPLETE);
    dispatchEvent(done);
  });
}

bool ImageRes::dispose() {
  // Released before "dispose" is reported, so its listeners find no bitmap here.
  bitmapData_.reset();
  return Res::dispose();
}

}  // namespace shell
