#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine::detail {

// The largest module file the loader takes. Sanitizer builds' modules run to
// hundreds of megabytes; anything past this is not one of ours.
inline constexpr std::uint64_t kMaxModuleBytes = std::uint64_t{1} << 30;

// Checks that `bytes` are a whole shared object of this machine's kind before
// the dynamic loader maps them: an ELF header of the right class, byte order
// and type, and every program header, segment and section header inside the
// bytes. The
// loader maps segments straight from the file, so one that reaches past its
// end would fault on first touch. Empty when the bytes pass, else the reason.
std::string checkModuleImage(std::string_view bytes);

}  // namespace engine::detail
