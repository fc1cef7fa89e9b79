#pragma once
// Memory-block files: the byte 0xFD, a segment word and an offset word that
// readers ignore, a little-endian length word, then that many bytes.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace korvo::common {

inline constexpr std::uint8_t kMemoryBlockMark = 0xFD;
inline constexpr std::size_t kMemoryBlockHeaderBytes = 7;

struct MemoryBlockHeader {
  std::uint16_t segment = 0;
  std::uint16_t offset = 0;
  std::uint16_t length = 0;
};

// The header of a file's bytes; nothing when it is shorter than 7 bytes or does
// not start with the mark.
std::optional<MemoryBlockHeader> readMemoryBlockHeader(std::span<const std::uint8_t> file);

// Copies the file's data into `destination`: at most the header's length, at
// most what the file holds after its header, at most the destination's size
// (and at most `limit` bytes when given). Returns the bytes copied; a file that
// is not a memory-block file copies nothing.
std::size_t copyMemoryBlock(std::span<const std::uint8_t> file, std::span<std::uint8_t> destination,
                            std::optional<std::size_t> limit = std::nullopt);

// A whole memory-block file: header then data; the length word is the data's size.
std::vector<std::uint8_t> makeMemoryBlock(std::span<const std::uint8_t> data, std::uint16_t segment,
                                          std::uint16_t offset);

// Little-endian words.
inline std::uint16_t readWord(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
inline std::int16_t readSignedWord(const std::uint8_t* p) { return static_cast<std::int16_t>(readWord(p)); }
inline void writeWord(std::uint8_t* p, std::uint16_t value) {
  p[0] = static_cast<std::uint8_t>(value & 0xFF);
  p[1] = static_cast<std::uint8_t>(value >> 8);
}

}  // namespace korvo::common
