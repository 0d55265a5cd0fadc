/*
 * Judges from the bytes alone whether an ELF image is complete and built for this machine,
 * returning the reason for the first check that fails. The order of the checks matters: the header
 * is copied only once its size is known to fit, and program header entries are read only after
 * their whole table is known to lie inside the bytes. Structures are copied out with memcpy
 * because a string view promises no alignment.
 */
#include "engine/code/ModuleCheck.h"

#include <elf.h>

#include <cstring>

namespace engine::detail {

namespace {

#if UINTPTR_MAX == 0xFFFFFFFFFFFFFFFFu
using Header = Elf64_Ehdr;
using Segment = Elf64_Phdr;
using Section = Elf64_Shdr;
constexpr unsigned char kClass = ELFCLASS64;
#else
using Header = Elf32_Ehdr;
using Segment = Elf32_Phdr;
using Section = Elf32_Shdr;
constexpr unsigned char kClass = ELFCLASS32;
#endif

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kByteOrder = ELFDATA2MSB;
#endif

// True when [offset, offset + length) lies inside a file of `size` bytes.
bool inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
  // Subtracting after the first test cannot wrap, while offset + length could. With size 100,
  // offset 90 and length 20, the second test is 20 <= 10, so the range is rejected.
  return offset <= size && length <= size - offset;
}

}  // namespace

std::string checkModuleImage(std::string_view bytes) {
  const std::uint64_t size = bytes.size();
  if (size > kMaxModuleBytes)
    return "the module is " + std::to_string(size) + " bytes, more than " +
           std::to_string(kMaxModuleBytes);
  Header header;
  // The size test must come first: it keeps memcmp from reading past short or empty input.
  if (size < sizeof header || std::memcmp(bytes.data(), ELFMAG, SELFMAG) != 0)
    return "not a shared object (no ELF header)";
  std::memcpy(&header, bytes.data(), sizeof header);
  if (header.e_ident[EI_CLASS] != kClass || header.e_ident[EI_DATA] != kByteOrder)
    return "not a shared object for this machine (wrong ELF class or byte order)";
  if (header.e_type != ET_DYN)
    return "not a shared object (ELF type " + std::to_string(header.e_type) + ")";
  // Requiring the exact entry size is what lets the loop below step through the table by
  // sizeof(Segment).
  if (header.e_phnum == 0 || header.e_phentsize != sizeof(Segment))
    return "not a shared object (no program headers)";
  const std::uint64_t table = std::uint64_t{header.e_phnum} * sizeof(Segment);
  if (!inside(header.e_phoff, table, size))
    return "the file is cut short: its program headers end past its " + std::to_string(size) +
           " bytes";
  for (unsigned i = 0; i < header.e_phnum; ++i) {
    Segment segment;
    std::memcpy(&segment, bytes.data() + header.e_phoff + i * sizeof(Segment), sizeof segment);
    // Measures p_filesz, the bytes held in the file; a segment's zero-filled tail exists only in
    // memory.
    if (!inside(segment.p_offset, segment.p_filesz, size))
      return "the file is cut short: segment " + std::to_string(i) + " ends at byte " +
             std::to_string(std::uint64_t{segment.p_offset} + segment.p_filesz) + " of " +
             std::to_string(size);
  }
  // The section headers close a whole file; the loader does not need them,
  // but a file whose table is cut was cut somewhere.
  if (header.e_shnum != 0 &&
      (header.e_shentsize != sizeof(Section) ||
       !inside(header.e_shoff, std::uint64_t{header.e_shnum} * sizeof(Section), size)))
    return "the file is cut short: its section headers end past its " + std::to_string(size) +
           " bytes";
  return {};
}

}  // namespace engine::detail
