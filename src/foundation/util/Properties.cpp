/*
 * Reads key and value pairs from text, one per line, and looks them up by key. The readFile
 * overloads turn their source into a Reader, let the constructor parse and close it, and pass the
 * result through copyInto. A source that cannot be resolved or opened gives an empty set.
 */
#include "foundation/util/Properties.h"

#include "foundation/util/StringUtil.h"

namespace shell {
namespace {

bool skipped(const std::string& line) {
  return line.empty() || line.front() == '#';
}

}  // namespace

Properties::Properties(Reader& reader, const std::string& separator) {
  while (reader.hasNextline()) {
    std::string line = StringUtil::trim(reader.readLine());
    if (skipped(line)) continue;

    std::vector<std::string> pieces = StringUtil::split(line, separator);
    std::string key = StringUtil::trim(pieces[0]);
    std::string value;
    if (pieces.size() > 1) {
      // With "=" as separator, "url=x=1" splits into three pieces and gives "x 1".
      value = StringUtil::trim(pieces[1]);
      // Further pieces join with a blank, whatever the separator was.
      for (std::size_t i = 2; i < pieces.size(); ++i) value += " " + pieces[i];
      value = StringUtil::trim(value);
    }

    // A final backslash takes in the next line: "one\" followed by "two" gives "onetwo". Blank and
    // "#" lines in between are passed over with the backslash still in place, so the search goes
    // on; at the end of input it stays in the value.
    while (!value.empty() && value.back() == '\\' && reader.hasNextline()) {
      std::string next = StringUtil::trim(reader.readLine());
      if (skipped(next)) continue;
      value.pop_back();
      value += next;
    }

    // A key without a value is not stored, and a repeated key keeps its last value.
    if (!key.empty() && !value.empty()) fields_[key] = StringUtil::unpack(value);
  }
  reader.close();
}

std::optional<std::string> Properties::get(const std::string& key) const {
  auto it = fields_.find(key);
  if (it == fields_.end()) return std::nullopt;
  return it->second;
}

std::string Properties::toString() const {
  std::string out;
  for (const auto& [key, value] : fields_) out += key + "=" + value + "\n";
  return out;
}

Properties Properties::copyInto(Properties result, Properties* output) {
  if (output) {
    for (const auto& [key, value] : result.fields_) {
      // Only keys that `output` already has are overwritten, so its key set never grows and an
      // empty result leaves it unchanged.
      if (output->has(key)) output->set(key, value);
    }
  }
  return result;
}

Properties Properties::readFile(const std::string& path, const std::string& spliter,
                                const std::string& charSet, Properties* output) {
  auto file = engine::File::applicationDirectory().resolvePath(path);
  if (!file) return copyInto(Properties(), output);
  return readFile(*file, spliter, charSet, output);
}

Properties Properties::readFile(const engine::File& file, const std::string& spliter,
                                const std::string& /*charSet*/, Properties* output) {
  auto reader = Reader::open(file);
  if (!reader) return copyInto(Properties(), output);
  return copyInto(Properties(*reader, spliter), output);
}

Properties Properties::readFile(const std::shared_ptr<ByteInput>& input, const std::string& spliter,
                                const std::string& charSet, Properties* output) {
  if (!input) return copyInto(Properties(), output);
  Reader reader(input, charSet);
  return copyInto(Properties(reader, spliter), output);
}

Properties Properties::readFile(const std::vector<std::uint8_t>& bytes, const std::string& spliter,
                                const std::string& charSet, Properties* output) {
  return readFile(std::make_shared<ByteInput>(bytes), spliter, charSet, output);
}

}  // namespace shell
