#pragma once
// The binary map file: a memory-block file holding an image of the region
// store. Offsets within the image (after the 7-byte block header):
//   0     region count n, real
//   4     xmin, xmax, ymin, ymax, reals (internal coordinates)
//   20    4 reserved bytes
//   24    201 name records of 18 bytes: 16 name bytes with each pair of
//         characters swapped, then 2 reserved bytes
//   3642  201 point counts, signed words
//   4044  201 first slots, words; entry n is the used slot count S
//   4446  the slots from slot 0, then 204 bytes: the slots that follow the
//         last used one
// The image is 4650 + 4 S bytes long. Reals are Microsoft Binary Format.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "map/map_state.h"
#include "session/session.h"

namespace korvo::map {

namespace binary_image {
inline constexpr std::size_t kRegionCount = 0;
inline constexpr std::size_t kBox = 4;
inline constexpr std::size_t kNames = 24;
inline constexpr std::size_t kNameRecordBytes = 18;
inline constexpr std::size_t kPointCounts = 3642;
inline constexpr std::size_t kFirstSlots = 4044;
inline constexpr std::size_t kSlots = 4446;
inline constexpr std::size_t kTrailingBytes = 204;
inline constexpr std::size_t kFixedBytes = kSlots + kTrailingBytes;  // 4650
inline constexpr std::uint16_t kLoadOffset = 2954;
inline constexpr std::uint16_t kWriterSegment = 0;
inline constexpr std::size_t kNamesOnlyBytes = 3700;  // the part of an image with count, box and names
inline constexpr std::size_t kLargestImage = kFixedBytes + 4 * kCoordinateSlots;
}  // namespace binary_image

// The whole binary map file of the store, its header reals taken from `file`
// (the region count and box of map file 0).
std::vector<std::uint8_t> encodeBinaryMap(const RegionStore& store, const MapFileEntry& file);

// Fills the store from an image (the bytes after the block header). With
// namesOnly only the count, box and names are taken. An image cut short, or
// whose counts or first slots do not fit the store, throws IoError(62).
void decodeBinaryImage(std::span<const std::uint8_t> image, RegionStore& store, bool namesOnly);

// Reads the binary map file through the block loader into the store.
// A missing file throws IoError(53), a file that is not a memory-block file
// or is refused by decodeBinaryImage IoError(62).
void readBinaryMap(Session& session, std::string_view name, RegionStore& store);

// The read where only the count, box and names are needed (the load pass of
// several map files), made once for all passes: the whole file is read, and
// when its image is sound the store gets all of it and the answer is true.
// Otherwise the store gets what a names-only read gives, with the same
// failures, and the answer is false: the file's fault shows when it is read
// whole.
bool readBinaryMapForNames(Session& session, std::string_view name, RegionStore& store);

}  // namespace korvo::map
