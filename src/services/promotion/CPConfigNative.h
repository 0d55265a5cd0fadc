#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "foundation/res/Res.h"

namespace services {

// The cross-promotion list as the host frame requests it. The request is not
// made yet: the record never completes, so the list never loads and nothing
// waits on a server.
class CPConfigNative : public shell::Res {
 public:
  explicit CPConfigNative(std::string path) : shell::Res(std::move(path)) {}
  void startLoad() override {}

  // The promotion entries in the answer's order.
  std::vector<std::shared_ptr<engine::DisplayObject>> dataProvider;
};

}  // namespace services
