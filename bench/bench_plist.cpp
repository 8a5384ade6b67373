// The save file's shape: seven arrays of strings, 579 strings in all, written
// atomically (fsync included) and read back. Targets: read <= 1 ms, write <= 5 ms.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/io/FileUtils.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

ValueMap saveShapedMap() {
  const struct {
    const char* key;
    int length;
    bool floats;
  } arrays[] = {
      {"myOtherData", 54, true},       {"myLevelScoreData", 162, false},
      {"myLevelLockData", 160, false}, {"myLevelLock_threeStarData", 160, false},
      {"myPoolNumberData", 6, false},  {"myPoolLockData", 6, false},
      {"myGuideData", 31, false},
  };
  ValueMap map;
  for (const auto& a : arrays) {
    ValueVector items;
    for (int i = 0; i < a.length; ++i) {
      char text[32];
      if (a.floats) {
        // Gives texts such as 5000.000000 and 5001.000000, longer than the whole numbers of the
        // other arrays.
        std::snprintf(text, sizeof text, "%f", 5000.0 + i);
      } else {
        // Every third entry is -1 and the rest grow with the index: -1, 37, 74, -1, 148. The texts
        // thus vary in length but are the same in every run.
        std::snprintf(text, sizeof text, "%d", i % 3 == 0 ? -1 : i * 37);
      }
      items.emplace_back(text);
    }
    map.emplace(a.key, Value(std::move(items)));
  }
  return map;
}

// A scratch folder for one benchmark, removed with its file afterwards.
class ScratchFile {
 public:
  ScratchFile() {
    std::string pattern = "/tmp/bench-plist-XXXXXX";
    // mkdtemp writes the real name over the X's in place, so it needs a writable string, and the
    // pattern is copied to folder_ only afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    folder_ = pattern;
    path_ = folder_ + "/candygamedata.plist";
  }
  ~ScratchFile() {
    // The file goes first, because rmdir removes only an empty folder.
    std::remove(path_.c_str());
    rmdir(folder_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

void BM_WriteSaveFileAtomically(benchmark::State& state) {
  const ValueMap map = saveShapedMap();
  const ScratchFile scratch;
  const std::string& path = scratch.path();
  // The map is built once outside the timing, and each pass writes to the same path, so passes
  // after the first replace an existing file.
  for (auto _ : state) {
    if (!engine::FileUtils::getInstance()->writeValueMapToFile(map, path)) {
      state.SkipWithError("write failed");
      break;
    }
  }
}
BENCHMARK(BM_WriteSaveFileAtomically)->Unit(benchmark::kMillisecond);

void BM_ReadSaveFile(benchmark::State& state) {
  const ValueMap map = saveShapedMap();
  const ScratchFile scratch;
  const std::string& path = scratch.path();
  engine::FileUtils* files = engine::FileUtils::getInstance();
  // One untimed write supplies the file that every timed pass reads.
  if (!files->writeValueMapToFile(map, path)) {
    state.SkipWithError("write failed");
    return;
  }
  for (auto _ : state) {
    ValueMap back = files->getValueMapFromFile(path);
    // The size counts the arrays, seven, not the strings in them, which keeps the check cheap
    // inside the timed loop.
    if (back.size() != map.size()) {
      state.SkipWithError("read back a different map");
      break;
    }
    // Keeps the compiler from dropping work on a result that nothing else uses.
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_ReadSaveFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
