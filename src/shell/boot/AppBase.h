#pragma once

#include "engine/display/MovieClip.h"
#include "engine/events/Event.h"

namespace shell {

// The root timeline of the application: stops on its first frame, writes the
// log's first line and logs every uncaught error of the application.
class AppBase : public engine::MovieClip {
 public:
  AppBase();

 private:
  void onUncaughtError(engine::Event& event);
};

}  // namespace shell
