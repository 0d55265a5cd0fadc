#include "shell/boot/AppBase.h"

#include "engine/code/Domain.h"
#include "engine/runtime/Runtime.h"
#include "foundation/log/Log.h"
#include "foundation/util/StringUtil.h"

namespace shell {

AppBase::AppBase() {
  stop();
  try {
    trace2("what is the problem?");
    engine::Runtime::current().rootDomain()->addEventListener(
        engine::UncaughtErrorEvent::UNCAUGHT_ERROR, this, &AppBase::onUncaughtError);
  } catch (...) {
    // Logging is best effort; the application starts regardless.
  }
}

void AppBase::onUncaughtError(engine::Event& event) {
  auto* e = dynamic_cast<engine::UncaughtErrorEvent*>(&event);
  if (!e) return;
  if (e->errorType == "ErrorEvent") {
    trace2(StringUtil::substitute("error occured: [{0}] ,{1}",
                                  {std::to_string(e->errorID), e->message}));
  } else {
    trace2(e->errorType + ": " + e->message + "\n" + e->trace);
  }
  // Written to the console and the log here; nothing more to show.
  e->preventDefault();
}

}  // namespace shell
