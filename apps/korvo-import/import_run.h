#pragma once
// One import from the command line to the files: read the layer, lay out its
// regions, split them into map files when one file cannot hold them, write
// every file or none, and report what was written.
#include <iosfwd>

#include "import_options.h"
#include "ogr_layer.h"
#include "output_files.h"

namespace korvo::importer {

struct ImportStreams {
  std::ostream& summary;   // what was written
  std::ostream& progress;  // the progress line on a long layer
  bool showProgress = false;
};

// Throws ImportError with the one-line reason; nothing is written then.
// With --info the input's layers are described instead.
void runImport(const ImportOptions& options, ImportStreams streams);

// The files of an import of already-read contents (no GDAL here), with the
// summary lines that describe them.
struct PlannedImport {
  std::vector<OutputFile> files;
  std::vector<std::string> summaryLines;
};
PlannedImport planImport(const ImportOptions& options, LayerContents contents);

}  // namespace korvo::importer
