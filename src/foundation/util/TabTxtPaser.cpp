/*
 * Splits a tab-separated text into cells in a single pass and reports them to a sink. The first
 * row fills the list of column names; in later rows a cell's position picks its name from that
 * list, and toNumber() decides whether the value goes out as a number or as text.
 * TabTxtPaser::parse builds its rows from these reports.
 */
#include "foundation/util/TabTxtPaser.h"

#include <cctype>
#include <charconv>

#include "engine/system/SystemServices.h"
#include "foundation/util/StringUtil.h"

namespace shell {
namespace {

bool allDigits(const std::string& s, std::size_t from, bool hex) {
  // Nothing after `from` counts as no digits, not as a match.
  if (from >= s.size()) return false;
  for (std::size_t i = from; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (!(hex ? std::isxdigit(c) : std::isdigit(c))) return false;
  }
  return true;
}

// [sign] (digits [. digits?] | . digits) [(e|E) [sign] digits]
bool isDecimal(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t intDigits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++intDigits;
  std::size_t fracDigits = 0;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++fracDigits;
  }
  // One digit on either side of the point is enough: "5." and ".5" pass, "." does not.
  if (intDigits + fracDigits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == s.size();
}

}  // namespace

std::optional<TabValue> TabRow::get(const std::string& column) const {
  auto it = fields_.find(column);
  if (it == fields_.end()) return std::nullopt;
  return it->second;
}

std::optional<double> TabTxtPaser::toNumber(const std::string& cell) {
  std::string s = StringUtil::trim(cell);
  if (s.empty()) return 0.0;
  bool negative = false;
  std::string body = s;
  if (body[0] == '+' || body[0] == '-') {
    negative = body[0] == '-';
    // The sign is taken off here because std::from_chars does not accept a leading "+".
    body = body.substr(1);
  }
  if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
    if (!allDigits(body, 2, true)) return std::nullopt;
    double v = 0;
    for (std::size_t i = 2; i < body.size(); ++i) {
      unsigned char c = static_cast<unsigned char>(body[i]);
      int d = std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10;
      // "-0x1F" gives 1 * 16 + 15 = 31, returned as -31.
      v = v * 16 + d;
    }
    return negative ? -v : v;
  }
  // This tests the text with its sign, which refuses "+-5" as well as "inf" and "nan";
  // std::from_chars alone would accept what is left of them.
  if (!isDecimal(s)) return std::nullopt;
  double v = 0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
  if (ptr != body.data() + body.size()) return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Too large or too small for a double: keep the text instead.
    return std::nullopt;
  }
  return negative ? -v : v;
}

void TabTxtPaser::run(const std::string& str, const std::string& fieldToXCase,
                      const CellSink& sink) {
  std::vector<std::string> columns;
  bool inHeader = true;
  std::string cell;
  std::size_t cellIndex = 0;
  bool rowHasCell = false;

  // Ends the cell gathered so far: in the header it becomes a column name, later a value for the
  // column at cellIndex. The text is cleared and the index moves on even when the cell is not
  // reported.
  auto endCell = [&] {
    if (inHeader) {
      if (fieldToXCase == "lower") {
        cell = StringUtil::toLower(cell);
      } else if (fieldToXCase == "upper") {
        cell = StringUtil::toUpper(cell);
      }
      columns.push_back(cell);
    } else if (cellIndex < columns.size()) {
      const std::string& column = columns[cellIndex];
      if (column.empty() || column.front() != '*') {
        auto number = toNumber(cell);
        if (number) {
          sink.cell(column, *number, cell);
        } else {
          sink.cell(column, cell, cell);
        }
      }
      // A cell under a "*" column is not reported but still makes the row count.
      rowHasCell = true;
    } else {
      rowHasCell = true;
    }
    cell.clear();
    ++cellIndex;
  };

  for (char c : str) {
    // Quotes are dropped wherever they stand and do not protect a tab or line end between them.
    if (c == '"') continue;
    // In a line ending with CR LF, the carriage return ends the last cell and the line feed then
    // ends the row.
    if (c == '\t' || c == '\r') {
      endCell();
    } else if (c == '\n') {
      if (inHeader) {
        std::string names;
        for (std::size_t i = 0; i < columns.size(); ++i) names += (i ? "," : "") + columns[i];
        engine::systemConsoleLine(names);
        inHeader = false;
      } else {
        // A line feed with no cell ended before it reports false, and parse() then adds no row.
        sink.endRow(rowHasCell);
      }
      rowHasCell = false;
      cellIndex = 0;
    } else {
      cell += c;
    }
  }
}

}  // namespace shell
