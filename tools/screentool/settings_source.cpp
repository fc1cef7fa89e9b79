/*
 * Turns the word and value lines of a source into the 72 bytes of the settings block, starting
 * from zeros and throwing at the first bad line.
 */
#include "screentool/settings_source.h"

#include "common/memory_block.h"

namespace korvo::screentool {

std::vector<std::uint8_t> buildSettingsBlock(const SourceFile& source) {
  std::vector<std::uint8_t> block(2 * kSettingsWords, 0);
  std::vector<bool> named(kSettingsWords, false);
  for (const SourceLine& line : source.lines) {
    const auto tokens = splitTokens(source, line);
    if (tokens.empty()) continue;
    if (tokens.size() != 2) failAt(source, line.number, "use: <word number> <value>");
    const long word = parseInteger(source, line.number, tokens[0].text);
    const long value = parseInteger(source, line.number, tokens[1].text);
    if (word < 0 || word >= kSettingsWords) failAt(source, line.number, "the settings block has words 0 to 35");
    if (value < -32768 || value > 32767) failAt(source, line.number, "a word holds -32768 to 32767");
    if (named[word]) failAt(source, line.number, "the word is set twice");
    named[word] = true;
    // Word n starts at byte 2n, so word 35 starts at byte 70. The mask keeps the low 16 bits, so
    // -1 is stored as 0xFFFF.
    common::writeWord(&block[2 * word], static_cast<std::uint16_t>(value & 0xFFFF));
  }
  return block;
}

}  // namespace korvo::screentool
