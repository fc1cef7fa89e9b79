/*
 * Converts the region store to and from the binary map image and reads such files through the
 * block loader. Encoding starts from a zeroed image, fills header, names and tables at fixed
 * offsets, then puts the block header in front. Decoding takes the region count first, since it
 * sizes the names and locates the used slot count, then names, box, tables and finally slots.
 * Lengths are checked before the bytes are read, and a bad image ends in refuse().
 */
#include "map/binary_map.h"

#include <cmath>
#include <cstdlib>

#include "common/io_error.h"
#include "common/mbf.h"
#include "common/memory_block.h"
#include "map/map_names.h"
#include "shell/block_loader.h"

namespace korvo::map {

using namespace binary_image;

namespace {

constexpr std::size_t kRecords = kMaxRegionsPerFile + 1;

[[noreturn]] void refuse() { throw common::IoError(common::kInputPastEnd); }

// Names are stored with each pair of characters swapped (2, 1, 4, 3, ...).
void swapPairs(std::uint8_t* bytes) {
  for (std::size_t i = 0; i + 1 < kRegionNameWidth; i += 2) std::swap(bytes[i], bytes[i + 1]);
}

// Characters beyond the 16th are dropped, and a shorter name leaves zero bytes from the zeroed
// image. The swap covers the whole field, so "ABC" is stored as B, A, 0, C and then zeros.
void encodeNames(const RegionStore& store, std::uint8_t* image) {
  for (std::size_t k = 0; k < kRecords; ++k) {
    std::uint8_t* record = image + kNames + k * kNameRecordBytes;
    const std::string& name = store.regions[k].name;
    for (std::size_t i = 0; i < kRegionNameWidth && i < name.size(); ++i) {
      record[i] = static_cast<std::uint8_t>(name[i]);
    }
    swapPairs(record);
  }
}

void encodeTables(const RegionStore& store, std::uint8_t* image, int usedSlots) {
  for (std::size_t k = 0; k < kRecords; ++k) {
    common::writeWord(image + kPointCounts + 2 * k, static_cast<std::uint16_t>(store.regions[k].pointCount));
    common::writeWord(image + kFirstSlots + 2 * k, store.regions[k].firstSlot);
  }
  // Replaces the first slot the loop has just written for entry n, so it must come after the loop.
  // decodeTables finds this entry by the count in the header, so file.regionCount must equal
  // store.regionCount.
  common::writeWord(image + kFirstSlots + 2 * static_cast<std::size_t>(store.regionCount),
                    static_cast<std::uint16_t>(usedSlots));
  // The used slots and the 51 after them; slots past the table are written as zero.
  const int written = usedSlots + static_cast<int>(kTrailingBytes / 4);
  // With S used slots the last possible write is slot S + 50, which ends exactly at the image's
  // end, 4650 + 4 S bytes.
  for (int s = 0; s < written && s < kCoordinateSlots; ++s) {
    common::writeMbf(store.slots[static_cast<std::size_t>(s)], image + kSlots + 4 * static_cast<std::size_t>(s));
  }
}

float realAt(std::span<const std::uint8_t> image, std::size_t offset) { return common::mbfToFloat(&image[offset]); }

int decodeRegionCount(std::span<const std::uint8_t> image) {
  if (image.size() < kNames) refuse();
  const float count = realAt(image, kRegionCount);
  // The negated range test refuses NaN too; 2.5 passes the range but fails the floor comparison.
  if (!(count >= 0 && count <= kMaxRegionsPerFile) || count != std::floor(count)) refuse();
  return static_cast<int>(count);
}

void decodeNames(std::span<const std::uint8_t> image, RegionStore& store, int count) {
  if (image.size() < kNames + static_cast<std::size_t>(count) * kNameRecordBytes) refuse();
  for (int k = 0; k < count; ++k) {
    std::uint8_t bytes[kRegionNameWidth];
    const std::size_t record = kNames + static_cast<std::size_t>(k) * kNameRecordBytes;
    for (std::size_t i = 0; i < kRegionNameWidth; ++i) bytes[i] = image[record + i];
    swapPairs(bytes);
    // The explicit length keeps zero bytes, so a decoded name is always 16 characters long.
    store.regions[static_cast<std::size_t>(k)].name.assign(reinterpret_cast<const char*>(bytes), kRegionNameWidth);
  }
}

// The point counts and first slots; every region must lie within the used
// slots, and the used slots within the table and within what was read.
int decodeTables(std::span<const std::uint8_t> image, RegionStore& store, int count) {
  if (image.size() < kSlots) refuse();
  const int usedSlots = common::readWord(&image[kFirstSlots + 2 * static_cast<std::size_t>(count)]);
  // Only the used slots must be present: S = 100 needs 4846 bytes, although the encoder writes
  // 5050 with its trailing slots.
  if (usedSlots > kCoordinateSlots || image.size() < kSlots + 4 * static_cast<std::size_t>(usedSlots)) refuse();
  for (int k = 0; k <= count; ++k) {
    Region& region = store.regions[static_cast<std::size_t>(k)];
    region.pointCount = common::readSignedWord(&image[kPointCounts + 2 * static_cast<std::size_t>(k)]);
    region.firstSlot = common::readWord(&image[kFirstSlots + 2 * static_cast<std::size_t>(k)]);
    // Entry n is no region: its first slot is S, kept just past the last region, so the region
    // checks below do not apply.
    if (k == count) break;
    if (std::abs(static_cast<int>(region.pointCount)) > kMaxPointsPerRegion) refuse();
    if (region.firstSlot + regionSlotCount(region.pointCount) > usedSlots) refuse();
  }
  return usedSlots;
}

}  // namespace

std::vector<std::uint8_t> encodeBinaryMap(const RegionStore& store, const MapFileEntry& file) {
  const int usedSlots = store.usedSlots();
  std::vector<std::uint8_t> image(kFixedBytes + 4 * static_cast<std::size_t>(usedSlots), 0);
  common::writeMbf(static_cast<float>(file.regionCount), &image[kRegionCount]);
  const float box[4] = {file.xmin, file.xmax, file.ymin, file.ymax};
  for (std::size_t i = 0; i < 4; ++i) common::writeMbf(box[i], &image[kBox + 4 * i]);
  encodeNames(store, image.data());
  encodeTables(store, image.data(), usedSlots);
  return common::makeMemoryBlock(image, kWriterSegment, kLoadOffset);
}

void decodeBinaryImage(std::span<const std::uint8_t> image, RegionStore& store, bool namesOnly) {
  // Reset before the first check that can throw, so it is -1 even when decoding fails half-way.
  store.loadedMapFile = -1;
  const int count = decodeRegionCount(image);
  decodeNames(image, store, count);
  store.xmin = realAt(image, kBox);
  store.xmax = realAt(image, kBox + 4);
  store.ymin = realAt(image, kBox + 8);
  store.ymax = realAt(image, kBox + 12);
  store.regionCount = count;
  if (namesOnly) return;
  const int usedSlots = decodeTables(image, store, count);
  for (int s = 0; s < usedSlots; ++s) {
    store.slots[static_cast<std::size_t>(s)] = realAt(image, kSlots + 4 * static_cast<std::size_t>(s));
  }
}

namespace {

// The returned span points into the caller's vector, which must outlive it and keep its size.
std::span<const std::uint8_t> loadImage(Session& session, std::string_view name, std::vector<std::uint8_t>& image) {
  image.resize(kLargestImage);
  // The opening itself tells a file gone since its name was looked up (during
  // a map pass the directory is not looked at again) from a bad one.
  const shell::BlockRead read = shell::readBlock(session, name, image);
  if (!read.bytes) {
    if (read.missing) throw common::IoError(common::kFileNotFound);
    refuse();
  }
  return {image.data(), *read.bytes};
}

}  // namespace

void readBinaryMap(Session& session, std::string_view name, RegionStore& store) {
  std::vector<std::uint8_t> image;
  decodeBinaryImage(loadImage(session, name, image), store, false);
}

bool readBinaryMapForNames(Session& session, std::string_view name, RegionStore& store) {
  std::vector<std::uint8_t> image;
  const auto bytes = loadImage(session, name, image);
  // loadImage stays outside the try, so a missing or unloadable file throws at once. A failed full
  // decode may have replaced some point counts and first slots, but no coordinates, because those
  // are copied after decodeTables has passed. The second decode throws again when the count or
  // names are bad.
  try {
    decodeBinaryImage(bytes, store, false);
    return true;
  } catch (const common::IoError&) {
    // Names and box lie within the first 3700 bytes, which the whole read
    // holds as a read of those alone would have given them.
    decodeBinaryImage(bytes, store, true);
    return false;
  }
}

}  // namespace korvo::map
