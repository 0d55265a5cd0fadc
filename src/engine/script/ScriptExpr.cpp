/*
 * Parses script tokens into an expression and evaluates it against the running stage, the
 * registries and the host. parseScriptExpr builds the tree and lets parseScriptOperand settle
 * where a value comes from; nothing is read at that point. evaluate then reads the operands afresh
 * on each call, so one parsed expression can be asked again after every tick. A value that cannot
 * be read gives Unreadable with a reason, which is kept apart from a check that was made and
 * failed.
 */
#include "engine/script/ScriptExpr.h"

#include <utility>

#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/net/NetworkService.h"
#include "engine/runtime/Runtime.h"
#include "engine/script/ScriptHost.h"
#include "engine/script/StateRegistry.h"

namespace engine {

namespace {

using Property = ScriptOperand::Property;
using Source = ScriptOperand::Source;

// Matched against the part of a word after its last dot. The "unknown property" message in
// parseScriptOperand spells out the same names by hand, so a new entry has to be added there too.
constexpr std::pair<const char*, Property> kProperties[] = {
    {"label", Property::Label},     {"frame", Property::Frame}, {"text", Property::Text},
    {"visible", Property::Visible}, {"x", Property::X},         {"y", Property::Y},
    {"alpha", Property::Alpha},     {"class", Property::Class}, {"children", Property::Children},
};

constexpr std::pair<const char*, Source> kHostWords[] = {
    {"log", Source::Log},     {"console", Source::Console},   {"opened", Source::Opened},
    {"alert", Source::Alert}, {"exited", Source::Exited},     {"saved", Source::Saved},
    {"http", Source::Http},   {"requests", Source::Requests},
};

// The tokenizer delivers the symbols as Op tokens, but `contains` arrives as a plain Word.
constexpr std::pair<const char*, CompareOp> kOps[] = {
    {"==", CompareOp::Equal},
    {"!=", CompareOp::NotEqual},
    {"<", CompareOp::Less},
    {">", CompareOp::Greater},
    {"<=", CompareOp::LessEqual},
    {">=", CompareOp::GreaterEqual},
    {"contains", CompareOp::Contains},
};

// How many `not` may stand in a row; more than any check needs, few enough
// for evaluating and freeing the expression to recurse safely.
constexpr size_t kMaxNotNesting = 64;

// The first character alone decides: "-x" counts as a number, so it is refused by the number
// parser and is not tried as a path.
bool looksNumeric(const std::string& w) {
  char c = w[0];
  return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// One more than the number of dots: "state.Game.score" has 3.
size_t countSegments(const std::string& w) {
  size_t n = 1;
  for (char c : w) n += c == '.';
  return n;
}

std::string kindOf(const DisplayObject& o) {
  return o.className();
}

// `path` serves only the message. A property that the object's kind lacks yields nullopt with
// `why` naming the kind found and the kind wanted.
std::optional<ScriptValue> readProperty(DisplayObject& o, Property p, const std::string& path,
                                        std::string& why) {
  auto wrongKind = [&](const char* wanted) {
    why = path + " is a " + kindOf(o) + ", not " + wanted;
    return std::nullopt;
  };
  switch (p) {
    case Property::Label:
      if (auto* clip = o.asMovieClip()) return ScriptValue(clip->currentLabel());
      return wrongKind("a clip");
    case Property::Frame:
      if (auto* clip = o.asMovieClip()) return ScriptValue(clip->currentFrame());
      return wrongKind("a clip");
    case Property::Text:
      if (auto* field = dynamic_cast<TextField*>(&o)) return ScriptValue(field->text());
      return wrongKind("a text field");
    case Property::Visible:
      return ScriptValue(o.visible());
    case Property::X:
      return ScriptValue(o.x());
    case Property::Y:
      return ScriptValue(o.y());
    case Property::Alpha:
      return ScriptValue(o.alpha());
    case Property::Class:
      return ScriptValue(o.className());
    case Property::Children:
      if (auto* c = o.asContainer()) return ScriptValue(c->numChildren());
      return wrongKind("a container");
  }
  return std::nullopt;
}

// Tells a key nobody registered from one that is registered but has no value at the moment. A host
// without a registry counts as the first case.
std::optional<ScriptValue> readRegistry(const StateRegistry* registry, const std::string& key,
                                        const std::string& spelling, std::string& why) {
  if (!registry || !registry->has(key)) {
    why = spelling + " is not registered";
    return std::nullopt;
  }
  auto v = registry->get(key);
  if (!v) why = spelling + " cannot be read now";
  return v;
}

// A literal is already visible in the script line, so only the other side is shown. When both
// sides or neither are literals, both values are given.
std::string gotText(const ScriptOperand& l, const ScriptValue& lv, const ScriptOperand& r,
                    const ScriptValue& rv) {
  bool lLit = l.source == Source::Literal, rLit = r.source == Source::Literal;
  if (rLit && !lLit) return "got " + lv.describe();
  if (lLit && !rLit) return "got " + rv.describe();
  return "got " + lv.describe() + " and " + rv.describe();
}

// Every HTTP request the runtime's network has sent, one line each.
std::string requestLines(const Runtime& runtime) {
  std::string out;
  if (const NetworkService* net = NetworkService::of(runtime)) {
    for (const auto& line : net->requestLog()) out += line + "\n";
  }
  return out;
}

}  // namespace

std::optional<ScriptValue> ScriptOperand::read(const ScriptContext& context,
                                               std::string& why) const {
  switch (source) {
    case Source::Literal:
      return literal;
    case Source::Object: {
      // The path is resolved on every read, so an object that was added or replaced since the last
      // tick is found.
      DisplayObject* o = path.resolve(context.runtime.stage());
      if (!o) {
        why = "no object at " + path.text();
        return std::nullopt;
      }
      return readProperty(*o, property, path.text(), why);
    }
    case Source::State:
      return readRegistry(context.host.state(), key, spelling, why);
    case Source::Sound:
      return readRegistry(context.host.sounds(), key, spelling, why);
    case Source::Log:
      return ScriptValue(context.host.log());
    case Source::Console:
      return ScriptValue(context.runtime.console().text());
    case Source::Opened:
      return ScriptValue(context.host.opened());
    case Source::Alert:
      return ScriptValue(context.host.alert());
    case Source::Exited:
      return ScriptValue(context.host.exited());
    case Source::Saved:
      return ScriptValue(context.host.saved());
    case Source::Http:
      return ScriptValue(requestLines(context.runtime));
    case Source::Requests: {
      const NetworkService* net = NetworkService::of(context.runtime);
      // A runtime without a network service reads as 0 requests, not as unreadable.
      return ScriptValue(static_cast<double>(net ? net->requestLog().size() : 0));
    }
  }
  return std::nullopt;
}

// The tests run from the most specific form to the least, and the first that fits wins. A word
// starting with "state." or "sound." is therefore taken as a registry key even if the stage holds
// an object of that name; `**.state.x` still reaches such an object.
bool parseScriptOperand(const ScriptToken& token, ScriptOperand& out, std::string& error) {
  out = ScriptOperand{};
  out.spelling = token.text;
  if (token.kind == ScriptToken::Kind::Text) {
    out.literal = ScriptValue(token.text);
    return true;
  }
  if (token.kind == ScriptToken::Kind::Op) {
    error = "expected a value, found '" + token.text + "'";
    return false;
  }
  const std::string& w = token.text;
  if (looksNumeric(w)) {
    auto v = parseScriptNumber(w, error);
    if (!v) return false;
    out.literal = ScriptValue(*v);
    return true;
  }
  if (w == "true" || w == "false") {
    out.literal = ScriptValue(w == "true");
    return true;
  }
  for (auto& [word, src] : kHostWords) {
    if (w == word) {
      out.source = src;
      return true;
    }
  }
  if (w.rfind("state.", 0) == 0) {
    if (countSegments(w) < 3) {
      error = "'" + w + "' needs a game and a field: state.<Game>.<field>";
      return false;
    }
    out.source = Source::State;
    // Drops the six characters of the prefix: "state.Game.score" leaves the key "Game.score".
    out.key = w.substr(6);
    return true;
  }
  if (w.rfind("sound.", 0) == 0) {
    // The shortest valid form has four segments, as in "sound.Game.ID.playing". The last one must
    // be one of the two readable fields, so a misspelling is reported when the line is parsed and
    // not as an unregistered key.
    std::string last = w.substr(w.rfind('.') + 1);
    if (countSegments(w) < 4 || (last != "playing" && last != "volume")) {
      error = "'" + w + "' must read sound.<Game>.<ID>.playing or .volume";
      return false;
    }
    out.source = Source::Sound;
    out.key = w.substr(6);
    return true;
  }
  // The last dot separates object from property: "menu.button.x" reads x of the object at
  // "menu.button".
  size_t dot = w.rfind('.');
  if (dot == std::string::npos) {
    error = "unknown value '" + w + "' (an object's value reads PATH.label, PATH.x, ...)";
    return false;
  }
  std::string prop = w.substr(dot + 1);
  bool known = false;
  for (auto& [name, p] : kProperties) {
    if (prop == name) out.property = p, known = true;
  }
  if (!known) {
    error = "unknown property '" + prop +
            "' (one of label, frame, text, visible, x, y, alpha, class, children)";
    return false;
  }
  if (!ObjectPath::parse(w.substr(0, dot), out.path, error)) return false;
  out.source = Source::Object;
  return true;
}

// Tokens from `end` on belong to the caller and are not looked at, which is how `until` keeps its
// `within N` out of the expression.
std::unique_ptr<ScriptExpr> parseScriptExpr(const std::vector<ScriptToken>& tokens, size_t begin,
                                            size_t end, bool allowValue, std::string& error) {
  auto expr = std::make_unique<ScriptExpr>();
  if (begin >= end) {
    error = "missing expression";
    return nullptr;
  }
  // A quoted "not" is a Text token and stays an ordinary value.
  auto isNot = [&](size_t i) {
    return tokens[i].kind == ScriptToken::Kind::Word && tokens[i].text == "not";
  };
  if (isNot(begin)) {
    // The `not`s are counted, not recursed into, so a long run of them cannot
    // exhaust the stack; past the limit the line is refused.
    size_t nots = 0;
    while (begin + nots < end && isNot(begin + nots)) ++nots;
    // Parsing needs no recursion per `not`, but the finished tree holds one node for each, and
    // both evaluate and the destructor descend through them. 64 in a row are accepted, 65 refused.
    if (nots > kMaxNotNesting) {
      error = "too deeply nested";
      return nullptr;
    }
    // Every leading `not` has been consumed, so this call goes one level deep and no further. A
    // lone value is refused here even if the caller allows one: `not true` is an error.
    auto inner = parseScriptExpr(tokens, begin + nots, end, false, error);
    if (!inner) return nullptr;
    // Wraps from the inside out, so `not not a == b` becomes Not(Not(Compare)).
    for (size_t i = 0; i < nots; ++i) {
      auto wrapped = std::make_unique<ScriptExpr>();
      wrapped->kind = ScriptExpr::Kind::Not;
      wrapped->inner = std::move(inner);
      inner = std::move(wrapped);
    }
    return inner;
  }
  const ScriptToken& first = tokens[begin];
  bool isWord = first.kind == ScriptToken::Kind::Word;
  if (isWord && first.text == "exists") {
    // The count is tested first, so tokens[begin + 1] is read only when it lies inside the range.
    if (end - begin != 2 || tokens[begin + 1].kind != ScriptToken::Kind::Word) {
      error = "exists takes one path";
      return nullptr;
    }
    expr->kind = ScriptExpr::Kind::Exists;
    if (!ObjectPath::parse(tokens[begin + 1].text, expr->path, error)) return nullptr;
    return expr;
  }
  // The first value is parsed before the token count is looked at, so a bad first word is reported
  // as such and not as a missing operator.
  if (!parseScriptOperand(first, expr->left, error)) return nullptr;
  if (end - begin == 1) {
    if (!allowValue) {
      error = "expected VALUE OP VALUE, exists PATH or not EXPR";
      return nullptr;
    }
    expr->kind = ScriptExpr::Kind::Value;
    return expr;
  }
  const ScriptToken& opToken = tokens[begin + 1];
  bool found = false;
  // Quoted text is not accepted as an operator, even when it spells one.
  if (opToken.kind != ScriptToken::Kind::Text) {
    for (auto& [name, op] : kOps) {
      if (opToken.text == name) expr->op = op, found = true;
    }
  }
  if (!found) {
    error = "unknown operator '" + opToken.text + "'";
    return nullptr;
  }
  // The operator is known to be good by now, so the message can name it as the thing that lacks a
  // value.
  if (end - begin < 3) {
    error = "missing value after '" + opToken.text + "'";
    return nullptr;
  }
  if (end - begin > 3) {
    error = "unexpected '" + tokens[begin + 3].text + "' after the expression";
    return nullptr;
  }
  if (!parseScriptOperand(tokens[begin + 2], expr->right, error)) return nullptr;
  expr->kind = ScriptExpr::Kind::Compare;
  return expr;
}

// The detail is filled for every result. For a lone value it is the value's text, which the
// `print` command writes out; for the others it says what was found.
ScriptExpr::Outcome ScriptExpr::evaluate(const ScriptContext& context) const {
  switch (kind) {
    case Kind::Value: {
      std::string why;
      auto v = left.read(context, why);
      if (!v) return {Result::Unreadable, why};
      return {Result::Holds, v->toString()};
    }
    case Kind::Exists: {
      bool found = path.resolve(context.runtime.stage()) != nullptr;
      return {found ? Result::Holds : Result::Fails,
              (found ? "found " : "no object at ") + path.text()};
    }
    case Kind::Not: {
      Outcome o = inner->evaluate(context);
      // Passed on unchanged: inverting it would let `not` succeed just because something could not
      // be read.
      if (o.result == Result::Unreadable) return o;
      // The detail describes the finding and stays true when the result flips: `not exists a.b`
      // fails with "found a.b".
      return {o.result == Result::Holds ? Result::Fails : Result::Holds, o.detail};
    }
    case Kind::Compare: {
      std::string why;
      auto l = left.read(context, why);
      if (!l) return {Result::Unreadable, why};
      auto r = right.read(context, why);
      if (!r) return {Result::Unreadable, why};
      // No answer means the two values cannot be compared with this operator, which is reported as
      // unreadable and not as a failed comparison.
      auto holds = compareValues(*l, op, *r, &why);
      if (!holds) return {Result::Unreadable, why};
      // The console keeps a limited amount of text, so a comparison with it may rest on incomplete
      // content.
      if (left.source == ScriptOperand::Source::Console ||
          right.source == ScriptOperand::Source::Console) {
        // Text found in what is kept was written; anything else may have
        // been in what was dropped.
        const bool found =
            *holds && op == CompareOp::Contains && left.source == ScriptOperand::Source::Console;
        // Once bytes written after consoleMark are gone, `console contains "x"` still counts when
        // "x" is found, but not finding it proves nothing. Other operators, and the console on the
        // right-hand side, depend on the whole text and become unreadable. Shifting by 20 bits
        // turns bytes into MiB.
        if (auto lost = context.runtime.console().droppedSince(context.consoleMark); lost && !found)
          return {Result::Unreadable, "cannot tell: the console dropped " + std::to_string(lost) +
                                          " bytes written since the script began (it keeps "
                                          "its last " +
                                          std::to_string(Console::kMaxKept >> 20) + " MiB)"};
      }
      return {*holds ? Result::Holds : Result::Fails, gotText(left, *l, right, *r)};
    }
  }
  return {Result::Unreadable, "bad expression"};
}

}  // namespace engine
