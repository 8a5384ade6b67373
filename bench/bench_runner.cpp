// The runner as a whole process, started again and again in turn with its
// yardstick, medians of the rounds printed:
// - cold start: the runner to its first drawn frame (one frame, drawn, of
//   the default start and of a level) against a bare SDL program that opens
//   the same renderer and presents one frame (this program with --bare):
//   target at most 1.5;
// - headless throughput: a 3,000-frame level run without captured frames:
//   target at least 2,000 frames a second;
// - memory: peak RSS of a 10,000-frame level run with drags on GL with a
//   frame picture every 500 frames (target at most 250 MB), and against a
//   2,000-frame run of the same (flat: at most 1.2 times).
// Runs on the machine's default headless drivers (GL on the offscreen video
// driver) unless SDL_VIDEODRIVER / SDL_RENDER_DRIVER say otherwise.

#include <SDL2/SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Interleaved.h"

namespace {

constexpr int kRounds = 7;
constexpr int kThroughputFrames = 3000;

// Opens what the runner opens headless and presents one frame.
int bareSdl() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("SDL_VIDEODRIVER") ? "" : "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                                        960, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  uint32_t pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

std::string selfFolder() {
  std::array<char, 4096> self{};
  const ssize_t n = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
  const std::filesystem::path exe(n > 0 ? std::string(self.data(), static_cast<size_t>(n)) : ".");
  return exe.parent_path().string() + "/";
}

struct Outcome {
  double seconds = -1;
  double peakMiB = -1;
  int status = -1;
};

// Runs a command (no shell), its output thrown away; wall time and peak RSS.
Outcome runProcess(const std::vector<std::string>& args) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  Outcome out;
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return out;
  out.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  out.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return out;
}

struct Scratch {
  std::string dir;
  std::string input;  // the cards tapped away, then drags across the pool every 300 frames
};

Scratch makeScratch(long frames) {
  Scratch s;
  s.dir = (std::filesystem::temp_directory_path() / ("bench_runner_" + std::to_string(getpid())))
              .string() +
          "/";
  std::filesystem::create_directories(s.dir);
  s.input = s.dir + "input.txt";
  std::ofstream in(s.input);
  in << "20 down 320 480\n21 up 320 480\n";
  for (long f = 300; f + 20 < frames; f += 300) {
    in << f << " down 200 260\n" << f + 4 << " move 300 300\n" << f + 8 << " move 400 260\n";
    in << f + 12 << " up 400 260\n";
  }
  return s;
}

std::vector<std::string> levelRun(const std::string& candy, const Scratch& s, long frames,
                                  const std::vector<std::string>& extra) {
  std::vector<std::string> args = {candy,     "--headless", "--frames",   std::to_string(frames),
                                   "--start", "play:4",     "--seed",     "1",
                                   "--input", s.input,      "--writable", s.dir + "w"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

void report(const char* what, const std::vector<double>& values, const char* unit,
            const char* target) {
  std::printf("%-58s %9.2f %s  (median of %zu; %s)\n", what, interleaved::median(values), unit,
              values.size(), target);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--bare") return bareSdl();
  const std::string candy = selfFolder() + "candy";
  const std::string self = selfFolder() + "bench_runner";
  if (!std::filesystem::exists(candy)) {
    std::fprintf(stderr, "bench_runner: no runner at %s\n", candy.c_str());
    return 1;
  }
  const Scratch s = makeScratch(10000);
  std::vector<double> bare, logo, level, logoRatio, levelRatio, fps, peak10k, peak2k, flat;
  for (int round = 0; round < kRounds; ++round) {
    const Outcome b = runProcess({self, "--bare"});
    const Outcome l = runProcess({candy, "--headless", "--frames", "1", "--draw-all", "--seed", "1",
                                  "--writable", s.dir + "w"});
    const Outcome p = runProcess(levelRun(candy, s, 1, {"--draw-all"}));
    const Outcome t = runProcess(levelRun(candy, s, kThroughputFrames, {}));
    const Outcome m10 =
        runProcess(levelRun(candy, s, 10000, {"--shots", s.dir + "shots", "--every", "500"}));
    const Outcome m2 =
        runProcess(levelRun(candy, s, 2000, {"--shots", s.dir + "shots", "--every", "500"}));
    for (const Outcome* o : {&b, &l, &p, &t, &m10, &m2}) {
      if (o->status != 0) {
        std::fprintf(stderr, "bench_runner: a run failed (status %d)\n", o->status);
        return 1;
      }
    }
    bare.push_back(b.seconds * 1000);
    logo.push_back(l.seconds * 1000);
    level.push_back(p.seconds * 1000);
    logoRatio.push_back(l.seconds / b.seconds);
    levelRatio.push_back(p.seconds / b.seconds);
    fps.push_back(kThroughputFrames / t.seconds);
    peak10k.push_back(m10.peakMiB);
    peak2k.push_back(m2.peakMiB);
    flat.push_back(m10.peakMiB / m2.peakMiB);
  }
  std::filesystem::remove_all(s.dir);
  report("cold start, bare SDL: open the renderer, one frame", bare, "ms", "the yardstick");
  report("cold start, runner to its first drawn frame (logo)", logo, "ms", "");
  report("cold start, runner to its first drawn frame (play:4)", level, "ms", "");
  report("cold start ratio, logo / bare SDL", logoRatio, "x ", "target <= 1.5");
  report("cold start ratio, play:4 / bare SDL", levelRatio, "x ", "target <= 1.5");
  report("headless throughput, 3,000-frame level run, no pictures", fps, "f/s",
         "target >= 2000, start-up included");
  report("peak memory, 10,000 frames with drags, picture every 500", peak10k, "MiB",
         "target <= 250");
  report("peak memory, 2,000 frames of the same", peak2k, "MiB", "");
  report("peak memory, 10,000 / 2,000 frames", flat, "x ", "target <= 1.2");
  return 0;
}
