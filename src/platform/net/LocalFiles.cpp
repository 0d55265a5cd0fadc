/*
 * Tells URLs with a scheme from plain paths and reads files for the latter from below one
 * directory. A read first strips the query, then resolves both the root and the target to
 * canonical paths, and only then compares them. Failures come back as a kind and a reason together
 * with empty bytes.
 */
#include "platform/net/LocalFiles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace platform::net {

namespace fs = std::filesystem;

namespace {
// True when `inner` is `root` or lies below it; both already canonical.
bool within(const fs::path& root, const fs::path& inner) {
  // Compares whole path components, so "/srv/apple" is not within "/srv/app". A root with a
  // trailing slash ends in an empty component, which the second test accepts as the end of the
  // root.
  auto [r, i] = std::mismatch(root.begin(), root.end(), inner.begin(), inner.end());
  return r == root.end() || (std::next(r) == root.end() && r->empty());
}
}  // namespace

std::string urlScheme(std::string_view url) {
  std::size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return {};
  std::string scheme;
  for (std::size_t i = 0; i < colon; ++i) {
    auto c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return {};
    scheme.push_back(static_cast<char>(std::tolower(c)));
  }
  return scheme;
}

LocalRead readUnderRoot(const std::string& root, std::string_view relative,
                        std::uint64_t maxBytes) {
  std::string_view path = relative.substr(0, relative.find_first_of("?#"));
  if (path.empty()) return {NetFailure::Io, "file not found", {}};
  if (path.front() == '/' || path.front() == '\\')
    return {NetFailure::Security, "absolute path not allowed", {}};

  std::error_code ec;
  fs::path base = fs::weakly_canonical(root.empty() ? fs::current_path(ec) : fs::path(root), ec);
  if (ec) return {NetFailure::Io, "application directory not found", {}};
  // Resolves ".." and links before the containment check; comparing the unresolved path would let
  // "a/../../b" pass as lying below the root.
  fs::path target = fs::weakly_canonical(base / fs::path(std::string(path)), ec);
  if (ec) return {NetFailure::Io, "file not found", {}};
  if (!within(base, target))
    return {NetFailure::Security, "path outside the application directory", {}};
  if (!fs::is_regular_file(target, ec)) return {NetFailure::Io, "file not found", {}};
  std::uintmax_t size = fs::file_size(target, ec);
  if (!ec && size > maxBytes)
    return {NetFailure::Io,
            "file of " + std::to_string(size) + " bytes, larger than " + std::to_string(maxBytes),
            {}};

  std::ifstream in(target, std::ios::binary);
  if (!in) return {NetFailure::Io, "file not readable", {}};
  // Read up to one byte past the bound, so a file that grew meanwhile is still refused.
  std::string bytes;
  std::array<char, 64 * 1024> chunk{};
  while (in) {
    in.read(chunk.data(), chunk.size());
    // The last read usually comes up short and ends the loop, so gcount() says how much of the
    // chunk is valid.
    bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > maxBytes)
      return {NetFailure::Io, "file larger than " + std::to_string(maxBytes) + " bytes", {}};
  }
  if (in.bad()) return {NetFailure::Io, "file not readable", {}};
  return {NetFailure::None, {}, std::move(bytes)};
}

}  // namespace platform::net
