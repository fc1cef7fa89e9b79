#pragma once
// The two workspace files that belong to the shell.
//
// "korvobin.win": a memory-block file of 72 bytes of data (79 bytes in all),
// the 36 words of the settings block, little-endian, word 0 first.
// "Korvo.txt": one line of four comma-separated items ended by CR LF: the
// integer legendBarRows, then titleLine1, titleLine2 and variableName in
// double quotes. The format has no escape for a double quote inside a text, so
// such a quote is written as an apostrophe and the line always reads back as
// four items.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "session/session.h"

namespace korvo::shell {

inline constexpr std::string_view kSettingsFileName = "korvobin.win";
inline constexpr std::string_view kSettingsFileNameRead = "Korvobin.win";
inline constexpr std::string_view kLegendTextsFileName = "Korvo.txt";

// Reads the settings block from "Korvobin.win"; a missing file leaves it as it
// is, a short one fills only the words it holds.
void loadSettingsBlock(Session& session);
// Writes "korvobin.win" (throws IoError).
void saveSettingsBlock(Session& session);

// The class key file loaded at start-up, as Hatch last loaded one.
void setKeyFileName(Session& session, std::string_view name);
// The legend heading (the variable's name) and the two title lines, as the
// Options screen gives them; the heading alone.
void setLegendTexts(Session& session, std::string heading, std::string title1, std::string title2);
void setLegendHeading(Session& session, std::string heading);
// The layout tables, for a session that draws without a start-up to load them
// (the pattern charts of the tools).
void takeLayoutTables(Session& session, std::span<const std::uint8_t, kLayoutTableBytes> tables);

// The line of "Korvo.txt" for the current texts.
std::string legendTextsLine(const Workspace& workspace);
// Reads "Korvo.txt"; a missing file gives empty texts and legendBarRows 0.
void loadLegendTexts(Session& session);
// Writes "Korvo.txt" as file 1. A failed open goes to the handler by itself;
// the write to the unopened file then throws IoError 52, as does any other
// write failure.
void saveLegendTexts(Session& session);

}  // namespace korvo::shell
