#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "e2e/RunCandy.h"

using namespace e2e;

namespace {

// The saved "myOtherData" strings, in order; empty when the file does not parse as a save.
std::vector<std::string> otherData(const std::string& plist) {
  std::vector<std::string> values;
  const auto key = plist.find("<key>myOtherData</key>");
  if (key == std::string::npos || plist.find("</plist>") == std::string::npos) return values;
  const auto end = plist.find("</array>", key);
  const std::regex item("<string>([^<]*)</string>");
  const std::string array = plist.substr(key, end - key);
  for (std::sregex_iterator it(array.begin(), array.end(), item), last; it != last; ++it) {
    values.push_back((*it)[1]);
  }
  return values;
}

int tempFiles(const std::string& folder) {
  int n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().find(".tmp.") != std::string::npos) ++n;
  }
  return n;
}

/// Starts the runner, lets it run for `runFor`, then kills it with SIGKILL.
void runAndKill(const std::vector<std::string>& args, std::chrono::milliseconds runFor) {
  const pid_t pid = spawnCandy(args, {"SDL_VIDEODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                                      "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
  ASSERT_GT(pid, 0);
  std::this_thread::sleep_for(runFor);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace

// Every frame goes to the background (which saves) and comes back (which
// reads the save again), with the clock a second further each frame, so each
// save differs from the one before. Killed at random moments, the save must
// always hold the player's values: never a torn file, never first-start values.
TEST(SaveCrash, KilledWhileSavingTheSaveStaysWhole) {
  const std::string dir = freshFolder("save-crash");
  const std::string writable = dir + "w";
  const std::string save = writable + "/candygamedata.plist";
  RunResult first = runCandy("--headless --frames 1 --writable " + quote(writable));
  ASSERT_EQ(first.status, 0) << first.output;
  std::string plist = readAll(save);
  const std::string firstStartCoins = "<string>5000.000000</string>";
  const auto coins = plist.find(firstStartCoins);
  ASSERT_NE(coins, std::string::npos);
  plist.replace(coins, firstStartCoins.size(), "<string>1234.000000</string>");
  writeFile(save, plist);

  std::string input;
  for (int frame = 0; frame < 3000; ++frame) {
    input += std::to_string(frame) + " background\n" + std::to_string(frame) + " foreground\n";
  }
  writeFile(dir + "saves.txt", input);
  const std::vector<std::string> args = {
      "--headless", "--frames", "3000",    "--dt",           "1", "--clock", "2026-03-01 08:00:00",
      "--writable", writable,   "--input", dir + "saves.txt"};
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> moment(300, 1300);  // past the start-up, into the saves
  for (int run = 0; run < 30; ++run) {
    runAndKill(args, std::chrono::milliseconds(moment(random)));
    const std::vector<std::string> values = otherData(readAll(save));
    ASSERT_EQ(values.size(), 54u) << "run " << run;
    ASSERT_EQ(values[0], "1234.000000") << "run " << run;
  }

  const RunResult next = runCandy("--headless --frames 1 --writable " + quote(writable) +
                                  " --dump " + quote(dir + "dump.json"));
  ASSERT_EQ(next.status, 0) << next.output;
  EXPECT_EQ(tempFiles(writable), 0);
  EXPECT_EQ(readJson(dir + "dump.json")["myOtherData"][0].asDouble(), 1234);
}
