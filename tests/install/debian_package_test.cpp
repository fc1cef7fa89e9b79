// make deb: the Debian package CPack builds, looked at with Debian's own
// tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "support/hp2xx.h"

namespace korvo::install {
namespace {

namespace fs = std::filesystem;
using korvo::testing::runCommand;
using korvo::testing::toolInstalled;

TEST(DebianPackage, GivenMakeDebWhenBuiltThenItHoldsTheInstallNamesItsLibrariesAndLintianFindsNoError) {
  const fs::path package = fs::path(KORVO_BUILD_DIR) / "package" / ("korvo_" KORVO_VERSION "_amd64.deb");
  // A package left by an earlier run would pass the file check below even if this build made none,
  // so it goes first.
  std::error_code ignored;
  fs::remove(package, ignored);
  std::string output;
  // The env part keeps the variables of a make that runs the tests out of this one, and -o build
  // has make take its build target as up to date.
  ASSERT_EQ(runCommand("env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS make -s -C '" KORVO_SOURCE "' -o build deb BUILD_DIR='" +
                           std::string(KORVO_BUILD_DIR) + "'",
                       output),
            0)
      << output;
  ASSERT_TRUE(fs::is_regular_file(package)) << output;

  ASSERT_EQ(runCommand("dpkg-deb --contents '" + package.string() + "'", output), 0) << output;
  for (const char* file :
       {"./usr/bin/korvo", "./usr/bin/korvo-import", "./usr/bin/korvo-pic2png", "./usr/bin/korvo-plot",
        "./usr/lib/korvo/korvo-window.so", "./usr/share/korvo/KORVOENT.MEN", "./usr/share/korvo/KorvoBin.Hat",
        "./usr/share/korvo/samples/world/WORLD.MAL", "./usr/share/korvo/samples/world/korvobin.win",
        "./usr/share/man/man1/korvo.1.gz", "./usr/share/man/man1/korvo-import.1.gz",
        "./usr/share/man/man1/korvo-pic2png.1.gz", "./usr/share/man/man1/korvo-plot.1.gz",
        "./usr/share/applications/korvo.desktop", "./usr/share/icons/hicolor/48x48/apps/korvo.png",
        "./usr/share/doc/korvo/copyright", "./usr/share/doc/korvo/changelog.gz"}) {
    // The space before and the line end after pin the whole name: without them ./usr/bin/korvo
    // would also be found in ./usr/bin/korvo-import.
    EXPECT_NE(output.find(std::string(" ") + file + "\n"), std::string::npos) << file;
  }
  EXPECT_EQ(output.find("CMakeFiles"), std::string::npos);

  ASSERT_EQ(runCommand("dpkg-deb --field '" + package.string() + "' Depends", output), 0) << output;
  // Names are looked for as parts of the field, so libgdal also matches a package name that
  // carries a version after it.
  for (const char* dependency : {"libsdl2-2.0-0", "libpng16-16", "libgdal", "libcairo2", "console-data",
                                 "console-setup-linux"}) {
    EXPECT_NE(output.find(dependency), std::string::npos) << dependency << " in " << output;
  }

  // The skip comes last, so the contents and dependencies are checked even where lintian is
  // missing.
  if (!toolInstalled("lintian")) GTEST_SKIP() << "lintian is not installed (make deps installs it)";
  // With --fail-on none the tags lintian finds do not change its exit status, so a failure here
  // means it could not do its work. The loop then judges the tags: lines with "E: " fail the test,
  // warnings pass.
  ASSERT_EQ(runCommand("lintian --fail-on none '" + package.string() + "'", output), 0) << output;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) EXPECT_FALSE(line.starts_with("E: ")) << line;
}

}  // namespace
}  // namespace korvo::install
