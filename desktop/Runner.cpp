/*
 * Runs the game from start to exit status. The options are applied first, then the view is made,
 * the game launched and the start point entered; after that each pass of the loop feeds the
 * scripted input due, steps the director once and takes the pictures asked for. Headless runs skip
 * drawing where no picture needs it. The loop ends on the frame limit, a closed window or an ended
 * director, and the dump is written while the view still exists.
 */
#include "desktop/Runner.h"

#include <SDL2/SDL.h>
#include <cxxabi.h>
#include <json/json.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <typeinfo>

#include "desktop/GameHooks.h"
#include "desktop/RunnerFiles.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/extra/TextField.h"
#include "engine/io/FileUtils.h"
#include "engine/io/SimpleAudioEngine.h"
#include "engine/render/GLView.h"
#include "platform/JavaBridge.h"

namespace runner {

namespace {

// Shared by run, takeShots and drawAfterTheFrame. It is set in run before the loop and released
// after the dump, so the other two may only be called in between.
std::unique_ptr<engine::GLView> g_view;

// Turns a type name into its last part, so "a::b::Name" gives "Name". __cxa_demangle allocates its
// result with malloc, hence the free, which also accepts null. A name that cannot be demangled is
// used as it is.
std::string demangle(const char* name) {
  int status = 0;
  char* out = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string result = (status == 0 && out) ? out : name;
  std::free(out);
  const auto colons = result.rfind("::");
  return colons == std::string::npos ? result : result.substr(colons + 2);
}

/// The class of the running scene: the game's layer when the scene wraps one.
std::string runningSceneClass() {
  engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
  if (!scene) return "";
  const auto& children = scene->getChildren();
  if (!children.empty()) return demangle(typeid(*children.front()).name());
  return demangle(typeid(*scene).name());
}

// An empty folder stays empty: adding a slash would turn it into the root folder.
std::string withSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

// The dummy video driver in the environment wins over the headless option.
engine::RenderMode modeFor(bool headless) {
  if (const char* v = std::getenv("SDL_VIDEODRIVER"); v && std::string(v) == "dummy")
    return engine::RenderMode::Test;
  return headless ? engine::RenderMode::Headless : engine::RenderMode::Desktop;
}

/// Typing reaches the field that holds the keyboard at the start of the frame.
void typeIntoField(const InputEvent& ev) {
  engine::TextField* field = engine::TextField::getAttachedField();
  // With no field attached the event is dropped, and it is not kept for a later frame.
  if (field == nullptr) return;
  if (ev.kind == InputKind::Text) {
    field->insertText(ev.text);
  } else if (ev.text == "backspace") {
    field->deleteBackward();
  } else {
    field->detachKeyboard();  // return ends the typing
  }
}

}  // namespace

// Uses Linux's /proc link to the running program, so the result does not depend on the current
// directory. If the link cannot be read, the current directory is used.
std::string executableFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  return withSlash(exe.parent_path().string());
}

std::string defaultAssetFolder() {
  // bin/candy sits next to the generated asset pack: <build>/bin and <build>/assets.
  const std::filesystem::path next = std::filesystem::path(executableFolder()) / ".." / "assets";
  std::error_code ec;
  // Resolves the ".." without requiring the folder to exist; on an error the unresolved path is
  // used.
  const auto canonical = std::filesystem::weakly_canonical(next, ec);
  return withSlash(ec ? next.string() : canonical.string());
}

Runner::Runner(RunnerOptions options) : options_(std::move(options)) {}

// Applies the options in an order that matters, and stops at the first failure with *error set.
// Nothing here needs the view, so bad set-up is reported before a window is made.
bool Runner::prepare(std::string* error) {
  if (!options_.log.empty() && !engine::Log::setFile(options_.log)) {
    *error = "cannot write the log file '" + options_.log + "'";
    return false;
  }
  if (!options_.input.empty()) {
    std::string text;
    std::string why;
    if (!readRegularFile(options_.input, kMaxInputBytes, &text, &why)) {
      *error = "cannot read the input file '" + options_.input + "': " + why;
      return false;
    }
    // The parser has already put the line number and the fault in *error.
    if (!parseInputScript(text, &input_, error)) return false;
  }
  if (!options_.java.empty()) {
    std::string text;
    std::string why;
    if (!readRegularFile(options_.java, kMaxJavaScriptBytes, &text, &why)) {
      *error = "bad --java file '" + options_.java + "': " + options_.java + " " + why;
      return false;
    }
    if (!platform::JavaBridge::loadScriptText(text, options_.java, &why)) {
      *error = "bad --java file '" + options_.java + "': " + why;
      return false;
    }
  }
  // A headless run is for tests and pictures: nobody listens to it.
  if (options_.headless) engine::SimpleAudioEngine::playSilently(true);
  if (!options_.clock.empty()) engine::Clock::setFixed(options_.clock);
  // Must follow the clock setting: without --seed the seed is the current time, so a fixed clock
  // also gives the same random numbers on each run.
  srand48(options_.seed.value_or(static_cast<long>(engine::Clock::now())));

  auto* files = engine::FileUtils::getInstance();
  if (!options_.writable.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options_.writable, ec);
    // The folder test decides, not the result of create_directories, so a folder that already
    // exists is as good as a new one.
    if (!std::filesystem::is_directory(options_.writable, ec)) {
      *error = "cannot make the writable folder '" + options_.writable + "'";
      return false;
    }
    files->setWritablePath(withSlash(options_.writable));
  }
  std::error_code assetsError;
  // Only a folder given by the user is checked here; the default one is passed on untested.
  if (!options_.assets.empty() && !std::filesystem::is_directory(options_.assets, assetsError)) {
    *error = "the asset folder '" + options_.assets + "' does not exist";
    return false;
  }
  const std::string assets =
      options_.assets.empty() ? defaultAssetFolder() : withSlash(options_.assets);
  files->setSearchPaths({assets});
  setDeviceLanguage(options_.lang);
  return true;
}

// Delivers the events due by this frame and moves nextInput_ past them, so none is delivered
// twice. With events at frames 3, 3 and 5, frame 3 delivers two, frame 4 none and frame 5 the
// last.
void Runner::feedInput(long frame) {
  auto* director = engine::Director::getInstance();
  while (nextInput_ < input_.size() && input_[nextInput_].frame <= frame) {
    const InputEvent& ev = input_[nextInput_++];
    const engine::Vec2 at(static_cast<float>(ev.x), static_cast<float>(ev.y));
    // Touches, acceleration and keys are queued on the director, while lifecycle steps and typing
    // are called right here, before the frame's mainLoop.
    switch (ev.kind) {
      case InputKind::Down:
        director->queueTouch(engine::TouchPhase::Began, at);
        break;
      case InputKind::Move:
        director->queueTouch(engine::TouchPhase::Moved, at);
        break;
      case InputKind::Up:
        director->queueTouch(engine::TouchPhase::Ended, at);
        break;
      case InputKind::Accel:
        director->queueAcceleration(ev.x, ev.y, ev.z);
        break;
      case InputKind::Background:
        enterBackground();
        break;
      case InputKind::Foreground:
        enterForeground();
        break;
      case InputKind::Back:
        // Press and release go in together, so one script line makes a full key stroke.
        director->queueKey(engine::KeyCode::Back, true);
        director->queueKey(engine::KeyCode::Back, false);
        break;
      case InputKind::Text:
      case InputKind::Key:
        typeIntoField(ev);
        break;
    }
  }
}

bool Runner::isShotFrame(long frame) const {
  // Frame 0 always matches: with every at 10 the pictures are of frames 0, 10, 20. The option
  // parser keeps every at 1 or more, so the remainder never divides by zero.
  return !options_.shots.empty() && frame % options_.every == 0;
}

bool Runner::isLastFrame(long frame) const {
  // Frames count from 0, so with a limit of 3 the last one is frame 2. Without a limit no frame is
  // known to be the last.
  return options_.frames && frame + 1 >= *options_.frames;
}

// A headless run draws only the frames whose picture is taken: drawing reads
// the game and changes nothing of it, so what the game does is the same.
bool Runner::drawsFrame(long frame) const {
  if (!options_.headless || options_.drawAll) return true;
  return isShotFrame(frame) || (!options_.screenshot.empty() && isLastFrame(frame));
}

// The running scene drawn after the frame, for a picture the frame did not draw.
void Runner::drawAfterTheFrame() {
  engine::SdlRenderer* renderer = g_view->getRenderer();
  if (!renderer) return;
  g_view->beginFrame();
  if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
    scene->visit(*renderer, engine::AffineTransform::identity());
  }
}

void Runner::takeShots(long frame) {
  if (!isShotFrame(frame)) return;
  std::error_code ec;
  std::filesystem::create_directories(options_.shots, ec);
  char name[64];
  // Six digits with leading zeros make the names sort in frame order up to frame 999999.
  std::snprintf(name, sizeof name, "frame%06ld.bmp", frame);
  const std::string path = withSlash(options_.shots) + name;
  // The flag keeps the message to one per run, while later frames are still tried. It also turns
  // the exit status into 1.
  if (!g_view->saveScreenshot(path) && !shotFailed_) {
    std::fprintf(stderr, "candy: cannot write the frame picture '%s'\n", path.c_str());
    shotFailed_ = true;
  }
}

bool Runner::writeDump() const {
  if (options_.dump.empty()) return true;
  Json::Value dump(Json::objectValue);
  dump["frames"] = static_cast<Json::Int64>(framesRun_);
  dump["scene"] = runningSceneClass();
  Json::Value missing(Json::arrayValue);
  for (const auto& f : engine::FileUtils::getInstance()->missingFiles()) missing.append(f);
  dump["missingFiles"] = missing;
  dump["javaCalls"] = platform::JavaBridge::callsAsJson();
  addGameDump(dump);

  Json::StreamWriterBuilder w;
  w["indentation"] = " ";
  std::ofstream out(options_.dump);
  out << Json::writeString(w, dump) << "\n";
  // Closing flushes the buffered text, so the test below also catches a write that fails at the
  // very end, as on a full disk.
  out.close();
  if (out) return true;
  std::fprintf(stderr, "candy: cannot write the dump '%s'\n", options_.dump.c_str());
  return false;
}

// Returns 2 for options or a start point that cannot be used, and 1 when the launch fails or an
// output is not written.
int Runner::run() {
  std::string error;
  if (!prepare(&error)) {
    std::fprintf(stderr, "candy: %s\n", error.c_str());
    return 2;
  }
  const engine::Size frameSize(static_cast<float>(options_.width),
                               static_cast<float>(options_.height));
  // Headless, the renderer opens when a frame is first drawn: the pictures
  // the first scene asks for decode meanwhile, and a run that takes no
  // picture never opens one.
  g_view = engine::GLView::create(
      "My Game", frameSize, modeFor(options_.headless),
      options_.headless ? engine::GLView::Opening::OnFirstNeed : engine::GLView::Opening::Now);
  auto* director = engine::Director::getInstance();
  director->setFrameSize(frameSize);

  if (!launchGame()) {
    std::fprintf(stderr, "candy: the game did not launch\n");
    return 1;
  }
  if (!enterStart(options_.start, &error)) {
    std::fprintf(stderr, "candy: %s\n", error.c_str());
    return 2;
  }

  // Only a windowed run without a frame limit is held to real time; the others go as fast as they
  // can.
  const bool paced = !options_.headless && !options_.frames.has_value();
  const auto frameTime = std::chrono::duration<double>(options_.dt);
  auto next = std::chrono::steady_clock::now();
  for (long frame = 0; !quit_; ++frame) {
    // With --frames 0 this leaves before the first step, and the dump is still written.
    if (options_.frames && frame >= *options_.frames) break;
    if (!g_view->pollEvents()) {
      // The player closed the window: the game leaves the screen as it does
      // on a phone before its process ends, so it saves on the way out.
      enterBackground();
      break;
    }
    feedInput(frame);
    const bool drawn = drawsFrame(frame);
    // A null renderer tells the director that this frame is stepped without drawing.
    director->setRenderer(drawn ? g_view->getRenderer() : nullptr);
    if (drawn) g_view->beginFrame();
    director->mainLoop(static_cast<float>(options_.dt));
    ++framesRun_;
    // Pictures are taken before present, because SDL does not promise to keep the back buffer's
    // content afterwards.
    takeShots(frame);
    // Set before the test below, so a game that ends by itself still gets its final screenshot.
    if (director->isEnded()) quit_ = true;
    if (quit_ || isLastFrame(frame)) {
      if (!options_.screenshot.empty() && !drawn) drawAfterTheFrame();
      if (!options_.screenshot.empty() && !g_view->saveScreenshot(options_.screenshot)) {
        std::fprintf(stderr, "candy: cannot write the screenshot '%s'\n",
                     options_.screenshot.c_str());
        shotFailed_ = true;
      }
    }
    if (drawn) g_view->present();
    if (paced) {
      // The deadline advances by a fixed step from the start time and not from now, so small
      // delays do not add up; after a slow frame the next ones sleep less or not at all.
      next += std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime);
      std::this_thread::sleep_until(next);
    }
  }
  // The last frame may have left the director with a null renderer. It gets the open one back, if
  // there is one, before the dump is built.
  director->setRenderer(g_view->rendererIfOpen());
  const bool dumped = writeDump();
  g_view.reset();
  // An output that was asked for and not written is a failed run.
  return dumped && !shotFailed_ ? 0 : 1;
}

}  // namespace runner
