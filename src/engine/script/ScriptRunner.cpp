/*
 * Plays a script line by line against a runtime and counts what passed and failed. A Run holds the
 * state of one play: its step runs lines until one has to wait, the caller plays a tick, and the
 * next step counts that tick for the waiting line. Thus exactly one tick belongs between a step
 * that returned true and the next. A failing line is recorded and the script goes on. start or
 * startFile sets up the Run, and finish closes it and hands over the result.
 */
#include "engine/script/ScriptRunner.h"

#include <cerrno>
#include <charconv>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <thread>

#include "engine/display/Stage.h"
#include "engine/input/Pointer.h"
#include "engine/net/NetworkService.h"
#include "engine/render/Snapshot.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/KeyNames.h"
#include "engine/script/ObjectPath.h"
#include "engine/script/ScriptExpr.h"
#include "engine/script/ScriptLexer.h"

namespace engine {

std::string ScriptResult::summary() const {
  return std::to_string(passed) + " passed, " + std::to_string(failed) + " failed";
}

ScriptRunner::ScriptRunner(Runtime& runtime) : runtime_(runtime), host_(defaultHost_) {}

ScriptRunner::ScriptRunner(Runtime& runtime, ScriptHost& host) : runtime_(runtime), host_(host) {}

namespace {

using Tokens = std::vector<ScriptToken>;
using Outcome = ScriptExpr::Outcome;
using Result = ScriptExpr::Result;

// The line without its comment and surrounding blanks, for messages.
std::string displayText(std::string_view line) {
  // Follows the tokenizer's quoting rules so that a # inside quotes is kept. It also has to cope
  // with lines the tokenizer refuses, since their failure message shows this text too.
  bool quoted = false;
  size_t end = line.size();
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    // Skips the escaped character, so \" does not end the quoted text.
    if (quoted && c == '\\') {
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == '#' && !quoted) {
      end = i;
      break;
    }
  }
  std::string_view s = line.substr(0, end);
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return std::string(s);
}

// The whole word must be a number that fits an int: "-3" is accepted, while "1.5", "12px" and a
// value out of range give nullopt.
std::optional<int> parseInteger(const ScriptToken& t) {
  if (t.kind != ScriptToken::Kind::Word) return std::nullopt;
  int v = 0;
  auto [ptr, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), v);
  if (ec != std::errc() || ptr != t.text.data() + t.text.size()) return std::nullopt;
  return v;
}

// The text of a script file, or nullopt with `why` set when it cannot be read.
std::optional<std::string> readScript(const std::filesystem::path& file, std::string& why) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec) {
    why = ec.message();
    return std::nullopt;
  }
  // Some platforms open a folder as a stream without complaint and fail only on reading, so it is
  // caught here with a clearer message.
  if (std::filesystem::is_directory(status)) {
    why = "it is a folder";
    return std::nullopt;
  }
  // Cleared so that a value left by an earlier call is not reported as the reason. If opening sets
  // none, the general text is used.
  errno = 0;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    why = errno != 0 ? std::generic_category().message(errno) : "it cannot be opened";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    why = "reading failed";
    return std::nullopt;
  }
  return text.str();
}

// Whether any line of a script is more than blanks and a comment (a line
// that does not even split into words counts: it fails when it is run).
bool holdsCommand(std::string_view script) {
  Tokens tokens;
  std::string error;
  while (!script.empty()) {
    size_t end = script.find('\n');
    std::string_view line = script.substr(0, end);
    if (!tokenizeScriptLine(line, tokens, error) || !tokens.empty()) return true;
    // Needed for a last line without a newline: npos + 1 wraps to 0, so nothing would be removed
    // and the loop would not end.
    if (end == std::string_view::npos) break;
    script.remove_prefix(end + 1);
  }
  return false;
}

// Raised for a line that cannot be run as written: counted as failed.
struct LineError {
  // Becomes the failure text as it stands, without the "error: " that guarded puts before other
  // exceptions.
  std::string why;
};

}  // namespace

// The state of one play of a script: its text, the position in it, the wait of the current line
// and the counts. No line starts while another waits, so number_ and text_ still name the waiting
// line when its wait ends or fails.
class ScriptRunner::Run {
 public:
  // Keeps its own copy of the script, so the caller's text may go away between steps. The console
  // position is taken here, so what was dropped from earlier output does not affect checks on the
  // console.
  Run(ScriptRunner& owner, std::string script, std::filesystem::path baseDir)
      : owner_(owner),
        script_(std::move(script)),
        baseDir_(std::move(baseDir)),
        context_{owner.runtime_, owner.host_, owner.runtime_.console().written()} {}

  // Runs lines until one waits for a tick; whether the script waits.
  bool step() {
    // Being called while a line waits means that one tick has been played. After `tick 2` the
    // first such call leaves 1 and returns true; the second reaches 0 and goes straight on to the
    // next line.
    if (waiting()) {
      guarded([this] { ticked(); });
      if (waiting()) return true;
    }
    // A start equal to the size is still a line, the empty one after a final newline or of an
    // empty script. For "a\nb" (size 3) next_ goes 0, 2, 4, and 4 ends the loop.
    while (!waiting() && next_ <= script_.size()) {
      size_t end = script_.find('\n', next_);
      if (end == std::string::npos) end = script_.size();
      const std::string raw = script_.substr(next_, end - next_);
      next_ = end + 1;
      line(++lineCount_, raw);
    }
    return waiting();
  }

  // The tick a wait asked for failed: the waiting line fails and the script goes on.
  void tickFailed(const std::string& what) {
    // Without this the next step would count another tick for a line that has already failed.
    clearWait();
    fail("error: " + what);
  }

  // Both parts matter: the last line may still be waiting although all text has been consumed.
  bool ended() const { return !waiting() && next_ > script_.size(); }

  void line(int number, std::string_view raw) {
    Tokens tokens;
    std::string error;
    // Set before the line is split, because fail needs both even when splitting goes wrong.
    number_ = number;
    text_ = displayText(raw);
    if (!tokenizeScriptLine(raw, tokens, error)) return fail(error);
    if (tokens.empty()) return;
    guarded([&] { command(tokens); });
  }

  // A script stopped early gets one more failure, so it cannot pass as complete. The summary is
  // made after that and thus includes it. The result is moved out, so this is meant to be called
  // once per run.
  ScriptResult finish() {
    if (!ended()) {
      clearWait();
      if (lineCount_ == 0)
        failScript("the script was stopped before its first line");
      else
        fail("the script was stopped here");
    }
    report(result_.summary());
    return std::move(result_);
  }

  void fail(const std::string& why) {
    ++result_.failed;
    report("line " + std::to_string(number_) + ": " + text_ + ": " + why);
  }

  // A failure that belongs to no line.
  void failScript(const std::string& why) {
    ++result_.failed;
    report(why);
  }

  // The script cannot be played at all; nothing is left to step.
  void refuse(const std::string& why) {
    // A position past the end makes ended() true, so step returns false at once and finish adds no
    // second failure about being stopped.
    next_ = script_.size() + 1;
    result_.unplayable = true;
    failScript(why);
  }

 private:
  void pass() { ++result_.passed; }

  void report(const std::string& line) {
    // Kept for the result and, if an output is set, also passed on right away, so progress shows
    // while the script runs.
    result_.lines.push_back(line);
    if (owner_.output_) owner_.output_(line);
  }

  Runtime& runtime() { return owner_.runtime_; }

  template <class F>
  void guarded(F&& f) {
    // Runs a command or the check after a tick and turns what it throws into a failure of the
    // current line. The wait is cleared first, because an expression that throws while being
    // evaluated would otherwise stay in until_ and hold up the script.
    try {
      f();
    } catch (const LineError& e) {
      clearWait();
      fail(e.why);
    } catch (const std::exception& e) {
      // Handlers run guarded by the runtime; anything else that escapes a
      // command still only fails its line.
      clearWait();
      fail(std::string("error: ") + e.what());
    }
  }

  // `tick` uses the counter and `until` the expression; either one alone keeps the script waiting.
  bool waiting() const { return ticksLeft_ > 0 || until_ != nullptr; }

  void clearWait() {
    ticksLeft_ = 0;
    until_.reset();
  }

  // One tick has been played for the waiting line.
  void ticked() {
    // A finished `tick` adds nothing to the passed count.
    if (ticksLeft_ > 0) {
      --ticksLeft_;
      return;
    }
    if (!until_) return;
    ++untilTicks_;
    // Asked once after each tick. Unreadable is treated like a failed check here, since an object
    // that is missing now may appear on a later tick.
    Outcome o = until_->evaluate(context_);
    if (o.result == Result::Holds) {
      until_.reset();
      return pass();
    }
    // With `within 3` the expression is tried when the line starts and after ticks 1, 2 and 3; the
    // last of these decides.
    if (untilTicks_ < untilLimit_) return;
    until_.reset();
    fail("not within " + std::to_string(untilLimit_) + " ticks: " + o.detail);
  }

  // Runs one line that has been split into tokens. A malformed line throws LineError, which
  // guarded counts as a failure. Of the commands, `expect` and `until` can add to the passed
  // count; the others leave the counts alone when they work.
  void command(const Tokens& t) {
    const ScriptToken& head = t[0];
    if (head.kind != ScriptToken::Kind::Word) throw LineError{"expected a command"};
    const std::string& c = head.text;
    if (c == "tick") {
      arity(t, 2);
      // `tick 0` sets no wait, so the next line runs in the same step.
      ticksLeft_ = count(t[1]);
    } else if (c == "until") {
      until(t);
    } else if (c == "expect") {
      expect(t);
    } else if (c == "print") {
      print(t);
    } else if (c == "tap") {
      arity(t, 2);
      // The point is worked out once, before any event, so a handler that moves the object on the
      // press does not shift the release.
      Point p = centreOf(t[1]);
      runtime().pointer().move(p.x, p.y);
      runtime().pointer().down(p.x, p.y);
      runtime().pointer().up(p.x, p.y);
    } else if (c == "tapAt") {
      arity(t, 3);
      // Both numbers are read before the first event, so a bad one sends nothing.
      Point p{coordinate(t[1]), coordinate(t[2])};
      runtime().pointer().move(p.x, p.y);
      runtime().pointer().down(p.x, p.y);
      runtime().pointer().up(p.x, p.y);
    } else if (c == "down" || c == "up" || c == "move") {
      // The pointer is moved to the point for all three commands; `down` and `up` then add their
      // own event.
      Point p = target(t);
      runtime().pointer().move(p.x, p.y);
      if (c == "down") runtime().pointer().down(p.x, p.y);
      if (c == "up") runtime().pointer().up(p.x, p.y);
    } else if (c == "touch") {
      touch(t);
    } else if (c == "key") {
      arity(t, 2);
      auto key = keyFromName(t[1].text);
      // A quoted name is refused even if it spells a known key.
      if (!key || t[1].kind != ScriptToken::Kind::Word)
        throw LineError{"unknown key '" + t[1].text + "'"};
      // Press and release follow each other with no tick between them.
      runtime().keyDown(key->keyCode, key->charCode);
      runtime().keyUp(key->keyCode, key->charCode);
    } else if (c == "deactivate") {
      arity(t, 1);
      runtime().deactivate();
    } else if (c == "activate") {
      arity(t, 1);
      runtime().activate();
    } else if (c == "answer") {
      arity(t, 2);
      if (t[1].kind == ScriptToken::Kind::Word && t[1].text == "none") {
        owner_.host_.answerNextAlert(std::nullopt);
      } else {
        auto n = parseInteger(t[1]);
        if (!n) throw LineError{"bad number '" + t[1].text + "'"};
        owner_.host_.answerNextAlert(*n);
      }
    } else if (c == "shot") {
      shot(t);
    } else if (c == "settle") {
      settle(t);
    } else {
      throw LineError{"unknown command '" + c + "'"};
    }
  }

  // `n` includes the command word itself: `tap` alone has one token of two and gives "tap needs 1
  // argument". With too many tokens, t[n] is the first surplus one.
  static void arity(const Tokens& t, size_t n) {
    if (t.size() < n)
      throw LineError{t[0].text + " needs " + std::to_string(n - 1) + " argument" +
                      (n == 2 ? "" : "s")};
    if (t.size() > n) throw LineError{"unexpected '" + t[n].text + "'"};
  }

  // A number of ticks or milliseconds, so negative values are refused.
  static int count(const ScriptToken& t) {
    auto n = parseInteger(t);
    if (!n || *n < 0) throw LineError{"bad number '" + t.text + "'"};
    return *n;
  }

  static double coordinate(const ScriptToken& t) {
    // Keeps a quoted "12" from being taken as a number.
    if (t.kind != ScriptToken::Kind::Word) throw LineError{"bad number '" + t.text + "'"};
    std::string error;
    auto v = parseScriptNumber(t.text, error);
    if (!v) throw LineError{error};
    return *v;
  }

  // Turns a parse error into a LineError, so callers get an expression and need no null check.
  std::unique_ptr<ScriptExpr> expression(const Tokens& t, size_t begin, size_t end,
                                         bool allowValue) {
    std::string error;
    auto e = parseScriptExpr(t, begin, end, allowValue, error);
    if (!e) throw LineError{error};
    return e;
  }

  void expect(const Tokens& t) {
    // Starts after the command word. A lone value is not accepted, because it would hold whenever
    // it can be read, whatever it is.
    auto e = expression(t, 1, t.size(), false);
    Outcome o = e->evaluate(context_);
    if (o.result == Result::Holds) return pass();
    fail(o.detail);
  }

  void until(const Tokens& t) {
    size_t n = t.size();
    // In `until a.x > 5 within 10` there are 6 tokens: t[4] is `within`, and the expression is
    // tokens 1 to 3. At least four tokens are asked for so that something stands between `until`
    // and `within`.
    if (n < 4 || t[n - 2].kind != ScriptToken::Kind::Word || t[n - 2].text != "within")
      throw LineError{"until needs EXPR within N"};
    int limit = count(t[n - 1]);
    auto e = expression(t, 1, n - 2, false);
    // Checked before any tick, so a condition that already holds passes without waiting.
    Outcome o = e->evaluate(context_);
    if (o.result == Result::Holds) return pass();
    if (limit == 0) return fail("not within 0 ticks: " + o.detail);
    // Stored last, once the line is known to need ticks: a non-null until_ is what makes the
    // script wait.
    until_ = std::move(e);
    untilLimit_ = limit;
    untilTicks_ = 0;
  }

  void print(const Tokens& t) {
    auto e = expression(t, 1, t.size(), true);
    Outcome o = e->evaluate(context_);
    if (o.result == Result::Unreadable) throw LineError{o.detail};
    // A lone value prints its own text; a check prints true or false, and a false one is not a
    // failure.
    if (e->kind == ScriptExpr::Kind::Value) {
      runtime().console().print(o.detail);
    } else {
      runtime().console().print(o.result == Result::Holds ? "true" : "false");
    }
  }

  // The centre of the stage bounds of the object at a path.
  Point centreOf(const ScriptToken& token) {
    if (token.kind != ScriptToken::Kind::Word) throw LineError{"expected a path"};
    ObjectPath path;
    std::string error;
    if (!ObjectPath::parse(token.text, path, error)) throw LineError{error};
    Stage& stage = runtime().stage();
    DisplayObject* o = path.resolve(stage);
    if (!o) throw LineError{"no object at " + path.text()};
    // Bounds are taken in the stage's coordinates: x 10 and width 40 give a centre at 30.
    Rectangle r = o->getBounds(&stage);
    // Empty bounds have no centre that a pointer could meaningfully hit, so the line fails.
    if (r.isEmpty()) throw LineError{path.text() + " has nothing drawn to point at"};
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  // PATH or X Y.
  Point target(const Tokens& t) {
    // The number of tokens decides: two arguments are coordinates, one is a path.
    if (t.size() == 3) return {coordinate(t[1]), coordinate(t[2])};
    if (t.size() == 2) return centreOf(t[1]);
    throw LineError{t[0].text + " needs a path or X Y"};
  }

  void touch(const Tokens& t) {
    if (t.size() < 4 || t.size() > 5) throw LineError{"touch needs begin|move|end X Y [ID]"};
    const std::string& phase = t[1].text;
    TouchPhase p;
    if (phase == "begin") {
      p = TouchPhase::Begin;
    } else if (phase == "move") {
      p = TouchPhase::Move;
    } else if (phase == "end") {
      p = TouchPhase::End;
    } else {
      throw LineError{"unknown touch phase '" + phase + "' (begin, move or end)"};
    }
    double x = coordinate(t[2]), y = coordinate(t[3]);
    // The ID used when the line names none.
    int id = 0;
    if (t.size() == 5) {
      auto n = parseInteger(t[4]);
      if (!n) throw LineError{"bad number '" + t[4].text + "'"};
      id = *n;
    }
    runtime().pointer().touch(p, x, y, id);
  }

  // Without a tick, waits up to MS milliseconds (3000) of real time until no
  // HTTP transfer runs, delivering outcomes as they come at the current clock
  // time, so transfers they start (retries, follow-up downloads) are waited
  // for too. Nothing else runs. Transfers still running at the end are left.
  void settle(const Tokens& t) {
    if (t.size() > 2) throw LineError{"unexpected '" + t[2].text + "'"};
    const int ms = t.size() == 2 ? count(t[1]) : 3000;
    NetworkService* net = NetworkService::of(runtime());
    // With no network service there is nothing to wait for.
    if (!net) return;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      // Polled before the deadline is looked at, so even `settle 0` delivers the outcomes that are
      // ready.
      net->poll();
      if (net->runningLoads() == 0 || std::chrono::steady_clock::now() >= deadline) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  void shot(const Tokens& t) {
    arity(t, 2);
    std::filesystem::path file = t[1].text;
    if (file.extension() != ".png") throw LineError{"shot needs a .png file name"};
    // A relative name is placed under the run's base folder; an absolute one is used as written.
    if (file.is_relative() && !baseDir_.empty()) file = baseDir_ / file;
    std::string error;
    if (!shots_.write(runtime().stage(), file.string(), &error))
      throw LineError{error.empty() ? "cannot write " + file.string() : error};
  }

  ScriptRunner& owner_;
  std::string script_;
  size_t next_ = 0;  // where the next line starts; past the end when all have run
  int lineCount_ = 0;
  std::filesystem::path baseDir_;
  ScriptContext context_;
  ScriptResult result_;
  int number_ = 0;
  std::string text_;
  // What the current line waits for: ticks to play, or an expression to hold.
  int ticksLeft_ = 0;
  // Non-null while an `until` waits; the limit and the tick count below have meaning only then.
  std::unique_ptr<ScriptExpr> until_;
  int untilLimit_ = 0;
  int untilTicks_ = 0;
  StageSnapshots shots_;  // one canvas and its fonts for every shot of the run
};

// Defined here because deleting the Run held by play_ needs its complete type.
ScriptRunner::~ScriptRunner() = default;

ScriptResult ScriptRunner::run(std::string_view script, const std::filesystem::path& baseDir) {
  start(script, baseDir);
  return playToEnd();
}

ScriptResult ScriptRunner::runFile(const std::filesystem::path& file) {
  startFile(file);
  return playToEnd();
}

ScriptResult ScriptRunner::playToEnd() {
  while (step()) {
    try {
      runtime_.tick();
    } catch (const std::exception& e) {
      // The waiting line fails and its wait is cleared, so the following step goes on with the
      // next line.
      play_->tickFailed(e.what());
    }
  }
  return finish();
}

void ScriptRunner::start(std::string_view script, const std::filesystem::path& baseDir) {
  // Replaces a play still in progress, whose result is then lost.
  play_ = std::make_unique<Run>(*this, std::string(script), baseDir);
}

bool ScriptRunner::startFile(const std::filesystem::path& file) {
  std::string why;
  std::optional<std::string> text = readScript(file, why);
  // A set shot folder takes precedence over the script's own. A bare file name has no parent
  // folder, so "." stands in for it.
  std::filesystem::path base = shotDir_.empty() ? file.parent_path() : shotDir_;
  if (base.empty()) base = ".";
  // Started even when nothing could be read, so that there is a Run to carry the refusal and
  // finish returns it as a result.
  start(text ? *text : std::string(), base);
  if (!text) {
    play_->refuse("cannot read script " + file.string() + ": " + why);
    return false;
  }
  if (!holdsCommand(*text)) {
    play_->refuse("script " + file.string() + " holds no command");
    return false;
  }
  return true;
}

bool ScriptRunner::step() {
  return play_ && play_->step();
}

ScriptResult ScriptRunner::finish() {
  // Without a start, an empty run is made and closed at once, so the caller gets a failed result
  // saying the script was stopped before its first line.
  if (!play_) start({}, {});
  ScriptResult result = play_->finish();
  play_.reset();
  return result;
}

}  // namespace engine
