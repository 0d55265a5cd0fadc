#include "engine/script/ScriptRunner.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/display/Stage.h"
#include "engine/input/Pointer.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/KeyNames.h"
#include "engine/script/ObjectPath.h"
#include "engine/script/ScriptExpr.h"
#include "engine/script/ScriptLexer.h"
#include "engine/script/ScriptShot.h"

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
  bool quoted = false;
  size_t end = line.size();
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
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

template <class T>
std::optional<T> parseNumber(const ScriptToken& t) {
  if (t.kind != ScriptToken::Kind::Word) return std::nullopt;
  T v{};
  auto [ptr, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), v);
  if (ec != std::errc() || ptr != t.text.data() + t.text.size()) return std::nullopt;
  return v;
}

// Raised for a line that cannot be run as written: counted as failed.
struct LineError {
  std::string why;
};

}  // namespace

class ScriptRunner::Run {
 public:
  Run(ScriptRunner& owner, std::filesystem::path baseDir)
      : owner_(owner), baseDir_(std::move(baseDir)), context_{owner.runtime_, owner.host_} {}

  void line(int number, std::string_view raw) {
    Tokens tokens;
    std::string error;
    number_ = number;
    text_ = displayText(raw);
    if (!tokenizeScriptLine(raw, tokens, error)) return fail(error);
    if (tokens.empty()) return;
    try {
      command(tokens);
    } catch (const LineError& e) {
      fail(e.why);
    } catch (const std::exception& e) {
      // Handlers run guarded by the runtime; anything else that escapes a
      // command still only fails its line.
      fail(std::string("error: ") + e.what());
    }
  }

  ScriptResult finish() {
    report(result_.summary());
    return std::move(result_);
  }

  void fail(const std::string& why) {
    ++result_.failed;
    report("line " + std::to_string(number_) + ": " + text_ + ": " + why);
  }

  // A failure that belongs to no line (the script could not be read).
  void failScript(const std::string& why) {
    ++result_.failed;
    report(why);
  }

 private:
  void pass() { ++result_.passed; }

  void report(const std::string& line) {
    result_.lines.push_back(line);
    if (owner_.output_) owner_.output_(line);
  }

  Runtime& runtime() { return owner_.runtime_; }

  void command(const Tokens& t) {
    const ScriptToken& head = t[0];
    if (head.kind != ScriptToken::Kind::Word) throw LineError{"expected a command"};
    const std::string& c = head.text;
    if (c == "tick") {
      arity(t, 2);
      runtime().ticks(count(t[1]));
    } else if (c == "until") {
      until(t);
    } else if (c == "expect") {
      expect(t);
    } else if (c == "print") {
      print(t);
    } else if (c == "tap") {
      arity(t, 2);
      Point p = centreOf(t[1]);
      runtime().pointer().move(p.x, p.y);
      runtime().pointer().down(p.x, p.y);
      runtime().pointer().up(p.x, p.y);
    } else if (c == "tapAt") {
      arity(t, 3);
      Point p{coordinate(t[1]), coordinate(t[2])};
      runtime().pointer().move(p.x, p.y);
      runtime().pointer().down(p.x, p.y);
      runtime().pointer().up(p.x, p.y);
    } else if (c == "down" || c == "up" || c == "move") {
      Point p = target(t);
      runtime().pointer().move(p.x, p.y);
      if (c == "down") runtime().pointer().down(p.x, p.y);
      if (c == "up") runtime().pointer().up(p.x, p.y);
    } else if (c == "touch") {
      touch(t);
    } else if (c == "key") {
      arity(t, 2);
      auto key = keyFromName(t[1].text);
      if (!key || t[1].kind != ScriptToken::Kind::Word)
        throw LineError{"unknown key '" + t[1].text + "'"};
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
      auto n = parseNumber<int>(t[1]);
      if (!n) throw LineError{"bad number '" + t[1].text + "'"};
      owner_.host_.answerNextAlert(*n);
    } else if (c == "shot") {
      shot(t);
    } else {
      throw LineError{"unknown command '" + c + "'"};
    }
  }

  static void arity(const Tokens& t, size_t n) {
    if (t.size() < n)
      throw LineError{t[0].text + " needs " + std::to_string(n - 1) + " argument" +
                      (n == 2 ? "" : "s")};
    if (t.size() > n) throw LineError{"unexpected '" + t[n].text + "'"};
  }

  static int count(const ScriptToken& t) {
    auto n = parseNumber<int>(t);
    if (!n || *n < 0) throw LineError{"bad number '" + t.text + "'"};
    return *n;
  }

  static double coordinate(const ScriptToken& t) {
    auto v = parseNumber<double>(t);
    if (!v) throw LineError{"bad number '" + t.text + "'"};
    return *v;
  }

  std::unique_ptr<ScriptExpr> expression(const Tokens& t, size_t begin, size_t end,
                                         bool allowValue) {
    std::string error;
    auto e = parseScriptExpr(t, begin, end, allowValue, error);
    if (!e) throw LineError{error};
    return e;
  }

  void expect(const Tokens& t) {
    auto e = expression(t, 1, t.size(), false);
    Outcome o = e->evaluate(context_);
    if (o.result == Result::Holds) return pass();
    fail(o.detail);
  }

  void until(const Tokens& t) {
    size_t n = t.size();
    if (n < 4 || t[n - 2].kind != ScriptToken::Kind::Word || t[n - 2].text != "within")
      throw LineError{"until needs EXPR within N"};
    int limit = count(t[n - 1]);
    auto e = expression(t, 1, n - 2, false);
    Outcome o = e->evaluate(context_);
    for (int i = 0; i < limit && o.result != Result::Holds; ++i) {
      runtime().tick();
      o = e->evaluate(context_);
    }
    if (o.result == Result::Holds) return pass();
    fail("not within " + std::to_string(limit) + " ticks: " + o.detail);
  }

  void print(const Tokens& t) {
    auto e = expression(t, 1, t.size(), true);
    Outcome o = e->evaluate(context_);
    if (o.result == Result::Unreadable) throw LineError{o.detail};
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
    Rectangle r = o->getBounds(&stage);
    if (r.isEmpty()) throw LineError{path.text() + " has nothing drawn to point at"};
    return {r.x + r.width / 2, r.y + r.height / 2};
  }

  // PATH or X Y.
  Point target(const Tokens& t) {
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
    int id = 0;
    if (t.size() == 5) {
      auto n = parseNumber<int>(t[4]);
      if (!n) throw LineError{"bad number '" + t[4].text + "'"};
      id = *n;
    }
    runtime().pointer().touch(p, x, y, id);
  }

  void shot(const Tokens& t) {
    arity(t, 2);
    std::filesystem::path file = t[1].text;
    if (file.extension() != ".png") throw LineError{"shot needs a .png file name"};
    if (file.is_relative() && !baseDir_.empty()) file = baseDir_ / file;
    std::string error;
    if (!writeScriptShot(runtime().stage(), file.string(), error)) throw LineError{error};
  }

  ScriptRunner& owner_;
  std::filesystem::path baseDir_;
  ScriptContext context_;
  ScriptResult result_;
  int number_ = 0;
  std::string text_;
};

ScriptResult ScriptRunner::run(std::string_view script, const std::filesystem::path& baseDir) {
  Run run(*this, baseDir);
  int number = 0;
  size_t start = 0;
  while (start <= script.size()) {
    size_t end = script.find('\n', start);
    if (end == std::string_view::npos) end = script.size();
    run.line(++number, script.substr(start, end - start));
    start = end + 1;
  }
  return run.finish();
}

ScriptResult ScriptRunner::runFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Run run(*this, {});
    run.failScript("cannot read script " + file.string());
    return run.finish();
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::filesystem::path base = file.parent_path();
  if (base.empty()) base = ".";
  return run(text.str(), base);
}

}  // namespace engine
