// korvo-import: converts a vector layer into korvo's map files and, with
// --fields, its format and data files. Exit status 0 when every file is
// written, 1 with a one-line reason when the input cannot be converted, 2 for
// a command line that cannot be run.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "import_model.h"
#include "import_options.h"
#include "import_run.h"

int main(int argc, char** argv) {
  using namespace korvo::importer;
  ImportOptions options;
  try {
    options = parseImportOptions(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const UsageError& error) {
    std::cerr << "korvo-import: " << error.what() << '\n';
    return 2;
  }
  if (options.help) {
    std::cout << importUsageText();
    return 0;
  }
  try {
    runImport(options, {std::cout, std::cerr, ::isatty(STDERR_FILENO) != 0});
    return 0;
  } catch (const ImportError& error) {
    std::cerr << "korvo-import: " << error.what() << '\n';
  } catch (const std::exception& error) {
    std::cerr << "korvo-import: " << error.what() << '\n';
  }
  return 1;
}
