/*
 * Checks percentEncode and percentDecode against tables of plain and encoded text, then
 * URLVariables filled through set() or parsed from form text, comparing the ordered pairs and the
 * text they produce.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/net/PercentEncode.h"
#include "engine/net/URLVariables.h"

using namespace engine;

TEST(NetPercentEncode, EscapesAllButTheUnreservedSet) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"AbC-._~09", "AbC-._~09"},
      {"two words", "two%20words"},
      {"a&b=c+d", "a%26b%3Dc%2Bd"},
      {"/?#%", "%2F%3F%23%25"},
      {"Grüße", "Gr%C3%BC%C3%9Fe"},
      {std::string("\0\x7f", 2), "%00%7F"},
      {"", ""},
  };
  // Multi-byte characters are escaped byte by byte, so "ü" becomes %C3%BC.
  for (auto& [plain, encoded] : cases) {
    EXPECT_EQ(percentEncode(plain), encoded) << plain;
    EXPECT_EQ(percentDecode(encoded), plain) << encoded;
  }
}

TEST(NetPercentEncode, DecodeTakesPlusAsBlankAndKeepsBrokenEscapes) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a+b", "a b"}, {"%41%6a%6A", "Ajj"}, {"%zz", "%zz"}, {"100%", "100%"}, {"%4", "%4"},
  };
  for (auto& [encoded, plain] : cases) EXPECT_EQ(percentDecode(encoded), plain) << encoded;
}

TEST(NetURLVariables, KeepsOrderAndReplacesBySet) {
  URLVariables v;
  v.set("zeta", "1");
  v.set("Alpha", "two words");
  // Setting an existing name changes its value in place, so zeta stays ahead of Alpha.
  v.set("zeta", "3");
  EXPECT_EQ(v.toString(), "zeta=3&Alpha=two%20words");
  EXPECT_EQ(v.get("Alpha"), "two words");
  EXPECT_FALSE(v.get("alpha").has_value());
}

TEST(NetURLVariables, DecodesFormText) {
  // Parsing, unlike set(), keeps both pairs named "a". The empty part between the two ampersands
  // is dropped, and "flag" without an equals sign gets an empty value.
  URLVariables v("a=1&b=two+words&&flag&c=x%3Dy&a=again");
  const URLVariables::Pairs want = {
      {"a", "1"}, {"b", "two words"}, {"flag", ""}, {"c", "x=y"}, {"a", "again"}};
  EXPECT_EQ(v.pairs(), want);
}

TEST(NetURLVariables, RoundTripsAwkwardValues) {
  URLVariables v;
  // Separators inside names and values must be escaped, or parsing would split them into extra
  // pairs.
  v.set("name & more", "a=b&c=d");
  v.set("MiXeD", " lead and trail ");
  v.set("utf", "東京 Grüße");
  v.set("plus", "1+1");
  v.set("empty", "");
  URLVariables back(v.toString());
  EXPECT_EQ(back.pairs(), v.pairs());
}
