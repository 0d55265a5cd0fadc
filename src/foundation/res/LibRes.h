#pragma once

#include <memory>
#include <string>

#include "engine/code/ModuleLoader.h"
#include "engine/core/Object.h"
#include "foundation/res/Res.h"

namespace shell {

// A module file: once downloaded, its bytes are loaded into the running code
// space, and only then is "complete" reported, so the module's classes can be
// created by name from the requester's callback on.
//
// Module code is taken only from files inside the application directory: a
// URL, an absolute path or a path that climbs out through ".." is refused
// without a request. A refused record, like bytes that do not load as a
// module, never reports "complete"; it writes a console line and tells its
// loader queue it has given up (ResEvent::ABANDON).
class LibRes : public Res {
 public:
  explicit LibRes(std::string path);

  // The root object of the loaded module (null when it names none).
  const std::shared_ptr<engine::Object>& content() const { return content_; }
  // The class name of that root object.
  const std::string& linkageClass() const { return linkageClass_; }

  // Whether module code may be loaded from `url`: a relative path that stays
  // inside the application directory.
  static bool mayLoadCodeFrom(const std::string& url);

  void startLoad() override;

 protected:
  void completeHandler(engine::Event& event) override;
  virtual void loader_completeHandler(engine::ModuleEvent& event);

  std::shared_ptr<engine::ModuleLoader> loader;

 private:
  void loader_errorHandler(engine::ErrorEvent& event);
  void releaseLoader();

  std::shared_ptr<engine::Object> content_;
  std::string linkageClass_;
};

}  // namespace shell
