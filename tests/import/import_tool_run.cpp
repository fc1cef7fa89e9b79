// runImport stands apart from the other helpers of tool_run.h: it is built
// only with the import tool (when GDAL is found).
#include "import/tool_run.h"

namespace korvo::importer::testing {

ToolRun runImport(const std::vector<std::string>& arguments, const std::filesystem::path& directory) {
  return runTool(KORVO_IMPORT_BINARY, arguments, directory);
}

}  // namespace korvo::importer::testing
