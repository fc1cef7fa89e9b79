// The window front end is a module loaded only for a window: a headless run
// does not bring in the video and sound libraries, a window run loads the
// module beside the executable, and a missing module is a start error that
// names it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "e2e/e2e_support.h"
#include "support/scratch_directory.h"

extern char** environ;

namespace korvo::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs korvo in a window with the given environment added; returns its pid.
pid_t startInWindow(const fs::path& binary, const fs::path& dir, const std::vector<std::string>& environment,
                    const fs::path& output) {
  std::vector<std::string> arguments{binary.string(), "--dir", dir.string(), "--data", KORVO_DATA,
                                     "--trace", (dir / "trace.txt").string()};
  std::vector<char*> argv;
  for (std::string& a : arguments) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = environment;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string v = *e;
    if (!v.starts_with("SDL_") && !v.starts_with("DISPLAY=") && !v.starts_with("WAYLAND_DISPLAY=")) variables.push_back(v);
  }
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = -1;
  if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The exit status, or -1 when the run has not ended within the time.
int waitForEnd(pid_t pid, std::chrono::milliseconds within) {
  const auto until = std::chrono::steady_clock::now() + within;
  for (;;) {
    int status = 0;
    if (::waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (std::chrono::steady_clock::now() > until) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
      return -1;
    }
    std::this_thread::sleep_for(10ms);
  }
}

bool fileHolds(const fs::path& file, const std::string& part) { return readFile(file).find(part) != std::string::npos; }

TEST(WindowModule, GivenTheExecutableThenItNeedsNoneOfTheWindowLibraries) {
  const std::string binary = readFile(KORVO_BINARY);
  ASSERT_FALSE(binary.empty());
  EXPECT_EQ(binary.find("libSDL2"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(fs::path(KORVO_BINARY).parent_path() / "korvo-window.so"));
}

// SDL's drivers that draw nowhere stand for a display when asked for by name;
// the end of the session (here a TERM signal, as from a desktop's log-out)
// closes the window, which switches the machine off.
TEST(WindowModule, GivenADisplayWhenKorvoStartsWithoutHeadlessThenTheModuleOpensTheWindowAndClosingEndsTheRun) {
  const fs::path dir = testing::scratchDirectory("window-module");
  const pid_t pid = startInWindow(KORVO_BINARY, dir, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"},
                                  dir / "output.txt");
  ASSERT_GT(pid, 0);
  const fs::path trace = dir / "trace.txt";
  for (int i = 0; i < 500 && !fileHolds(trace, "screen: "); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_TRUE(fileHolds(trace, "screen: ")) << readFile(dir / "output.txt");
  ::kill(pid, SIGTERM);
  EXPECT_EQ(waitForEnd(pid, 10s), 0) << readFile(dir / "output.txt");
  EXPECT_TRUE(fileHolds(trace, "exit: 0"));
}

TEST(WindowModule, GivenNoModuleBesideTheExecutableWhenAWindowIsAskedForThenTheStartFailsNamingIt) {
  const fs::path dir = testing::scratchDirectory("window-module");
  const fs::path alone = dir / "korvo";
  fs::copy_file(KORVO_BINARY, alone);
  const pid_t pid = startInWindow(alone, dir, {"SDL_VIDEODRIVER=dummy"}, dir / "output.txt");
  ASSERT_GT(pid, 0);
  const int status = waitForEnd(pid, 10s);
  const std::string output = readFile(dir / "output.txt");
  if (status == 0 || output.find("no display") != std::string::npos) {
    GTEST_SKIP() << "a window module is installed on this machine";
  }
  EXPECT_EQ(status, 2) << output;
  EXPECT_NE(output.find("cannot load the window front end korvo-window.so"), std::string::npos) << output;
  EXPECT_NE(output.find((dir / "korvo-window.so").string()), std::string::npos) << output;
}

}  // namespace
}  // namespace korvo::e2e
