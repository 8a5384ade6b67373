/*
 * Serves as the one entry point to sound: each call is logged if recording is on and then passed
 * to an AudioBackend. Files take the same path throughout: resolve() turns the name into a full
 * path, the backend loads it, and only then does it start. A failure on the way goes to
 * reportOnce(). Process-wide state sits in globals() and outlives the engine, while ids and
 * volumes belong to the instance and start afresh with the next one. The silent flags matter only
 * when getInstance() builds an engine, so they have to be set before that.
 */
#include "engine/io/SimpleAudioEngine.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/DeferredAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "engine/io/MixerAudioBackend.h"
#include "engine/io/SilentAudioBackend.h"

namespace engine {

namespace {

// State that outlives any one engine. Because end() destroys only the instance, the call log can
// still show the "end" itself, and a bad file stays known as reported when a new engine is made.
struct AudioGlobals {
  std::mutex mutex;  // guards the call log
  std::unique_ptr<SimpleAudioEngine> instance;
  bool silentForTests = false;
  bool silentRun = false;  // nobody listens: no device is looked for
  bool recording = false;
  std::vector<AudioCall> calls;
  std::set<std::string> reported;  // files already logged as unplayable
};

// A function-local static is built on first use, so the globals are ready even when code that runs
// during static initialization asks for them.
AudioGlobals& globals() {
  static AudioGlobals g;
  return g;
}

// Ends with a usable backend either way: a failed open is logged and replaced by the silent one,
// so callers need no null check.
std::unique_ptr<AudioBackend> openDevice() {
  std::string error;
  std::unique_ptr<AudioBackend> mixer = MixerAudioBackend::open(&error);
  if (mixer) return mixer;
  log("audio: no sound device (%s); playing silently", error.c_str());
  return std::make_unique<SilentAudioBackend>();
}

// Looking for a sound device takes a while (every driver is asked in turn):
// it runs beside the launch, which only queues its preloads meanwhile.
std::unique_ptr<AudioBackend> makeBackend() {
  // The flags are read here only, as an engine is made; changing one leaves a living engine on the
  // backend it has.
  if (globals().silentForTests || globals().silentRun)
    return std::make_unique<SilentAudioBackend>();
  // The function itself is handed over, not its result, so the search for a device is not run on
  // this line.
  return std::make_unique<DeferredAudioBackend>(openDevice);
}

// Fields not passed keep the defaults of AudioCall, such as pitch 1 and gain 1, so a recorded stop
// or pause carries neutral values.
AudioCall call(const char* op, const std::string& path = {}, unsigned id = 0) {
  AudioCall c;
  c.op = op;
  c.path = path;
  c.id = id;
  return c;
}

AudioCall volumeCall(const char* op, float volume) {
  AudioCall c = call(op);
  c.volume = volume;
  return c;
}

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
  AudioGlobals& g = globals();
  if (!g.instance) g.instance.reset(new SimpleAudioEngine(makeBackend()));
  return g.instance.get();
}

// Works without an engine too: record() is static and the reset then does nothing, but the "end"
// is still logged.
void SimpleAudioEngine::end() {
  record(call("end"));
  globals().instance.reset();
}

// The old engine goes first so that the next getInstance() builds one under the new flag. It is
// reset directly, not through end(), so no "end" is recorded. Calls recorded earlier stay until
// clearRecordedCalls().
void SimpleAudioEngine::useRecordingBackendForTests(bool on) {
  globals().instance.reset();
  globals().silentForTests = on;
  globals().reported.clear();
  setRecordingCalls(on);
}

void SimpleAudioEngine::playSilently(bool on) { globals().silentRun = on; }

void SimpleAudioEngine::setRecordingCalls(bool on) {
  std::lock_guard<std::mutex> lock(globals().mutex);
  globals().recording = on;
}

// Returns a copy made under the lock, so the caller can walk through it while further calls are
// being recorded.
std::vector<AudioCall> SimpleAudioEngine::recordedCalls() {
  std::lock_guard<std::mutex> lock(globals().mutex);
  return globals().calls;
}

void SimpleAudioEngine::clearRecordedCalls() {
  std::lock_guard<std::mutex> lock(globals().mutex);
  globals().calls.clear();
}

void SimpleAudioEngine::record(AudioCall c) {
  std::lock_guard<std::mutex> lock(globals().mutex);
  if (globals().recording) globals().calls.push_back(std::move(c));
}

SimpleAudioEngine::SimpleAudioEngine(std::unique_ptr<AudioBackend> backend)
    : backend_(std::move(backend)) {}

SimpleAudioEngine::~SimpleAudioEngine() {
  backend_->stopAllEffects();
  backend_->stopMusic();
}

// insert() tells whether the path is new, and only then is a line logged. The key is the string
// passed in: the name as given for a missing file, the full path for one that fails to load or
// start. A second failure of the same path is silent even if the reason differs.
void SimpleAudioEngine::reportOnce(const std::string& path, const std::string& why) {
  if (globals().reported.insert(path).second)
    log("audio: cannot play %s: %s", path.c_str(), why.c_str());
}

// An empty name yields "" without a log line; a name that is not found yields "" and is reported.
std::string SimpleAudioEngine::resolve(const std::string& path) {
  if (path.empty()) return {};
  std::string full = FileUtils::getInstance()->fullPathForFilename(path);
  if (full.empty()) reportOnce(path, "no such file");
  return full;
}

bool SimpleAudioEngine::loadEffect(const std::string& fullPath) {
  std::string error;
  if (backend_->loadEffect(fullPath, &error)) return true;
  reportOnce(fullPath, error);
  return false;
}

bool SimpleAudioEngine::loadMusic(const std::string& fullPath) {
  std::string error;
  if (backend_->loadMusic(fullPath, &error)) return true;
  reportOnce(fullPath, error);
  return false;
}

void SimpleAudioEngine::preloadEffect(const std::string& path) {
  record(call("preloadEffect", path));
  const std::string full = resolve(path);
  if (full.empty()) return;
  // A sound device decodes in the background; a file it cannot use is
  // reported when the effect is first played.
  std::string error;
  if (!backend_->preloadEffect(full, &error)) reportOnce(full, error);
}

// Returns the id for later pause, resume and stop calls, or 0 when nothing started. An id is used
// up only by a success: a good file, a missing one and another good one give 1, 0 and 2 on a new
// engine.
unsigned SimpleAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan,
                                       float gain) {
  AudioCall c = call("playEffect", path);
  c.loop = loop;
  c.pitch = pitch;
  c.pan = pan;
  c.gain = gain;
  c.volume = effectsVolume_;
  const std::string full = resolve(path);
  // The order of the tests matters: loading needs the full path, and playing needs the loaded
  // file. nextId_ moves on only after the backend has accepted it.
  if (!full.empty() && loadEffect(full) && backend_->playEffect(nextId_, full, loop, pan, gain))
    c.id = nextId_++;
  // Recorded last because the id is known only now; a failed start is therefore logged too, with
  // id 0.
  record(c);
  return c.id;
}

void SimpleAudioEngine::pauseEffect(unsigned id) {
  record(call("pauseEffect", {}, id));
  backend_->pauseEffect(id);
}

void SimpleAudioEngine::resumeEffect(unsigned id) {
  record(call("resumeEffect", {}, id));
  backend_->resumeEffect(id);
}

void SimpleAudioEngine::stopEffect(unsigned id) {
  record(call("stopEffect", {}, id));
  backend_->stopEffect(id);
}

void SimpleAudioEngine::stopAllEffects() {
  record(call("stopAllEffects"));
  backend_->stopAllEffects();
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
  // Clamped before anything else sees it, so the getter, the log and the backend agree: 1.5
  // becomes 1 in all three.
  effectsVolume_ = std::clamp(volume, 0.f, 1.f);
  record(volumeCall("setEffectsVolume", effectsVolume_));
  backend_->setEffectsVolume(effectsVolume_);
}

void SimpleAudioEngine::preloadBackgroundMusic(const std::string& path) {
  record(call("preloadBackgroundMusic", path));
  const std::string full = resolve(path);
  std::string error;
  if (!full.empty() && !backend_->preloadMusic(full, &error)) reportOnce(full, error);
}

void SimpleAudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
  AudioCall c = call("playBackgroundMusic", path);
  c.loop = loop;
  c.volume = musicVolume_;
  record(c);
  // The old track stops before the new name is looked up, so a missing or unreadable file leaves
  // silence instead of the previous music.
  backend_->stopMusic();
  const std::string full = resolve(path);
  if (full.empty() || !loadMusic(full)) return;
  backend_->setMusicVolume(musicVolume_);
  if (!backend_->playMusic(full, loop)) reportOnce(full, "the track does not start");
}

void SimpleAudioEngine::stopBackgroundMusic() {
  record(call("stopBackgroundMusic"));
  backend_->stopMusic();
}

void SimpleAudioEngine::pauseBackgroundMusic() {
  record(call("pauseBackgroundMusic"));
  backend_->pauseMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic() {
  record(call("resumeBackgroundMusic"));
  backend_->resumeMusic();
}

// Asked of the backend each time, since a track can run out without any call to this class.
bool SimpleAudioEngine::isBackgroundMusicPlaying() const { return backend_->isMusicPlaying(); }

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
  musicVolume_ = std::clamp(volume, 0.f, 1.f);
  record(volumeCall("setBackgroundMusicVolume", musicVolume_));
  backend_->setMusicVolume(musicVolume_);
}

EffectState SimpleAudioEngine::getEffectState(unsigned id) const {
  return backend_->effectState(id);
}

float SimpleAudioEngine::getEffectOutputVolume(unsigned id) const {
  return backend_->effectOutputVolume(id);
}

bool SimpleAudioEngine::isSilent() const { return backend_->isSilent(); }

void SimpleAudioEngine::finishBackgroundMusicForTests() { backend_->finishMusicForTests(); }

}  // namespace engine
