/*
 * Builds a symbol library from JSON and gathers problems as messages, so one load can report many
 * of them. fromFile reads the text and passes it to fromJson, which reads each symbol and its
 * children through a FieldReader, adds the symbol, and at the end removes children that would make
 * instantiation endless or too large. A child with a failed field is dropped, while a symbol is
 * dropped for a bad name, a bad frame count or a duplicate name. Frames must be read before
 * labels, and labels before children, since each step checks against the one before. validate is a
 * separate pass for unknown symbol names.
 */
#include "engine/library/SymbolLibrary.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/library/NestingCheck.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// More frames than any timeline has; it keeps a typo from allocating gigabytes.
constexpr int kMaxFrames = 100000;

// The values a scene can mean. Anything past them is a typo or damage, and
// would only reach the renderer as a huge or meaningless number.
struct Range {
  // Both ends are allowed values.
  double lo, hi;
};
constexpr Range kCoordinate{-1e6, 1e6};  // x, y and a box's corner
constexpr Range kExtent{0, 1e5};         // a box's or a text's width and height
constexpr Range kScale{-1e3, 1e3};       // negative mirrors
constexpr Range kRotation{-36000, 36000};
constexpr Range kAlpha{0, 1};
constexpr Range kTextSize{1, 1000};

// A number as it reads in a message: "-500", "0.5", "1e+300".
std::string shortNumber(double d) {
  std::ostringstream out;
  // Ten significant digits in the stream's default notation leave no padding, where std::to_string
  // would give "0.500000".
  out << std::setprecision(10) << d;
  return out.str();
}

std::string inQuotes(const std::string& s) {
  return "\"" + s + "\"";
}

std::string span(int from, int to) {
  return std::to_string(from) + "-" + std::to_string(to);
}

// Reads the fields of one JSON object, collecting problems under a prefix
// such as `lib.json: symbol "Holder": child "arm": `.
class FieldReader {
 public:
  // The reader keeps references to the object and the error list, so both must outlive it.
  FieldReader(const Json& object, std::string prefix, std::vector<std::string>& errors)
      : object_(object), prefix_(std::move(prefix)), errors_(errors) {}

  // Set by error() and never cleared. Messages pushed straight onto the error list, such as those
  // for unknown keys, do not set it, so they are reported without dropping the child.
  bool failed() const { return failed_; }
  const std::string& prefix() const { return prefix_; }
  bool has(const char* key) const { return object_.contains(key); }
  const Json& at(const char* key) const { return object_.at(key); }

  void error(const std::string& what) {
    errors_.push_back(prefix_ + what);
    failed_ = true;
  }

  // A missing key and a wrong type both give nothing, but only the wrong type records an error.
  // The other typed readers follow the same pattern, so callers can keep their default in either
  // case.
  std::optional<std::string> string(const char* key) {
    if (!has(key)) return std::nullopt;
    const Json& v = at(key);
    if (!v.is_string()) return fail<std::string>(key, "a text");
    return v.get<std::string>();
  }

  std::optional<double> number(const char* key) {
    if (!has(key)) return std::nullopt;
    const Json& v = at(key);
    if (!v.is_number()) return fail<double>(key, "a number");
    double d = v.get<double>();
    if (!std::isfinite(d)) return fail<double>(key, "a finite number");
    return d;
  }

  // A number within `range`; one outside it is an error naming the key.
  std::optional<double> number(const char* key, Range range) {
    auto d = number(key);
    // An absent or mistyped value skips the range test, so it is not reported a second time.
    if (d && !inRange(*d, range, inQuotes(key))) return std::nullopt;
    return d;
  }

  std::optional<int> integer(const char* key) {
    if (!has(key)) return std::nullopt;
    return toInt(at(key), inQuotes(key));
  }

  std::optional<bool> boolean(const char* key) {
    if (!has(key)) return std::nullopt;
    const Json& v = at(key);
    if (!v.is_boolean()) return fail<bool>(key, "true or false");
    return v.get<bool>();
  }

  // "#rrggbb", "0xrrggbb" or a number 0..0xffffff.
  std::optional<std::uint32_t> color(const char* key) {
    if (!has(key)) return std::nullopt;
    const Json& v = at(key);
    if (v.is_number_integer() && !v.is_number_unsigned() && v.get<std::int64_t>() < 0)
      return fail<std::uint32_t>(key, "a colour \"#rrggbb\"");
    if (v.is_number_integer() && v.get<std::uint64_t>() <= 0xffffff)
      return static_cast<std::uint32_t>(v.get<std::uint64_t>());
    if (v.is_string()) {
      std::string s = v.get<std::string>();
      // This stays empty unless both length and prefix fit, so the size test rejects the rest.
      // "#ff8000" and "0xff8000" both leave "ff8000", which gives 16744448; "#fff" leaves nothing
      // and is an error.
      std::string digits;
      if (s.size() == 7 && s[0] == '#') digits = s.substr(1);
      if (s.size() == 8 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) digits = s.substr(2);
      bool hex = digits.size() == 6;
      // Each digit is checked first because std::stoul would accept a sign and would stop quietly
      // at the first bad character. The cast is needed because std::isxdigit is undefined for
      // negative char values.
      for (char c : digits) hex = hex && std::isxdigit(static_cast<unsigned char>(c));
      if (hex) return static_cast<std::uint32_t>(std::stoul(digits, nullptr, 16));
    }
    return fail<std::uint32_t>(key, "a colour \"#rrggbb\"");
  }

  // [x, y, width, height]
  std::optional<Rectangle> box(const char* key) {
    if (!has(key)) return std::nullopt;
    const Json& v = at(key);
    bool good = v.is_array() && v.size() == 4;
    // Testing good first means elements are read only from an array of exactly four, and the loop
    // ends at the first bad one.
    for (std::size_t i = 0; good && i < 4; ++i)
      good = v[i].is_number() && std::isfinite(v[i].get<double>());
    if (!good) return fail<Rectangle>(key, "[x, y, width, height]");
    Rectangle r{v[0].get<double>(), v[1].get<double>(), v[2].get<double>(), v[3].get<double>()};
    std::string what = inQuotes(key);
    // The chain stops at the first value out of range, so a box gives at most one range error. The
    // extent range starts at 0, so a negative width or height is refused.
    if (!inRange(r.x, kCoordinate, what + " x") || !inRange(r.y, kCoordinate, what + " y") ||
        !inRange(r.width, kExtent, what + " width") ||
        !inRange(r.height, kExtent, what + " height"))
      return std::nullopt;
    return r;
  }

  bool inRange(double d, Range range, const std::string& what) {
    if (d >= range.lo && d <= range.hi) return true;
    error(what + " must be from " + shortNumber(range.lo) + " to " + shortNumber(range.hi) +
          ", not " + shortNumber(d));
    return false;
  }

  // Accepts any JSON number with a whole value that fits an int: 3 and 3.0 both give 3, while 3.5
  // is an error. It takes a value rather than a key so that label frames and entries of the stops
  // list can use it too.
  std::optional<int> toInt(const Json& v, const std::string& what) {
    double d = 0;
    if (v.is_number_unsigned()) {
      // An unsigned value too large for int becomes infinity, which the shared test below turns
      // into the usual error.
      d = v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
              ? std::numeric_limits<double>::infinity()
              : static_cast<double>(v.get<std::uint64_t>());
    } else if (v.is_number()) {
      d = v.get<double>();
    } else {
      error(what + " must be a whole number");
      return std::nullopt;
    }
    // These bounds are exact as doubles, so the cast that follows cannot overflow.
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
      error(what + " must be a whole number");
      return std::nullopt;
    }
    return static_cast<int>(d);
  }

 private:
  // T appears only in the return type and cannot be deduced, so each caller names it.
  template <class T>
  std::optional<T> fail(const char* key, const char* expected) {
    error(inQuotes(key) + " must be " + expected);
    return std::nullopt;
  }

  const Json& object_;
  std::string prefix_;
  std::vector<std::string>& errors_;
  bool failed_ = false;
};

// The keys each object of the format may have.
using Keys = std::span<const std::string_view>;
constexpr std::string_view kTopKeys[] = {"symbols"};
constexpr std::string_view kSymbolKeys[] = {"name", "frames", "labels",  "stops",
                                            "box",  "color",  "caption", "children"};
// Kept apart from the child keys so that readChild can accept them as known and then give a
// clearer message when the child is not a text.
constexpr std::string_view kTextKeys[] = {"w", "h", "size", "bold", "align", "autoSize"};
constexpr std::string_view kChildKeys[] = {
    "name", "symbol", "text",   "box",      "kind",  "color",   "caption",      "x",
    "y",    "scaleX", "scaleY", "rotation", "alpha", "visible", "mouseEnabled", "mouseChildren",
    "from", "to",     "label"};

bool known(Keys keys, std::string_view key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// A key the format does not have would be ignored, so a misspelt one ("stop"
// for "stops") would change the scene without a word: each is an error.
void reportUnknownKeys(const Json& object, Keys keys, const std::string& prefix,
                       std::vector<std::string>& errors, Keys moreKeys = {}) {
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!known(keys, it.key()) && !known(moreKeys, it.key()))
      errors.push_back(prefix + "unknown key " + inQuotes(it.key()));
}

std::optional<ChildKind> kindFromName(const std::string& s) {
  if (s == "clip") return ChildKind::Clip;
  if (s == "sprite") return ChildKind::Sprite;
  if (s == "text") return ChildKind::Text;
  if (s == "button") return ChildKind::Button;
  if (s == "shape") return ChildKind::Shape;
  if (s == "bitmap") return ChildKind::Bitmap;
  return std::nullopt;
}

// The frames a label covers: its frame up to the frame before the next label.
int labelEnd(const SymbolDef& sym, int labelFrame) {
  // Relies on labels being sorted by frame. With 30 frames and labels at 1, 10 and 20, the label
  // at 10 ends at 19 and the one at 20 ends at 30. Labels sharing a frame do not cut each other
  // short.
  int end = sym.frames;
  for (auto& l : sym.labels)
    if (l.frame > labelFrame) return std::min(end, l.frame - 1);
  return end;
}

// Fields that are absent keep the TextDef defaults. A bad one also marks the reader as failed,
// which makes readChild drop the child.
void readTextOptions(FieldReader& r, ChildDef& child, const std::string& text) {
  TextDef t;
  t.text = text;
  if (auto v = r.number("w", kExtent)) t.width = *v;
  if (auto v = r.number("h", kExtent)) t.height = *v;
  if (auto v = r.number("size", kTextSize)) t.size = *v;
  if (auto v = r.color("color")) t.color = *v;
  if (auto v = r.boolean("bold")) t.bold = *v;
  if (auto v = r.string("align")) {
    if (*v == "left" || *v == "center" || *v == "right")
      t.align = *v;
    else
      r.error("\"align\" must be \"left\", \"center\" or \"right\", not " + inQuotes(*v));
  }
  if (auto v = r.boolean("autoSize")) t.autoSize = *v;
  child.text = std::move(t);
}

// Reads one child; returns nothing when it has an error (the error is recorded).
std::optional<ChildDef> readChild(const Json& j, std::size_t index, const SymbolDef& sym,
                                  const std::string& symbolPrefix,
                                  std::vector<std::string>& errors) {
  // Messages name the child if it has a usable name, and otherwise count from 1, so index 0 reads
  // as "child #1".
  std::string id = "child #" + std::to_string(index + 1);
  if (j.is_object() && j.contains("name") && j["name"].is_string() &&
      !j["name"].get<std::string>().empty())
    id = "child " + inQuotes(j["name"].get<std::string>());
  if (!j.is_object()) {
    errors.push_back(symbolPrefix + id + ": must be an object");
    return std::nullopt;
  }
  FieldReader r(j, symbolPrefix + id + ": ", errors);
  reportUnknownKeys(j, kChildKeys, r.prefix(), errors, kTextKeys);
  ChildDef c;
  // This is the position in the authored list, counting children that are later dropped. If the
  // second of three is dropped, the others keep depths 0 and 2.
  c.depth = static_cast<int>(index);
  if (auto v = r.string("name")) c.name = *v;
  if (auto v = r.string("symbol")) c.symbol = *v;
  // Kept as an optional because an empty text is still a text, unlike a missing one.
  std::optional<std::string> text = r.string("text");
  c.box = r.box("box");
  if (r.has("symbol") && r.has("text")) r.error("has both \"symbol\" and \"text\"");
  if (r.has("symbol") && c.symbol.empty()) r.error("\"symbol\" is empty");

  // An explicit kind wins; without one, a "text" field makes a text child and anything else stays
  // a clip.
  if (auto k = r.string("kind")) {
    if (auto kind = kindFromName(*k))
      c.kind = *kind;
    else
      r.error("unknown kind " + inQuotes(*k) + " (clip, sprite, text, button, shape or bitmap)");
  } else if (text) {
    c.kind = ChildKind::Text;
  }
  // Kind "text" without a "text" field gets an empty string. A child of another kind that has a
  // "text" field gets text options as well.
  if (c.kind == ChildKind::Text || text) {
    readTextOptions(r, c, text.value_or(""));
  } else {
    // A misplaced text option is reported, but the child is kept.
    for (std::string_view key : kTextKeys)
      if (j.contains(key))
        errors.push_back(r.prefix() + inQuotes(std::string(key)) + " applies only to text");
  }
  if (c.kind != ChildKind::Text) {
    if (auto v = r.color("color")) c.color = *v;
  } else if (c.text) {
    // Copied from the text options so that both colours agree; when none is given, this is the
    // black of TextDef rather than the grey of ChildDef.
    c.color = c.text->color;
  }
  if (auto v = r.string("caption")) c.caption = *v;

  if (auto v = r.number("x", kCoordinate)) c.x = *v;
  if (auto v = r.number("y", kCoordinate)) c.y = *v;
  if (auto v = r.number("scaleX", kScale)) c.scaleX = *v;
  if (auto v = r.number("scaleY", kScale)) c.scaleY = *v;
  if (auto v = r.number("rotation", kRotation)) c.rotation = *v;
  if (auto v = r.number("alpha", kAlpha)) c.alpha = *v;
  if (auto v = r.boolean("visible")) c.visible = *v;
  // The optional is stored as it is, so "not given" remains distinct from false.
  c.mouseEnabled = r.boolean("mouseEnabled");
  c.mouseChildren = r.boolean("mouseChildren");

  // The span: a label's frames, or [from, to], by default every frame.
  c.from = 1;
  c.to = sym.frames;
  if (auto label = r.string("label")) {
    if (r.has("from") || r.has("to")) r.error("has both \"label\" and \"from\"/\"to\"");
    // A name used for several frames gives the earliest one, since labels are sorted and the first
    // match is returned.
    int frame = sym.labelFrame(*label);
    if (frame == 0) {
      r.error("unknown label " + inQuotes(*label));
    } else {
      c.label = *label;
      c.from = frame;
      c.to = labelEnd(sym, frame);
    }
  } else {
    auto from = r.integer("from");
    auto to = r.integer("to");
    if (from) c.from = *from;
    if (to) c.to = *to;
    // Checked only if nothing has failed yet, since a rejected "from" or "to" leaves its default
    // and would give a misleading span. In 20 frames, "from" 5 alone means 5-20, while "from" 25
    // alone gives 25-20 and runs backwards.
    if (!r.failed()) {
      if (c.from > c.to)
        r.error("span " + span(c.from, c.to) + " runs backwards");
      else if (c.from < 1 || c.to > sym.frames)
        r.error("span " + span(c.from, c.to) + " outside frames " + span(1, sym.frames));
    }
  }
  // The decision waits until the end so that the child's other fields are read and their errors
  // listed too.
  if (r.failed()) return std::nullopt;
  return c;
}

// Labels are an object of names and frames, or a list of [name, frame] pairs
// where one name labels several frames (a go-to by name finds the first).
void readLabels(FieldReader& r, SymbolDef& sym) {
  if (!r.has("labels")) return;
  const Json& labels = r.at("labels");
  // Handles one label for both input forms. A bad frame is reported and that label left out, while
  // the others are kept.
  auto add = [&](const std::string& name, const Json& value) {
    std::string what = "label " + inQuotes(name);
    auto frame = r.toInt(value, what);
    if (!frame) return;
    if (*frame > sym.frames) {
      r.error(what + " at frame " + std::to_string(*frame) + " past last frame " +
              std::to_string(sym.frames));
    } else if (*frame < 1) {
      r.error(what + " at frame " + std::to_string(*frame) + " before frame 1");
    } else {
      sym.labels.push_back({name, *frame});
    }
  };
  if (labels.is_object()) {
    for (auto it = labels.begin(); it != labels.end(); ++it) add(it.key(), it.value());
  } else if (labels.is_array()) {
    for (const Json& pair : labels) {
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string()) {
        r.error("\"labels\" entries must be [name, frame] pairs");
        continue;
      }
      add(pair[0].get<std::string>(), pair[1]);
    }
  } else {
    r.error("\"labels\" must be an object of label names and frames or a list of pairs");
    return;
  }
  // labelFrame and labelEnd depend on this order. The sort is stable, so labels on the same frame
  // stay in the order in which they were read.
  std::stable_sort(sym.labels.begin(), sym.labels.end(),
                   [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
}

void readStops(FieldReader& r, SymbolDef& sym) {
  // There is one flag per frame even when "stops" is absent. Frame f is stored at f-1, so stops 1
  // and 5 in a symbol of 5 frames set entries 0 and 4.
  sym.stops.assign(static_cast<std::size_t>(sym.frames), false);
  if (!r.has("stops")) return;
  const Json& stops = r.at("stops");
  if (stops.is_string() && stops.get<std::string>() == "all") {
    sym.stops.assign(static_cast<std::size_t>(sym.frames), true);
    return;
  }
  if (!stops.is_array()) {
    r.error("\"stops\" must be a list of frames or \"all\"");
    return;
  }
  for (const Json& s : stops) {
    auto frame = r.toInt(s, "stop");
    // One bad entry does not lose the remaining stops.
    if (!frame) continue;
    if (*frame < 1 || *frame > sym.frames)
      r.error("stop at frame " + std::to_string(*frame) + " past last frame " +
              std::to_string(sym.frames));
    else
      sym.stops[static_cast<std::size_t>(*frame - 1)] = true;
  }
}

// Reads one symbol; returns null when the symbol cannot be used at all.
std::shared_ptr<SymbolDef> readSymbol(const Json& j, std::size_t index, const std::string& file,
                                      std::vector<std::string>& errors) {
  std::string filePrefix = file + ": ";
  if (!j.is_object()) {
    errors.push_back(filePrefix + "symbol #" + std::to_string(index + 1) + ": must be an object");
    return nullptr;
  }
  // Checked before the reader is made, because the prefix of every later message contains the
  // name.
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty()) {
    errors.push_back(filePrefix + "symbol #" + std::to_string(index + 1) + ": missing name");
    return nullptr;
  }
  auto sym = std::make_shared<SymbolDef>();
  sym->name = j["name"].get<std::string>();
  sym->file = file;
  std::string prefix = filePrefix + "symbol " + inQuotes(sym->name) + ": ";
  FieldReader r(j, prefix, errors);
  reportUnknownKeys(j, kSymbolKeys, prefix, errors);

  // Labels, stops and spans cannot be checked without a frame count, so a bad one gives up the
  // symbol. At this point failed() can only mean a "frames" value that is not a whole number; a
  // missing one keeps the default of 1.
  if (auto frames = r.integer("frames")) {
    if (*frames < 1) {
      r.error("frames " + std::to_string(*frames) + " must be at least 1");
      return nullptr;
    }
    if (*frames > kMaxFrames) {
      r.error("frames " + std::to_string(*frames) + " is more than " + std::to_string(kMaxFrames));
      return nullptr;
    }
    sym->frames = *frames;
  } else if (r.failed()) {
    return nullptr;
  }
  readLabels(r, *sym);
  readStops(r, *sym);
  // From here on a bad field leaves its default in place, and the symbol is still returned.
  sym->box = r.box("box");
  if (auto v = r.color("color")) sym->color = *v;
  if (auto v = r.string("caption")) sym->caption = *v;

  if (r.has("children")) {
    const Json& children = r.at("children");
    if (!children.is_array()) {
      r.error("\"children\" must be a list");
    } else {
      // The spans kept so far, by name and first frame; those of one name
      // never overlap, so a new span can only meet the one starting last at
      // or before its end.
      std::unordered_map<std::string, std::map<int, int>> spans;
      for (std::size_t i = 0; i < children.size(); ++i) {
        auto child = readChild(children[i], i, *sym, prefix, errors);
        if (!child) continue;
        // One name may have several spans, as long as no two overlap.
        if (!child->name.empty()) {
          // With 1-5 and 10-20 kept, a new 4-8 finds 10-20 as the first span starting after 8 and
          // compares with 1-5: 5 >= 4, so they overlap. A new 6-9 also meets 1-5, but 5 < 6, so it
          // is kept.
          auto& kept = spans[child->name];
          auto after = kept.upper_bound(child->to);
          if (after != kept.begin() && std::prev(after)->second >= child->from) {
            auto other = std::prev(after);
            errors.push_back(prefix + "child " + inQuotes(child->name) + ": span " +
                             span(child->from, child->to) + " overlaps span " +
                             span(other->first, other->second) + " of the same name");
            // The span listed first stays and the later one is left out.
            continue;
          }
          kept.emplace(child->from, child->to);
        }
        sym->children.push_back(std::move(*child));
      }
    }
  }
  return sym;
}

// Children through which a symbol would contain itself, nest too deep or
// make too many objects are reported and left out, so that instantiating
// what the library holds always ends, in bounded memory.
void leaveOutEndlessChildren(
    const SymbolLibrary& library,
    const std::unordered_map<const SymbolDef*, std::shared_ptr<SymbolDef>>& symbols,
    std::vector<std::string>& errors) {
  std::vector<const SymbolDef*> all;
  for (auto& s : library.symbols()) all.push_back(s.get());
  // Names are looked up in this library alone; a child whose symbol is not found counts as a
  // single object with nothing below it.
  NestingReport report = checkNesting(
      all, [&](const std::string& name) -> const SymbolDef* { return library.find(name).get(); });
  errors.insert(errors.end(), report.errors.begin(), report.errors.end());
  // The report's indices refer to the lists as they are now, so all marks are collected before any
  // list is rebuilt; erasing one child at a time would shift the rest.
  std::unordered_map<SymbolDef*, std::vector<bool>> drop;
  for (auto& c : report.leftOut) {
    // The report and the library hold const symbols, so the map supplies the writable pointer to
    // the same object. Every holder has an entry, because fromJson records each symbol it adds.
    SymbolDef* holder = symbols.at(c.holder).get();
    auto& marks = drop[holder];
    marks.resize(holder->children.size());
    marks[c.index] = true;
  }
  for (auto& [holder, marks] : drop) {
    std::vector<ChildDef> keep;
    // Marks of no, yes, no keep the first and third children, with their depth values unchanged.
    for (std::size_t i = 0; i < marks.size(); ++i)
      if (!marks[i]) keep.push_back(std::move(holder->children[i]));
    holder->children = std::move(keep);
  }
}

}  // namespace

// Returns false for null or a name already taken, so the first symbol of a name wins.
bool SymbolLibrary::add(std::shared_ptr<const SymbolDef> symbol) {
  if (!symbol || index_.count(symbol->name)) return false;
  // The entry is made before the push, while size() is still the new symbol's position and the
  // pointer has not been moved from.
  index_.emplace(symbol->name, symbols_.size());
  symbols_.push_back(std::move(symbol));
  return true;
}

std::shared_ptr<const SymbolDef> SymbolLibrary::find(const std::string& name) const {
  auto it = index_.find(name);
  return it == index_.end() ? nullptr : symbols_[it->second];
}

LibraryLoad SymbolLibrary::fromJson(std::string_view text, const std::string& file) {
  LibraryLoad out;
  // Set before parsing, so callers get a library, possibly empty, even when the load fails.
  out.library = std::make_shared<SymbolLibrary>(file);
  Json root;
  try {
    // Comments in the text are skipped, and syntax errors throw, to be turned into a message
    // below.
    root = Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
  } catch (const std::exception& e) {
    out.errors.push_back(file + ": malformed JSON: " + e.what());
    return out;
  }
  if (!root.is_object() || !root.contains("symbols") || !root["symbols"].is_array()) {
    out.errors.push_back(file + ": the top level must be an object with a \"symbols\" list");
    return out;
  }
  reportUnknownKeys(root, kTopKeys, file + ": ", out.errors);
  const Json& symbols = root["symbols"];
  // add() stores the symbols as const, so this map keeps the writable pointers that the last step
  // needs to trim children.
  std::unordered_map<const SymbolDef*, std::shared_ptr<SymbolDef>> kept;
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    auto sym = readSymbol(symbols[i], i, file, out.errors);
    if (sym && !out.library->add(sym))
      out.errors.push_back(file + ": duplicate symbol " + inQuotes(sym->name));
    else if (sym)
      kept.emplace(sym.get(), sym);
  }
  // Runs after the loop because a child may name a symbol that appears later in the list.
  leaveOutEndlessChildren(*out.library, kept, out.errors);
  return out;
}

LibraryLoad SymbolLibrary::fromFile(const std::string& path) {
  std::error_code ec;
  // Checked separately for a clear message, since some platforms let a folder be opened as a
  // stream. The error_code overload reports failure without throwing.
  if (std::filesystem::is_directory(path, ec)) {
    LibraryLoad out;
    out.library = std::make_shared<SymbolLibrary>(path);
    out.errors.push_back(path + ": cannot read the file: it is a folder");
    return out;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  // An empty file passes this test and is then reported by fromJson as malformed JSON.
  if (!in || in.bad()) {
    LibraryLoad out;
    out.library = std::make_shared<SymbolLibrary>(path);
    out.errors.push_back(path + ": cannot read the file");
    return out;
  }
  return fromJson(text.str(), path);
}

std::vector<std::string> SymbolLibrary::validate(
    const std::function<bool(const std::string&)>& symbolExists) const {
  std::vector<std::string> errors;
  for (auto& sym : symbols_) {
    for (auto& c : sym->children) {
      // The callback is asked only about names this library lacks, and it may be empty.
      if (c.symbol.empty() || contains(c.symbol) || (symbolExists && symbolExists(c.symbol)))
        continue;
      // Using depth keeps the number the same as in the load messages, even after earlier siblings
      // were dropped.
      std::string id =
          c.name.empty() ? "child #" + std::to_string(c.depth + 1) : "child " + inQuotes(c.name);
      errors.push_back(file_ + ": symbol " + inQuotes(sym->name) + ": " + id + ": unknown symbol " +
                       inQuotes(c.symbol));
    }
  }
  return errors;
}

std::vector<std::string> SymbolLibrary::validate() const {
  // The null callback means that only symbols in this library count as known.
  return validate(nullptr);
}

}  // namespace engine
