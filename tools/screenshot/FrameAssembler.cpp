#include "tools/screenshot/FrameAssembler.h"

#include <algorithm>
#include <utility>

namespace screenshot {

namespace {

const char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kHeaderSize = 6;

}  // namespace

FrameAssembler::Step FrameAssembler::next(std::string_view& in, Frame* out) {
  if (dropped_) return Step::Drop;
  if (!inBody_) {
    std::size_t take = std::min(in.size(), kHeaderSize - header_.size());
    header_.append(in.substr(0, take));
    in.remove_prefix(take);
    if (header_.size() < kHeaderSize) return Step::NeedMore;
    auto b = [&](int i) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(header_[i]));
    };
    type_ = static_cast<std::uint16_t>((b(0) << 8) | b(1));
    left_ = (b(2) << 24) | (b(3) << 16) | (b(4) << 8) | b(5);
    header_.clear();
    if (left_ > kMaxFrame) {
      reason_ =
          "a frame of " + std::to_string(left_) + " bytes, more than " + std::to_string(kMaxFrame);
      dropped_ = true;
      return Step::Drop;
    }
    inBody_ = true;
    body_.clear();
  }
  std::size_t take = std::min<std::size_t>(in.size(), left_);
  if (type_ == kScreenshot) body_.append(in.substr(0, take));
  in.remove_prefix(take);
  left_ -= static_cast<std::uint32_t>(take);
  if (left_ > 0) return Step::NeedMore;
  inBody_ = false;
  out->type = type_;
  out->body = std::exchange(body_, std::string());
  return Step::Frame;
}

bool parseScreenshot(const std::string& body, Screenshot* out, std::string* problem) {
  if (body.size() < 2) {
    *problem = "without an application id";
    return false;
  }
  std::size_t idLength = (static_cast<std::size_t>(static_cast<unsigned char>(body[0])) << 8) |
                         static_cast<unsigned char>(body[1]);
  if (body.size() < 2 + idLength) {
    *problem = "whose application id is cut short";
    return false;
  }
  std::string appId = body.substr(2, idLength);
  if (body.compare(2 + idLength, 8, kPngSignature, 8) != 0) {
    *problem = "from " + appId + " that is not a PNG";
    return false;
  }
  out->appId = std::move(appId);
  out->png = body.substr(2 + idLength);
  return true;
}

std::string safeFileStem(const std::string& appId) {
  std::string out;
  for (char c : appId.substr(0, 100)) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-' || c == '_';
    out.push_back(ok ? c : '_');
  }
  if (out.empty() || out.front() == '.') out.insert(out.begin(), '_');
  return out;
}

}  // namespace screenshot
