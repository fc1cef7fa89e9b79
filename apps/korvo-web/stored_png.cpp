// PNG images for the page, which has no libpng or zlib: the image data goes
// in zlib's stored (uncompressed) blocks. The pixels are those of the desktop
// program's images; only the file is larger.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>

#include "platform/png_writer.h"

namespace korvo::platform {

namespace {

constexpr int kMaxSide = 1 << 16;
// The most a stored block can hold, as its length field has 16 bits.
constexpr std::size_t kStoredBlockBytes = 65535;

// The sides are checked for being positive before they are cast to unsigned. More pixels than the
// image needs are allowed; the rest is not read.
bool describesImage(int width, int height, std::span<const std::uint32_t> rgb) {
  return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
         rgb.size() >= static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// The CRC-32 remainders of the 256 byte values, lowest bit first, made at the first call and kept,
// so that appendChunk needs one lookup a byte.
const std::array<std::uint32_t, 256>& crcTable() {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> made{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
      made[n] = c;
    }
    return made;
  }();
  return table;
}

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the CRC covers type and data; hence crcFrom is taken
// after the length is written. Empty data, as for IEND, still gives a whole chunk of 12 bytes.
void appendChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
  appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t crcFrom = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  std::uint32_t crc = 0xFFFFFFFFU;
  for (std::size_t at = crcFrom; at < out.size(); ++at) crc = crcTable()[(crc ^ out[at]) & 0xFF] ^ (crc >> 8);
  appendBigEndian(out, crc ^ 0xFFFFFFFFU);
}

// The rows, each behind filter type 0, as a zlib stream of stored blocks.
std::vector<std::uint8_t> storedImageData(int width, int height, std::span<const std::uint32_t> rgb) {
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(height) * (static_cast<std::size_t>(width) * 3 + 1));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t colour = rgb[static_cast<std::size_t>(y) * width + x];
      raw.push_back(static_cast<std::uint8_t>(colour >> 16));
      raw.push_back(static_cast<std::uint8_t>(colour >> 8));
      raw.push_back(static_cast<std::uint8_t>(colour));
    }
  }
  // The zlib header: deflate with a 32 KB window. The second byte makes the pair, read as 0x7801,
  // a multiple of 31, which readers check.
  std::vector<std::uint8_t> stream{0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t length = std::min(kStoredBlockBytes, raw.size() - at);
    // Only the last block carries the flag 1, which ends the stream: 100000 bytes go as 65535 with
    // flag 0 and 34465 with flag 1. The flag may fill a whole byte because a stored block's length
    // starts on a byte boundary.
    const bool last = at + length == raw.size();
    stream.push_back(last ? 1 : 0);
    // The length goes low byte first, then its complement the same way, by which a reader detects
    // a damaged block.
    stream.push_back(static_cast<std::uint8_t>(length));
    stream.push_back(static_cast<std::uint8_t>(length >> 8));
    stream.push_back(static_cast<std::uint8_t>(~length));
    stream.push_back(static_cast<std::uint8_t>(~length >> 8));
    stream.insert(stream.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                  raw.begin() + static_cast<std::ptrdiff_t>(at + length));
    at += length;
  } while (at < raw.size());
  // The Adler-32 checksum of the raw rows, without the block headers. Taking the remainder at each
  // byte keeps both sums below 65521, so they fit the two halves of one word; unlike the block
  // lengths it is written high byte first.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  appendBigEndian(stream, (b << 16) | a);
  return stream;
}

}  // namespace

// An empty result means that the sides or the number of pixels do not describe an image; writePng
// relies on this.
std::vector<std::uint8_t> encodePng(int width, int height, std::span<const std::uint32_t> rgb) {
  std::vector<std::uint8_t> bytes;
  if (!describesImage(width, height, rgb)) return bytes;
  bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> header;
  appendBigEndian(header, static_cast<std::uint32_t>(width));
  appendBigEndian(header, static_cast<std::uint32_t>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB, deflate, filtered per row, not interlaced
  appendChunk(bytes, "IHDR", header);
  appendChunk(bytes, "IDAT", storedImageData(width, height, rgb));
  appendChunk(bytes, "IEND", {});
  return bytes;
}

bool writePng(const std::string& path, int width, int height, std::span<const std::uint32_t> rgb) {
  const std::vector<std::uint8_t> bytes = encodePng(width, height, rgb);
  // Checked before the file is opened, since "wb" would empty a file already there.
  if (bytes.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Buffered bytes may fail to reach the file only at the close, so its result counts as well.
  // After a failure the incomplete file is removed.
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) std::remove(path.c_str());
  return written && closed;
}

}  // namespace korvo::platform
