#pragma once

#include <optional>
#include <string>

namespace engine {

class StateRegistry;

// What a script reads from, and tells, the application around the runtime:
// the shell implements it; the defaults answer "nothing there".
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;

  // state.<Game>.<field>: keys "<Game>.<field>".
  virtual const StateRegistry* state() const { return nullptr; }
  // sound.<Game>.<ID>.playing|volume: keys "<Game>.<ID>.playing" and "<Game>.<ID>.volume".
  virtual const StateRegistry* sounds() const { return nullptr; }
  // The text of the day's log file.
  virtual std::string log() const { return {}; }
  // The last address given to the URL opener.
  virtual std::string opened() const { return {}; }
  // The texts of the last native alert.
  virtual std::string alert() const { return {}; }
  // The last request of the save dialog: "PNG WxH name=NAME" for a picture,
  // "BYTES N name=NAME" for other data; empty before any.
  virtual std::string saved() const { return {}; }
  // The exit code the application asked for, or -1.
  virtual int exited() const { return -1; }
  // The button index the next native alert returns; nothing makes the next
  // alert one that cannot be shown.
  virtual void answerNextAlert(std::optional<int> /*button*/) {}
};

}  // namespace engine
