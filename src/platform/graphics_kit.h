#pragma once
// The graphics kit: the patterned polygon fill used for shading and the
// printer screen dump, our own code over the display. Coordinates passed to
// the kit are screen pixels once halo_set_window has run (x 0 to 319
// rightwards, y 0 to 199 downwards). Colours are pixel values of the display.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"

namespace korvo::platform {

class FileSystem;

struct GraphicsKit {
  std::string deviceName;
  bool started = false;
  std::array<float, 4> window{0, 0, 0, 0};
  float currentX = 0;
  float currentY = 0;
  int colour = 3;
  int selectedPattern = 1;                 // 1 = solid, 10 = the defined pattern
  std::array<std::int16_t, 100> pattern10{};  // width, height, then one colour per cell
  std::string printerDriver;
  std::vector<std::int16_t> printerOptions;
};

void halo_set_device(GraphicsKit& kit, std::string_view deviceName);
void halo_start(GraphicsKit& kit, int mode);
void halo_set_window(GraphicsKit& kit, float x1, float y1, float x2, float y2);
void halo_move_to(GraphicsKit& kit, float x, float y);
void halo_set_colour(GraphicsKit& kit, int colour);
void halo_define_fill_pattern(GraphicsKit& kit, int patternNumber, std::span<const std::int16_t> pattern);
void halo_select_fill_pattern(GraphicsKit& kit, int patternNumber);
// Fills the polygon (last point repeating the first) with the selected pattern:
// solid in `colour`, or the defined tile laid from the screen origin, cell
// (x mod width, y mod height), every cell painted (unset cells paint colour 0).
// A pixel is filled when its centre lies inside (even-odd rule). Fewer than 3
// points, coordinates that are not numbers, and a tile without cells or of more
// than 100 cells fill nothing. Any selected pattern other than 10 is solid.
void halo_fill_polygon(GraphicsKit& kit, Display& display, std::span<const float> xs,
                       std::span<const float> ys, int pointCount, int colour);
void halo_set_printer(GraphicsKit& kit, std::string_view driverName);
void halo_set_printer_options(GraphicsKit& kit, std::span<const std::int16_t> options);
// Prints the graphics screen through the printer driver of halo_set_printer
// with the options of halo_set_printer_options: "ESCP" (the Epson bit image
// below, to "LPT1:" through file number 15), "PS" (postScriptPage, to
// "LPT1:"), "PNG" (a PNG file "DumpNN.Png" in the working directory, option 1
// the scale). An unknown driver is not found (53); device and file failures
// are thrown as the file system throws them.
void halo_print_screen(GraphicsKit& kit, const Display& display, FileSystem& files);
// The bytes of the "ESCP" driver: ESC 3 24, then per band of 8 pixel rows
// ESC * 4 with 320 column bytes (bit 7 = top row, set = a pixel that is not
// background) and CR LF, then ESC 2.
std::string screenDumpCommands(const Display& display);
// The page of the "PS" driver: the screen in the colours shown, widthMm wide
// (20 to 200) on an A4 page.
inline constexpr int kDefaultPostScriptWidthMm = 180;
std::string postScriptPage(const Display& display, int widthMm);

}  // namespace korvo::platform
