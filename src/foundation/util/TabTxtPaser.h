#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace shell {

// A cell of a table: a number when its text reads as one, else the text.
using TabValue = std::variant<double, std::string>;

// A row record with a field per column.
class TabRow {
 public:
  void set(const std::string& column, TabValue value) { fields_[column] = std::move(value); }
  bool has(const std::string& column) const { return fields_.count(column) != 0; }
  std::optional<TabValue> get(const std::string& column) const;
  const std::map<std::string, TabValue>& fields() const { return fields_; }

 private:
  std::map<std::string, TabValue> fields_;
};

// Parses tab-separated tables whose first row names the columns.
class TabTxtPaser {
 public:
  // What a parse reports: every stored cell, and every line feed after the
  // header (with whether the row had a cell).
  struct CellSink {
    std::function<void(const std::string& column, TabValue value, const std::string& text)> cell;
    std::function<void(bool hadCell)> endRow;
  };

  // `fieldToXCase` "lower" or "upper" changes the case of the column names.
  // A cell goes into the row under its column's name; columns whose name
  // starts with "*" and cells beyond the named columns are left out. A row
  // must end with a line feed to count. `Row` is any default-constructible
  // class with `set(const std::string&, TabValue)`, or with
  // `set(const std::string&, TabValue, const std::string& text)` when it
  // wants the cell's text as written too (a text column, where a blank cell
  // must stay blank rather than read as 0).
  template <class Row = TabRow>
  static std::vector<Row> parse(const std::string& str, const std::string& fieldToXCase = "") {
    std::vector<Row> rows;
    Row row;
    CellSink sink{[&](const std::string& column, TabValue value, const std::string& text) {
                    if constexpr (requires { row.set(column, std::move(value), text); }) {
                      row.set(column, std::move(value), text);
                    } else {
                      row.set(column, std::move(value));
                    }
                  },
                  [&](bool hadCell) {
                    if (hadCell) rows.push_back(std::move(row));
                    row = Row();
                  }};
    run(str, fieldToXCase, sink);
    return rows;
  }

  // Reads a cell as a number: decimal with optional sign, fraction and
  // exponent, or hexadecimal after "0x"; white space around it is ignored
  // and a blank cell is 0. Nothing when the text is not a number.
  static std::optional<double> toNumber(const std::string& cell);

  // The parse itself, reporting to the sink. The column names go to the
  // console, separated by commas, when the header ends.
  static void run(const std::string& str, const std::string& fieldToXCase, const CellSink& sink);
};

}  // namespace shell
