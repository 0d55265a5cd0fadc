/*
 * Keeps maps of typed values as JSON files, one per store, in a single folder. Saving goes from
 * pathOf through encodeStore to an atomic write; loading runs back through decodeStore, and a file
 * that exists but fails on the way is moved aside by keepAside. Each value is written with its
 * type beside it, so an int and a double come back as what they were. The object holds only the
 * folder and the sink; no store data is cached between calls.
 */
#include "platform/store/KeyValueStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/fs/Directories.h"
#include "platform/fs/FileSystem.h"

namespace platform {
namespace {

using nlohmann::json;

// decodeStore compares both of these exactly, so changing either makes the files already written
// unreadable, and load would move them aside.
constexpr const char* kFormat = "tovi-store";
constexpr int kVersion = 1;
// Part of each store's file name and also how removeTemporaries recognises a leftover, so the two
// uses must stay in step.
constexpr const char* kSuffix = ".store.json";
constexpr const char* kAsideInfix = ".unreadable-";
// How many kept-aside copies of one store are numbered before giving up.
constexpr int kMaxAside = 1000;
// Leaves room for the suffix and the temporary-file suffix under NAME_MAX (255).
constexpr std::size_t kMaxFileStem = 200;

// Spelled out as ASCII ranges so the answer does not depend on the locale, as isalnum would; a
// file name must come out the same on each run.
bool plainByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// Numbers JSON cannot hold are kept as text.
json encodeNumber(double d) {
  if (std::isnan(d)) return "nan";
  if (std::isinf(d)) return d > 0 ? "inf" : "-inf";
  return d;
}

// The inverse of encodeNumber. A JSON integer is accepted too, so 3 reads as 3.0; text other than
// the three special words gives nothing.
std::optional<double> decodeNumber(const json& v) {
  if (v.is_number()) return v.get<double>();
  if (v == "nan") return std::numeric_limits<double>::quiet_NaN();
  if (v == "inf") return std::numeric_limits<double>::infinity();
  if (v == "-inf") return -std::numeric_limits<double>::infinity();
  return std::nullopt;
}

std::optional<StoreValue> decodeValue(const json& entry) {
  // Both keys are checked first because operator[] on a const json must not be given a missing
  // key.
  if (!entry.is_object() || !entry.contains("type") || !entry.contains("value"))
    return std::nullopt;
  const json& type = entry["type"];
  const json& v = entry["value"];
  if (type == "bool" && v.is_boolean()) return StoreValue(v.get<bool>());
  // The parser stores non-negative integers as unsigned, so 5 is handled here and -5 by the branch
  // below. Both refuse what an int cannot hold: 2147483648 gives nothing instead of a wrapped
  // value.
  if (type == "int" && v.is_number_unsigned()) {
    // Read as unsigned: a value above the signed 64-bit range would wrap.
    auto u = v.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return StoreValue(static_cast<int>(u));
  }
  if (type == "int" && v.is_number_integer()) {
    auto i = v.get<std::int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
      return std::nullopt;
    return StoreValue(static_cast<int>(i));
  }
  if (type == "number") {
    if (auto d = decodeNumber(v)) return StoreValue(*d);
    return std::nullopt;
  }
  if (type == "text" && v.is_string()) return StoreValue(v.get<std::string>());
  return std::nullopt;
}

}  // namespace

std::optional<std::string> storeFileName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return std::nullopt;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string stem;
  for (unsigned char c : name) {
    if (plainByte(c)) {
      stem.push_back(static_cast<char>(c));
    } else {
      // The high half of the byte, then the low: '.' is 0x2E and becomes "%2E". '%' is not a plain
      // byte, so it is escaped as well, which keeps a name containing "%2E" apart from one
      // containing a dot.
      stem.push_back('%');
      stem.push_back(kHex[c >> 4]);
      stem.push_back(kHex[c & 0xF]);
    }
  }
  // Measured after escaping, where one byte may take three characters: 200 letters fit, but 67
  // escaped bytes make 201 and do not.
  if (stem.size() > kMaxFileStem) return std::nullopt;
  return stem + kSuffix;
}

std::string encodeStore(const StoreData& data) {
  json values = json::object();
  for (const auto& [key, value] : data) {
    json entry;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, bool>) {
            entry = {{"type", "bool"}, {"value", v}};
          } else if constexpr (std::is_same_v<T, int>) {
            entry = {{"type", "int"}, {"value", v}};
          } else if constexpr (std::is_same_v<T, double>) {
            entry = {{"type", "number"}, {"value", encodeNumber(v)}};
          } else {
            entry = {{"type", "text"}, {"value", v}};
          }
        },
        value);
    values[key] = std::move(entry);
  }
  json doc = {{"format", kFormat}, {"version", kVersion}, {"data", std::move(values)}};
  // JSON holds UTF-8 only: invalid sequences become U+FFFD instead of failing the write.
  return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// All or nothing: one bad entry fails the whole store, so load can keep the file aside instead of
// silently dropping a value that the next save would then lose.
Result<StoreData> decodeStore(const std::string& text) {
  using R = Result<StoreData>;
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return R::failure("not valid JSON (truncated or corrupt)");
  // The object check comes first because value() throws on other kinds of JSON. A missing key
  // yields null, which matches neither the format nor the version.
  if (!doc.is_object() || doc.value("format", json()) != kFormat)
    return R::failure("not a store file");
  if (doc.value("version", json()) != kVersion) return R::failure("unknown store version");
  auto it = doc.find("data");
  if (it == doc.end() || !it->is_object()) return R::failure("no data in the store file");
  StoreData out;
  for (const auto& [key, entry] : it->items()) {
    auto value = decodeValue(entry);
    if (!value) return R::failure("bad value for key \"" + key + "\"");
    out.emplace(key, std::move(*value));
  }
  return out;
}

KeyValueStore::KeyValueStore(std::string directory, DiagnosticSink diagnostics)
    : directory_(std::move(directory)), diagnostics_(std::move(diagnostics)) {
  removeTemporaries();
}

void KeyValueStore::removeTemporaries() const {
  if (directory_.empty() || !isDirectory(directory_)) return;
  auto entries = listDirectory(directory_);
  if (!entries) return;
  const std::string marker = std::string(kSuffix) + kTemporaryInfix;
  for (const auto& entry : *entries) {
    // The marker must be followed by exactly kTemporaryTagLength characters up to the end of the
    // name; entries of another shape, and folders, are left alone.
    auto at = entry.name.rfind(marker);
    if (entry.isDirectory || at == std::string::npos ||
        entry.name.size() != at + marker.size() + kTemporaryTagLength)
      continue;
    std::string path = joinPath(directory_, entry.name);
    if (auto removed = removeFile(path); removed) {
      tell("store: removed " + path + ", left by a save that did not finish");
    } else {
      tell("store: " + removed.error());
    }
  }
}

// Gives the file a second name by linking and, with `move`, then drops the first. In that order
// the contents have a name at each moment, even if the process stops in between.
Result<std::string> KeyValueStore::keepAside(const std::string& name, bool move) const {
  auto path = pathOf(name);
  if (!path) return path;
  std::string last;
  for (int n = 1; n <= kMaxAside; ++n) {
    std::string aside = *path + kAsideInfix + std::to_string(n);
    if (exists(aside)) continue;
    auto linked = linkFile(*path, aside);
    if (!linked) {
      last = linked.error();
      // If the name exists now, someone else took that number after the check above, so the next
      // one is tried. With any other cause a new number would not help, and the error is returned.
      if (exists(aside)) continue;  // taken in between
      return Result<std::string>::failure(last);
    }
    if (move) removeFile(*path);
    return aside;
  }
  return Result<std::string>::failure(
      "cannot keep " + *path + " aside: " + std::to_string(kMaxAside) + " copies are kept already");
}

void KeyValueStore::tell(const std::string& line) const {
  if (diagnostics_) diagnostics_(line);
}

Result<std::string> KeyValueStore::pathOf(const std::string& name) const {
  auto file = storeFileName(name);
  if (!file) return Result<std::string>::failure("\"" + name + "\" cannot be used as a store name");
  if (directory_.empty()) return Result<std::string>::failure("no storage folder is set");
  return joinPath(directory_, *file);
}

StoreData KeyValueStore::load(const std::string& name) const {
  return load(name, diagnostics_);
}

StoreData KeyValueStore::load(const std::string& name, const DiagnosticSink& tellTo) const {
  // Hides the member tell, so the lines of this load go to `tellTo` and not to the store's own
  // sink.
  auto tell = [&](const std::string& line) {
    if (tellTo) tellTo(line);
  };
  auto path = pathOf(name);
  if (!path) {
    tell("store: " + path.error());
    return {};
  }
  // A store that was never saved is not an error: it loads as empty without a line to the sink.
  if (!exists(*path)) return {};
  // What could not be read is moved out of the way rather than left for the
  // next save to overwrite; the line says where it went.
  auto keptAside = [&] {
    // A folder under the store's name is left where it is, and the message gets no ending.
    if (isDirectory(*path)) return std::string();
    auto aside = keepAside(name, /*move=*/true);
    return aside
               ? "; the unreadable file is kept as " + *aside
               : "; it could not be kept aside, the next save replaces it (" + aside.error() + ")";
  };
  auto bytes = readFile(*path);
  if (!bytes) {
    // The message is built before tell looks at the sink, so keptAside moves the file even when
    // there is no sink to hear of it.
    tell("store \"" + name + "\" could not be read, starting empty: " + bytes.error() +
         keptAside());
    return {};
  }
  auto data = decodeStore(toText(*bytes));
  if (!data) {
    tell("store \"" + name + "\" in " + *path + " is unreadable, starting empty: " + data.error() +
         keptAside());
    return {};
  }
  return std::move(data).value();
}

Status KeyValueStore::save(const std::string& name, const StoreData& data) const {
  auto path = pathOf(name);
  // The name is checked before the folder is created, so an unusable name leaves nothing on disk.
  if (!path) return Status::failure(path.error());
  if (auto made = createDirectories(directory_); !made) return made;
  return writeFile(*path, toBytes(encodeStore(data)), WriteMode::Atomic);
}

// Deletes only the store's own file; copies made by keepAside stay in the folder.
Status KeyValueStore::remove(const std::string& name) const {
  auto path = pathOf(name);
  if (!path) return Status::failure(path.error());
  return removeFile(*path);
}

}  // namespace platform
