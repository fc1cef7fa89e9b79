#pragma once
// The largest map the store allows, generated for the benchmarks: a list of
// 100 map files of 3000 points each (300 000 points). The 5000 regions in all
// leave 50 regions per file, outlines of 60 points. The files are generated
// into a temporary directory when the benchmark starts.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <memory>
#include <sstream>
#include <string>

#include "common/memory_block.h"
#include "map/ascii_map_reader.h"
#include "thematic/value_array.h"
#include "map/binary_map.h"
#include "map/map_loader.h"
#include "platform/machine.h"
#include "process_directory.h"
#include "session/session.h"
#include "shell/screens.h"
#include "support/fake_host.h"

namespace korvo::bench {

namespace fs = std::filesystem;

constexpr int kFiles = 100;
constexpr int kRegions = 50;
constexpr int kPointsPerRegion = 60;  // 50 x 60 points = 3000 points, 6000 slots per file

// Map file f covers one tile of a 10 x 10 grid of degrees; its regions are
// small 60-sided outlines on a 10 x 5 grid inside the tile.
inline std::string asciiMapFile(int f) {
  std::ostringstream text;
  const double tileX = 10 * (f % 10), tileY = 10 * (f / 10);
  for (int k = 0; k < kRegions; ++k) {
    const double cx = tileX + 0.5 + (k % 10), cy = tileY + 1 + 2 * (k / 10);
    text << "\"R" << f << "-" << k << "\"," << kPointsPerRegion + 1 << "\r\n";
    for (int p = 0; p <= kPointsPerRegion; ++p) {
      const double t = 2 * M_PI * (p % kPointsPerRegion) / kPointsPerRegion;
      text << cx + 0.45 * std::cos(t) << "," << cy + 0.9 * std::sin(t) << "\r\n";
    }
  }
  return text.str();
}

struct LargestMap {
  explicit LargestMap(bool binary) : dir(makeDirectory(binary)), machine(host, {dir, {}, {}, {}}) {
    session = std::make_unique<Session>(machine);
    std::ofstream list(dir / "WORLD.MAL", std::ios::binary);
    for (int f = 0; f < kFiles; ++f) {
      const std::string name = "M" + std::to_string(f) + ".MAA";
      std::ofstream(dir / name, std::ios::binary) << asciiMapFile(f);
      if (binary) {
        map::readAsciiMap(machine.files, name, session->map.store);
        const map::RegionStore& store = session->map.store;
        map::MapFileEntry entry;
        entry.regionCount = store.regionCount;
        entry.xmin = store.xmin;
        entry.xmax = store.xmax;
        entry.ymin = store.ymin;
        entry.ymax = store.ymax;
        const auto file = map::encodeBinaryMap(session->map.store, entry);
        std::ofstream(dir / ("M" + std::to_string(f) + ".MAB"), std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
      }
      list << "M" << f << (binary ? ".MAB" : ".MAA") << "\r\n";
    }
    list.close();
    loaded = map::loadMap(*session, "WORLD.MAL", map::MapFileKind::List);
    shell::showMapScreen(*session);
    // Outlines and the border rows of clipped regions are drawn in white.
    session->map.colours.outlineColour = 7;
    session->map.colours.secondColour = 7;
  }
  ~LargestMap() { fs::remove_all(dir); }

  static fs::path makeDirectory(bool binary) {
    // In memory where the host has it, so that what is measured is the
    // program's work and not the disk's.
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return processDirectory(base, binary ? "korvo-largest-map-b" : "korvo-largest-map-a");
  }

  fs::path dir;
  testing::FakeHost host{testing::WhenKeysRunOut::AnswerEnter};
  platform::Machine machine;
  std::unique_ptr<Session> session;
  bool loaded = false;
};

inline std::vector<std::uint8_t> suppliedFile(const char* name) {
  std::ifstream in(std::string(KORVO_DATA) + "/" + name, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The map with the supplied tables, a value for every region and 20 classes.
inline bool prepareThematicMap(Session& session) {
  const auto layout = suppliedFile("korvobin.ibm");
  const auto table = suppliedFile("KorvoBin.Hat");
  std::array<std::uint8_t, output::kPatternTableBytes> bytes{};
  if (common::copyMemoryBlock(layout, session.shell.workspace.layoutTables) != shell::kLayoutTableBytes ||
      common::copyMemoryBlock(table, bytes) != bytes.size()) {
    return false;
  }
  session.output.patternTable = output::decodePatternTable(bytes);
  auto& ranges = session.thematic.ranges;
  ranges.rangeCount = 20;
  for (int k = 0; k <= 20; ++k) ranges.bounds[static_cast<std::size_t>(k)] = static_cast<float>(100 - 5 * k);
  for (int j = 1; j <= 20; ++j) session.output.classKey.patterns[static_cast<std::size_t>(j)] = static_cast<std::int16_t>(39 + j);
  for (int g = 0; g < map::kMaxRegions; ++g) {
    thematic::putValue(session.thematic.values, static_cast<float>((g % 20) * 5) + 2.5f, g);
  }
  session.thematic.variableLoaded = true;
  session.shell.screen.clearBeforeShading = 1;
  return true;
}

}  // namespace korvo::bench
