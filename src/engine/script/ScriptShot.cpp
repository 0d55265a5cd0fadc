#include "engine/script/ScriptShot.h"

// The stage renderer provides the PNG writer; until it is part of the build a
// shot fails with a message instead of writing nothing silently.
#if __has_include("engine/render/Snapshot.h")
#include "engine/render/Snapshot.h"
#define TOVI_HAS_SNAPSHOT 1
#endif

namespace engine {

bool writeScriptShot(Stage& stage, const std::string& path, std::string& error) {
#ifdef TOVI_HAS_SNAPSHOT
  std::string why;
  if (writeStagePng(stage, path, &why)) return true;
  error = why.empty() ? "cannot write " + path : why;
  return false;
#else
  (void)stage;
  error = "cannot write " + path + ": this build has no stage renderer";
  return false;
#endif
}

}  // namespace engine
