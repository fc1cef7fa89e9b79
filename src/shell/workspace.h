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
#include <string>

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

// The line of "Korvo.txt" for the current texts.
std::string legendTextsLine(const Workspace& workspace);
// Reads "Korvo.txt"; a missing file gives empty texts and legendBarRows 0.
void loadLegendTexts(Session& session);
// Writes "Korvo.txt" as file 1. A failed open goes to the handler by itself;
// the write to the unopened file then throws IoError 52, as does any other
// write failure.
void saveLegendTexts(Session& session);

}  // namespace korvo::shell
