/*
 * Reads and builds memory-block files as byte spans: copying goes through the header reader, so
 * one test of size and mark guards both, and building writes the same layout.
 */
#include "common/memory_block.h"

#include <algorithm>
#include <cstring>

namespace korvo::common {

std::optional<MemoryBlockHeader> readMemoryBlockHeader(std::span<const std::uint8_t> file) {
  if (file.size() < kMemoryBlockHeaderBytes || file[0] != kMemoryBlockMark) return std::nullopt;
  return MemoryBlockHeader{readWord(&file[1]), readWord(&file[3]), readWord(&file[5])};
}

std::size_t copyMemoryBlock(std::span<const std::uint8_t> file, std::span<std::uint8_t> destination,
                            std::optional<std::size_t> limit) {
  const auto header = readMemoryBlockHeader(file);
  if (!header) return 0;
  // The header reader has required 7 bytes, so the subtraction cannot wrap. A header that says 100
  // in a 57-byte file yields 50.
  std::size_t count = std::min<std::size_t>(header->length, file.size() - kMemoryBlockHeaderBytes);
  count = std::min(count, destination.size());
  if (limit) count = std::min(count, *limit);
  // An empty span may hold a null pointer, which memcpy must not get even for zero bytes.
  if (count > 0) std::memcpy(destination.data(), file.data() + kMemoryBlockHeaderBytes, count);
  return count;
}

std::vector<std::uint8_t> makeMemoryBlock(std::span<const std::uint8_t> data, std::uint16_t segment,
                                          std::uint16_t offset) {
  std::vector<std::uint8_t> file(kMemoryBlockHeaderBytes + data.size());
  file[0] = kMemoryBlockMark;
  writeWord(&file[1], segment);
  writeWord(&file[3], offset);
  writeWord(&file[5], static_cast<std::uint16_t>(data.size()));
  std::copy(data.begin(), data.end(), file.begin() + kMemoryBlockHeaderBytes);
  return file;
}

}  // namespace korvo::common
