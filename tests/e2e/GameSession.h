#pragma once
// The whole game in this process, set up and stepped the way the runner does
// it (same launch, start point, frame order and dump), so a test can look at
// the dump after any frame and decide the next tap, as a player would. Every
// event it feeds is kept as a runner input line, so the same run can be
// replayed through build/bin/candy with --input.
//
// Buttons are found by their code in the dump's hitAreas; chains by the
// dumped board. One session per test process: the game's state is static.

#include <SDL2/SDL.h>
#include <cxxabi.h>
#include <json/json.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "desktop/GameHooks.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Touch.h"
#include "engine/io/FileUtils.h"
#include "engine/render/GLView.h"
#include "platform/JavaBridge.h"

namespace e2e {

// The GL driver leaves allocations the leak checker cannot see into (it is
// unloaded), so sanitizer builds draw with the software renderer throughout.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kUnderSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kUnderSanitizer = true;
#else
inline constexpr bool kUnderSanitizer = false;
#endif
#else
inline constexpr bool kUnderSanitizer = false;
#endif

/// The environment for a runner process that only the logic matters to.
inline std::string fastRunnerEnvironment() {
  return kUnderSanitizer ? "SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy"
                         : "SDL_AUDIODRIVER=dummy";
}

struct SessionOptions {
  std::string start = "logo";
  int width = 640;
  int height = 960;
  double dt = 0.05;
  long seed = 1;
  std::string clock = "2026-05-01 10:00:00";
  std::string lang = "en";
  std::string writable;  // empty: a fresh folder named after the test
  /// The runner's --java script (JSON text); empty: the Java side answers nothing.
  std::string java;
  /// A saved game put in the writable folder before the launch (plist text,
  /// see savedGame()); empty: a fresh save.
  std::string savedGame;
  /// Test: the software renderer with stable pixels (screenshots);
  /// Headless: the fast renderer (the logic is the same, only pixels differ).
  engine::RenderMode mode = engine::RenderMode::Headless;
};

/// A live row of a touch-down table as dumped.
struct HitRow {
  std::string section;  // "hub", "play", "menu", ...
  std::string view;
  double x = 0, y = 0, w = 0, h = 0;
  double centreX() const { return x + w / 2; }
  double centreY() const { return y + h / 2; }
};

class GameSession {
 public:
  /// The code of the row that a tap on a dismissable hint hits.
  static constexpr int kHintDismissed = -1;

  explicit GameSession(SessionOptions options) : options_(std::move(options)) {
    engine::Log::setQuiet(true);
    if (options_.writable.empty()) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      const auto dir = std::filesystem::path(CANDY_BINARY_DIR) / "e2e-tmp" /
                       (std::string(info->test_suite_name()) + "." + info->name());
      std::filesystem::remove_all(dir);
      options_.writable = dir.string() + "/";
    }
    std::filesystem::create_directories(options_.writable);
    if (!options_.savedGame.empty()) {
      std::FILE* save = std::fopen((options_.writable + "candygamedata.plist").c_str(), "wb");
      if (save == nullptr) ADD_FAILURE() << "cannot write the saved game in " << options_.writable;
      if (save != nullptr) {
        std::fwrite(options_.savedGame.data(), 1, options_.savedGame.size(), save);
        std::fclose(save);
      }
    }
    if (std::string error;
        !options_.java.empty() &&
        !platform::JavaBridge::loadScriptText(options_.java, "the session's java", &error))
      ADD_FAILURE() << "bad java script: " << error;
    if (options_.mode == engine::RenderMode::Headless && !kUnderSanitizer) {
      // The suite's environment pins the software renderer; the fast one is
      // enough where no picture is compared.
      unsetenv("SDL_VIDEODRIVER");
      unsetenv("SDL_RENDER_DRIVER");
    }
    engine::Clock::setFixed(options_.clock);
    srand48(options_.seed);
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(options_.writable);
    files->setSearchPaths({std::string(CANDY_BINARY_DIR) + "/assets/"});
    runner::setDeviceLanguage(options_.lang);
    const engine::Size size(static_cast<float>(options_.width),
                            static_cast<float>(options_.height));
    view_ = engine::GLView::create("My Game", size, options_.mode);
    engine::Director::getInstance()->setFrameSize(size);
    launched_ = runner::launchGame();
    std::string error;
    started_ = launched_ && runner::enterStart(options_.start, &error);
    if (!started_) ADD_FAILURE() << "the game did not start at " << options_.start << ": " << error;
  }

  ~GameSession() { view_.reset(); }

  bool ok() const { return started_; }
  long frame() const { return frame_; }
  const std::string& writable() const { return options_.writable; }
  const SessionOptions& options() const { return options_; }
  /// Every event fed so far, as runner input lines.
  const std::string& inputScript() const { return script_; }
  /// The runner's flags that repeat this session frame for frame.
  std::string runnerFlags() const {
    char dt[32];
    std::snprintf(dt, sizeof dt, "%.17g", options_.dt);
    return "--headless --start " + options_.start + " --size " + std::to_string(options_.width) +
           "x" + std::to_string(options_.height) + " --dt " + dt + " --seed " +
           std::to_string(options_.seed) + " --clock '" + options_.clock + "' --lang " +
           options_.lang;
  }

  /// Runs `frames` frames: the queued input, then the director's frame. As
  /// on a headless runner run, only a frame whose picture is read is drawn.
  void step(int frames = 1) {
    auto* director = engine::Director::getInstance();
    for (int i = 0; i < frames && !director->isEnded(); ++i) {
      view_->pollEvents();
      for (const Pending& p : pending_) director->queueTouch(p.phase, p.at);
      pending_.clear();
      const bool drawn = capture_ != nullptr && i + 1 == frames;
      director->setRenderer(drawn ? view_->getRenderer() : nullptr);
      if (drawn) view_->beginFrame();
      director->mainLoop(static_cast<float>(options_.dt));
      ++frame_;
      if (drawn) {
        *capture_ = view_->readPixels();
        view_->present();
      }
    }
  }

  /// Steps up to `limit` frames until `done` holds for the dump; false when it never did.
  bool stepUntil(const std::function<bool(const Json::Value&)>& done, int limit, int every = 2) {
    for (int n = 0; n < limit; n += every) {
      if (done(dump())) return true;
      step(every);
    }
    return done(dump());
  }

  /// Steps one frame and returns the picture it drew (rows from the top).
  engine::PixelBuffer stepAndRead() {
    engine::PixelBuffer picture;
    capture_ = &picture;
    step(1);
    capture_ = nullptr;
    return picture;
  }

  /// A saved game holding `arrays` under their save-file keys ("myOtherData",
  /// "myGuideData", ...); the game's first-start values fill in the rest of
  /// an array and every array left out.
  static std::string savedGame(
      const std::vector<std::pair<std::string, std::vector<float>>>& arrays) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, values] : arrays) {
      out += "\t<key>" + key + "</key>\n\t<array>\n";
      for (const float v : values) {
        char text[48];
        std::snprintf(text, sizeof text, "\t\t<string>%g</string>\n", static_cast<double>(v));
        out += text;
      }
      out += "\t</array>\n";
    }
    return out + "</dict>\n</plist>\n";
  }

  /// The runner's dump of the current state.
  Json::Value dump() const {
    Json::Value out(Json::objectValue);
    out["frames"] = static_cast<Json::Int64>(frame_);
    out["scene"] = runningSceneClass();
    Json::Value missing(Json::arrayValue);
    for (const auto& f : engine::FileUtils::getInstance()->missingFiles()) missing.append(f);
    out["missingFiles"] = missing;
    out["javaCalls"] = platform::JavaBridge::callsAsJson();
    runner::addGameDump(out);
    return out;
  }

  /// The `nth` live row with `code` (and of `view` when given) in any section.
  static std::optional<HitRow> findRow(const Json::Value& dump, int code,
                                       const std::string& view = "", int nth = 0) {
    for (const std::string& section : dump.getMemberNames()) {
      if (!dump[section].isObject()) continue;
      const Json::Value& rows = dump[section]["hitAreas"];
      if (!rows.isArray()) continue;
      for (const Json::Value& row : rows) {
        if (row["code"].asInt() != code) continue;
        if (!view.empty() && row["view"].asString() != view) continue;
        if (nth-- > 0) continue;
        return HitRow{section,
                      row["view"].asString(),
                      row["x"].asDouble(),
                      row["y"].asDouble(),
                      row["w"].asDouble(),
                      row["h"].asDouble()};
      }
    }
    return std::nullopt;
  }

  /// The scene and its live rows as "section/view:code ...", for failure messages.
  std::string rowsSeen() const {
    const Json::Value d = dump();
    std::string out = d["scene"].asString() + " at frame " + std::to_string(frame_) + ":";
    for (const std::string& section : d.getMemberNames()) {
      if (!d[section].isObject() || !d[section]["hitAreas"].isArray()) continue;
      for (const Json::Value& row : d[section]["hitAreas"])
        out += " " + section + "/" + row["view"].asString() + ":" + row["code"].asString();
    }
    return out;
  }

  /// Finger down on the row's centre now, up one frame later.
  void tap(double x, double y) {
    press(engine::TouchPhase::Began, "down", x, y);
    step(1);
    press(engine::TouchPhase::Ended, "up", x, y);
    step(1);
  }

  /// Taps the `nth` live row of `code`; false (and nothing fed) when there is none.
  bool tapCode(int code, const std::string& view = "", int nth = 0) {
    const auto row = findRow(dump(), code, view, nth);
    if (!row) return false;
    tap(row->centreX(), row->centreY());
    return true;
  }

  /// True when the scene of `section` takes taps: its gamekey pair is idle
  /// (-1, -1), not locked by an animation.
  static bool idle(const Json::Value& dump, const std::string& section) {
    const Json::Value& keys = dump[section]["gamekey"];
    return !keys.isArray() || (keys[0].asInt() == -1 && keys[1].asInt() == -1);
  }

  /// Waits up to `limit` frames for a live row of `code` while its scene takes
  /// taps, then taps it.
  bool waitAndTap(int code, const std::string& view = "", int limit = 200, int nth = 0) {
    if (!stepUntil(
            [&](const Json::Value& d) {
              const auto row = findRow(d, code, view, nth);
              return row && idle(d, row->section);
            },
            limit))
      return false;
    return tapCode(code, view, nth);
  }

  /// Waits for a live row named `button` (the rows that carry names), then taps it.
  bool waitAndTapButton(const std::string& button, int limit = 200) {
    std::optional<HitRow> row;
    const bool found = stepUntil(
        [&](const Json::Value& d) {
          row = findButton(d, button);
          return row && idle(d, row->section);
        },
        limit);
    if (!found) return false;
    tap(row->centreX(), row->centreY());
    return true;
  }

  static std::optional<HitRow> findButton(const Json::Value& dump, const std::string& button) {
    for (const std::string& section : dump.getMemberNames()) {
      if (!dump[section].isObject() || !dump[section]["hitAreas"].isArray()) continue;
      for (const Json::Value& row : dump[section]["hitAreas"]) {
        if (row["button"].asString() != button) continue;
        return HitRow{section,
                      row["view"].asString(),
                      row["x"].asDouble(),
                      row["y"].asDouble(),
                      row["w"].asDouble(),
                      row["h"].asDouble()};
      }
    }
    return std::nullopt;
  }

  /// Draws a chain through touching idle candies of one colour on the dumped
  /// board (at least 3, at most `longest`); false when the board holds none.
  bool drawChain(std::size_t longest = 6) { return linkChain(longest, true); }

  /// Links a chain as drawChain() does and keeps the finger on its end.
  bool holdChain(std::size_t longest = 6) { return linkChain(longest, false); }

  bool linkChain(std::size_t longest, bool release) {
    const std::vector<Json::Value> chain = findChain(dump()["play"]["boardCandies"], longest);
    if (chain.size() < 3) return false;
    dragThrough(chain, release);
    return true;
  }

  /// Finger down on the first dumped candy, over the others, and up on the
  /// last unless the finger is to stay.
  void dragThrough(const std::vector<Json::Value>& chain, bool release = true) {
    press(engine::TouchPhase::Began, "down", chain[0]["x"].asDouble(), chain[0]["y"].asDouble());
    for (std::size_t i = 1; i < chain.size(); ++i)
      press(engine::TouchPhase::Moved, "move", chain[i]["x"].asDouble(), chain[i]["y"].asDouble());
    step(1);
    if (!release) return;
    press(engine::TouchPhase::Ended, "up", chain.back()["x"].asDouble(),
          chain.back()["y"].asDouble());
    step(1);
  }

  /// Answers the tutorial hint on screen as a new player would: taps away a
  /// hint that any tap closes (its `hint` row), or links the candies a chain
  /// hint points at (`hintPieces`). False while no hint asks for anything.
  bool followHint() {
    const Json::Value d = dump();
    const Json::Value& play = d["play"];
    if (!play.isObject() || play["gameGuideId"].asInt() == -1) return false;
    if (findRow(d, kHintDismissed, "hint")) return tapCode(kHintDismissed, "hint");
    const Json::Value& pieces = play["hintPieces"];
    if (!idle(d, "play") || pieces.size() < 3) return false;
    std::vector<Json::Value> chain;
    for (const Json::Value& index : pieces) chain.push_back(play["boardCandies"][index.asInt()]);
    dragThrough(chain);
    return true;
  }

  /// Whether a hint is on screen.
  static bool hintShown(const Json::Value& dump) {
    return dump["play"].isObject() && dump["play"]["gameGuideId"].asInt() != -1;
  }

  /// A path of touching idle colour candies of one type, found depth first.
  static std::vector<Json::Value> findChain(const Json::Value& board, std::size_t longest) {
    std::vector<Json::Value> pieces;
    for (const Json::Value& p : board) {
      // Plain colour candies only: diamond candies, rocks and barriers have
      // rules of their own.
      if (p["state"].asInt() == 0 && p["candyType"].asInt() <= 4 && p["colorIndex"].asInt() < 5 &&
          p["specialKind"].asInt() == 0 && p["y"].asDouble() > 0)
        pieces.push_back(p);
    }
    std::vector<std::size_t> best, path;
    std::vector<bool> used(pieces.size(), false);
    const std::function<void()> extend = [&]() {
      if (path.size() > best.size()) best = path;
      if (best.size() >= longest) return;
      const Json::Value& end = pieces[path.back()];
      for (std::size_t i = 0; i < pieces.size() && best.size() < longest; ++i) {
        if (used[i] || !touching(end, pieces[i])) continue;
        used[i] = true;
        path.push_back(i);
        extend();
        path.pop_back();
        used[i] = false;
      }
    };
    for (std::size_t i = 0; i < pieces.size() && best.size() < longest; ++i) {
      used[i] = true;
      path = {i};
      extend();
      used[i] = false;
    }
    std::vector<Json::Value> out;
    for (std::size_t i : best) out.push_back(pieces[i]);
    return out;
  }

 private:
  struct Pending {
    engine::TouchPhase phase;
    engine::Vec2 at;
  };

  static bool touching(const Json::Value& a, const Json::Value& b) {
    if (a["candyType"].asInt() != b["candyType"].asInt()) return false;
    const double dist =
        std::hypot(a["x"].asDouble() - b["x"].asDouble(), a["y"].asDouble() - b["y"].asDouble());
    // Well inside the link rule's reach: the pieces are in contact.
    return dist <= a["radius"].asDouble() + b["radius"].asDouble() + 6;
  }

  void press(engine::TouchPhase phase, const char* kind, double x, double y) {
    pending_.push_back({phase, engine::Vec2(static_cast<float>(x), static_cast<float>(y))});
    char line[96];
    std::snprintf(line, sizeof line, "%ld %s %.9g %.9g\n", frame_, kind, static_cast<float>(x),
                  static_cast<float>(y));
    script_ += line;
  }

  static std::string runningSceneClass() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return "";
    const auto& children = scene->getChildren();
    const std::type_info& type = children.empty() ? typeid(*scene) : typeid(*children.front());
    int status = 0;
    char* out = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && out) ? out : type.name();
    std::free(out);
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
  }

  SessionOptions options_;
  std::unique_ptr<engine::GLView> view_;
  std::vector<Pending> pending_;
  std::string script_;
  engine::PixelBuffer* capture_ = nullptr;
  long frame_ = 0;
  bool launched_ = false;
  bool started_ = false;
};

}  // namespace e2e
