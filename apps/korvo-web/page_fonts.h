#pragma once
// The console fonts of the page, unpacked when the page was built.
#include "platform/fonts.h"

namespace korvo::web {

inline platform::FontFiles pageFonts() {
  platform::FontFiles files;
  files.textFont = "/korvo/fonts/default8x16.psf";
  files.graphicsFont = "/korvo/fonts/Uni2-VGA8.psf";
  files.graphicsFallback = "/korvo/fonts/cp865-8x8.psf";
  return files;
}

}  // namespace korvo::web
