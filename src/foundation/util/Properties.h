#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/File.h"
#include "foundation/util/ByteInput.h"
#include "foundation/util/Reader.h"

namespace shell {

// An open record of text fields read from key=value lines.
class Properties {
 public:
  Properties() = default;
  // Reads every line of the reader into fields, then closes it. Blank lines
  // and lines starting with "#" are skipped; a value ending with a backslash
  // goes on with the next line; keys or values that come out empty are not
  // stored.
  Properties(Reader& reader, const std::string& separator);

  // Reads the file that `path` names under the application directory; a path
  // that leaves that folder, or a missing file, gives an empty record.
  static Properties readFile(const std::string& path, const std::string& spliter = " ",
                             const std::string& charSet = "utf-8", Properties* output = nullptr);
  // Reads a file, always as "utf-8"; a missing file gives an empty record.
  static Properties readFile(const engine::File& file, const std::string& spliter = " ",
                             const std::string& charSet = "utf-8", Properties* output = nullptr);
  // Reads a byte input in `charSet`.
  static Properties readFile(const std::shared_ptr<ByteInput>& input,
                             const std::string& spliter = " ", const std::string& charSet = "utf-8",
                             Properties* output = nullptr);
  static Properties readFile(const std::vector<std::uint8_t>& bytes,
                             const std::string& spliter = " ", const std::string& charSet = "utf-8",
                             Properties* output = nullptr);

  bool has(const std::string& key) const { return fields_.count(key) != 0; }
  // The field's value, or nothing when the record has no such field.
  std::optional<std::string> get(const std::string& key) const;
  void set(const std::string& key, std::string value) { fields_[key] = std::move(value); }
  const std::map<std::string, std::string>& fields() const { return fields_; }
  bool empty() const { return fields_.empty(); }

  // One "key=value\n" line per field.
  std::string toString() const;

 private:
  static Properties copyInto(Properties result, Properties* output);
  std::map<std::string, std::string> fields_;
};

}  // namespace shell
