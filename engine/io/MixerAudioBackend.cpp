/*
 * Plays effects and music through SDL_mixer, whose functions are reached by way of mix().
 * preloadEffect() queues a path for the decoder thread, loadEffect() collects the finished chunk
 * or decodes on the spot, and playEffect() and playMusic() accept only what was loaded before.
 * channels_ records which caller's id each mixer channel carries. decodeMutex_ guards just the
 * hand-over to and from the decoder; chunks_, music_ and channels_ have no lock, so the decoder
 * must not touch them.
 */
#include "engine/io/MixerAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/io/MixerLibrary.h"
#include "engine/io/SdlSubsystems.h"

namespace engine {

namespace {

constexpr int kFirstChannelCount = 32;
constexpr int kMostChannels = 256;

// Only called once open() has loaded the library.
const MixerLibrary& mix() { return *MixerLibrary::get(nullptr); }

// The 1 makes SDL_mixer close the file handle itself.
Mix_Chunk* loadWav(const char* path) { return mix().LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1); }

// Maps 0..1 to 0..128, so 0.5 gives 64. The clamp matters below zero too, because SDL_mixer takes
// a negative volume as a query and leaves the level unchanged.
int mixLevel(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// pan -1 is the left speaker only, 1 the right one only.
void applyPan(int channel, float pan) {
  const float p = std::clamp(pan, -1.f, 1.f);
  const auto side = [](float level) {
    return static_cast<Uint8>(std::lround(std::clamp(level, 0.f, 1.f) * 255.f));
  };
  // Only the far side is turned down: pan 0 gives 255 and 255, pan 0.5 gives 128 left and 255
  // right.
  mix().SetPanning(channel, side(1.f - p), side(1.f + p));
}

// Decodes path into cache unless it is there already.
template <typename Sound, typename Loader>
bool loadOnce(std::map<std::string, Sound*>& cache, const std::string& path, Loader load,
              std::string* error) {
  if (cache.count(path)) return true;
  Sound* sound = load(path.c_str());
  // A failure is not stored, so the next call for this path tries again.
  if (!sound) {
    *error = SDL_GetError();
    return false;
  }
  cache[path] = sound;
  return true;
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::open(std::string* error) {
  if (MixerLibrary::get(error) == nullptr) return nullptr;
  if (SdlSubsystems::init(SDL_INIT_AUDIO) != 0) {
    *error = SDL_GetError();
    return nullptr;
  }
  mix().Init(MIX_INIT_MP3 | MIX_INIT_OGG);
  if (mix().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    *error = SDL_GetError();
    // No backend exists yet whose destructor could do this.
    mix().Quit();
    // The audio subsystem stays up: taking it down joins its device-watching
    // thread, a fixed wait of about a tenth of a second before the first
    // frame. It costs nothing while the game plays silently.
    return nullptr;
  }
  // SDL_mixer stores a pause as the tick count at that moment, so a pause
  // made while SDL's clock still reads 0 would not hold: let it pass 0 first.
  while (SDL_GetTicks64() == 0) SDL_Delay(1);
  std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
  // Sized by the count the mixer reports, since channel numbers index this vector.
  backend->channels_.resize(static_cast<size_t>(mix().AllocateChannels(kFirstChannelCount)));
  return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
  // The decoder calls into SDL_mixer, so it has to be joined before the device is closed.
  stopDecoding();
  mix().HaltChannel(-1);
  mix().HaltMusic();
  for (auto& [path, chunk] : chunks_) mix().FreeChunk(chunk);
  for (auto& [path, music] : music_) mix().FreeMusic(music);
  mix().CloseAudio();
  mix().Quit();
  SdlSubsystems::quit(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::loadEffect(const std::string& path, std::string* error) {
  if (chunks_.count(path)) return true;
  {
    std::unique_lock<std::mutex> lock(decodeMutex_);
    // The decoder has claimed this path, so its result is awaited and not decoded twice. Taking it
    // clears both maps: a chunk passes to chunks_, and after a failure a later call starts afresh.
    if (decoding_.count(path)) {
      decodeDone_.wait(lock, [&] { return decoded_.count(path) != 0; });
      Decoded result = decoded_[path];
      decoded_.erase(path);
      decoding_.erase(path);
      if (!result.chunk) {
        *error = result.error;
        return false;
      }
      chunks_[path] = result.chunk;
      return true;
    }
  }
  return loadOnce(chunks_, path, loadWav, error);
}

// True means only that the path is loaded or queued; a decoding failure comes out in loadEffect().
bool MixerAudioBackend::preloadEffect(const std::string& path, std::string* /*error*/) {
  if (chunks_.count(path)) return true;
  std::lock_guard<std::mutex> lock(decodeMutex_);
  if (decoding_.count(path)) return true;
  decoding_[path] = true;
  toDecode_.push_back(path);
  if (!decoder_.joinable()) decoder_ = std::thread([this] { decodeQueued(); });
  decodeWanted_.notify_one();
  return true;
}

void MixerAudioBackend::decodeQueued() {
  std::unique_lock<std::mutex> lock(decodeMutex_);
  for (;;) {
    decodeWanted_.wait(lock, [&] { return stopping_ || !toDecode_.empty(); });
    if (toDecode_.empty()) return;  // stopping, nothing left
    const std::string path = toDecode_.front();
    toDecode_.pop_front();
    // Unlocked while decoding, so that more paths can be queued and finished ones collected
    // meanwhile.
    lock.unlock();
    Decoded result;
    result.chunk = loadWav(path.c_str());
    if (!result.chunk) result.error = SDL_GetError();
    lock.lock();
    decoded_[path] = result;
    decodeDone_.notify_all();
  }
}

void MixerAudioBackend::stopDecoding() {
  {
    std::lock_guard<std::mutex> lock(decodeMutex_);
    stopping_ = true;
    toDecode_.clear();  // what was not started is not wanted any more
  }
  decodeWanted_.notify_all();
  if (decoder_.joinable()) decoder_.join();
  // Chunks that loadEffect() did not collect are not in chunks_, so they are freed here.
  for (auto& [path, result] : decoded_) {
    if (result.chunk) mix().FreeChunk(result.chunk);
  }
  decoded_.clear();
}

// When no channel is free their number doubles, from 32 to 64, 128 and at most 256; after that the
// result is negative. A loop count of -1 repeats endlessly and 0 plays once, and the last -1 sets
// no time limit.
int MixerAudioBackend::startOnFreeChannel(Mix_Chunk* chunk, bool loop) {
  int channel = mix().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
  if (channel < 0 && static_cast<int>(channels_.size()) < kMostChannels) {
    const int more = std::min(kMostChannels, static_cast<int>(channels_.size()) * 2);
    channels_.resize(static_cast<size_t>(mix().AllocateChannels(more)));
    channel = mix().PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
  }
  return channel;
}

bool MixerAudioBackend::playEffect(unsigned id, const std::string& path, bool loop, float pan,
                                   float gain) {
  const auto it = chunks_.find(path);
  if (it == chunks_.end()) return false;
  const int channel = startOnFreeChannel(it->second, loop);
  if (channel < 0 || channel >= static_cast<int>(channels_.size())) return false;
  // Replaces the id of the sound that used this channel before, so a lookup of the old id no
  // longer lands here.
  channels_[static_cast<size_t>(channel)] = Channel{id, gain};
  mix().Volume(channel, mixLevel(effectsVolume_ * gain));
  applyPan(channel, pan);
  return true;
}

// Ids of finished sounds stay in channels_, hence the Playing test, which also holds for a paused
// channel. Id 0 marks an unused slot.
int MixerAudioBackend::channelOf(unsigned id) const {
  if (id == 0) return -1;
  for (size_t c = 0; c < channels_.size(); ++c)
    if (channels_[c].id == id && mix().Playing(static_cast<int>(c))) return static_cast<int>(c);
  return -1;
}

void MixerAudioBackend::pauseEffect(unsigned id) {
  const int channel = channelOf(id);
  if (channel >= 0) mix().Pause(channel);
}

void MixerAudioBackend::resumeEffect(unsigned id) {
  const int channel = channelOf(id);
  if (channel >= 0) mix().Resume(channel);
}

void MixerAudioBackend::stopEffect(unsigned id) {
  const int channel = channelOf(id);
  if (channel >= 0) mix().HaltChannel(channel);
}

// Kept for effects started later, while each channel is rescaled by its own gain: volume 0.5 with
// gain 0.5 gives level 32.
void MixerAudioBackend::setEffectsVolume(float volume) {
  effectsVolume_ = volume;
  for (size_t c = 0; c < channels_.size(); ++c)
    mix().Volume(static_cast<int>(c), mixLevel(volume * channels_[c].gain));
}

EffectState MixerAudioBackend::effectState(unsigned id) const {
  const int channel = channelOf(id);
  if (channel < 0) return EffectState::None;
  return mix().Paused(channel) ? EffectState::Paused : EffectState::Playing;
}

float MixerAudioBackend::effectOutputVolume(unsigned id) const {
  const int channel = channelOf(id);
  if (channel < 0) return 0.f;
  // Passing -1 only reads the level; 32 comes back as 0.25. Panning is not included.
  return static_cast<float>(mix().Volume(channel, -1)) / MIX_MAX_VOLUME;
}

bool MixerAudioBackend::loadMusic(const std::string& path, std::string* error) {
  return loadOnce(music_, path, mix().LoadMUS, error);
}

bool MixerAudioBackend::playMusic(const std::string& path, bool loop) {
  const auto it = music_.find(path);
  if (it == music_.end()) return false;
  return mix().PlayMusic(it->second, loop ? -1 : 0) == 0;
}

void MixerAudioBackend::stopAllEffects() { mix().HaltChannel(-1); }
void MixerAudioBackend::stopMusic() { mix().HaltMusic(); }
void MixerAudioBackend::pauseMusic() { mix().PauseMusic(); }
void MixerAudioBackend::resumeMusic() { mix().ResumeMusic(); }

bool MixerAudioBackend::isMusicPlaying() const {
  // SDL_mixer counts a paused track as playing, so both are asked.
  return mix().PlayingMusic() && !mix().PausedMusic();
}

void MixerAudioBackend::setMusicVolume(float volume) { mix().VolumeMusic(mixLevel(volume)); }

}  // namespace engine
