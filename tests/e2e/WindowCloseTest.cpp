#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "e2e/RunCandy.h"

using namespace e2e;

namespace {

constexpr const char* kLaunched = "项目 文件默认写入 目录";
constexpr const char* kLeftTheScreen = "程序切到后台";

// Waits (polling, up to `limit`) until the file holds `text`.
bool waitForText(const std::string& path, const std::string& text, std::chrono::seconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < until) {
    if (readAll(path).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

}  // namespace

// A player who closes the game's window (the window manager's close, or an
// interrupt from the terminal: SDL turns both into a quit) leaves the screen
// as on a phone, so the game saves before its process ends.
TEST(WindowClose, ClosingTheWindowSavesOnTheWayOut) {
  const std::string dir = freshFolder("window-close");
  const std::string log = dir + "log.txt";
  // No display: the runner falls back to an off-screen window, which still
  // takes its events from SDL.
  const pid_t pid = spawnCandy(
      {"--start", "hub", "--writable", dir, "--log", log, "--clock", "2026-03-01 08:00:00"},
      {"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_GT(pid, 0);

  const bool launched = waitForText(log, kLaunched, std::chrono::seconds(60));
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(launched) << readAll(log);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal, not by the quit it asks for";
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string lines = readAll(log);
  const auto launch = lines.find(kLaunched);
  const auto left = lines.find(kLeftTheScreen, launch);
  ASSERT_NE(left, std::string::npos) << lines;
  EXPECT_LT(lines.find("文件写入成功", launch), left) << "saved before leaving\n" << lines;
}
