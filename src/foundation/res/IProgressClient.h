#pragma once

namespace shell {

class ResLoader;

// An observer that the resource manager attaches to a loader queue whenever
// a download is queued on it.
class IProgressClient {
 public:
  virtual ~IProgressClient() = default;
  virtual void listen(ResLoader& loader) = 0;
};

}  // namespace shell
