#include "engine/render/PictureDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "engine/render/Image.h"

namespace engine {

namespace {

// A scene asks for a few dozen pictures at most; more workers than this only
// fight the main thread for the cores.
constexpr unsigned kMostWorkers = 3;

unsigned workerCount() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMostWorkers);
}

// SDL finds out lazily, on first use and without a lock, which CPU features
// it has and which blitters to take, and while it fills those in they read
// as "none": a picture decoding on a worker at that moment would make the
// main thread draw with the plain routines, whose rounding differs in the
// last bit. So all of it is settled here, before any worker exists.
void settleSdlFirstUse() {
  (void)SDL_HasSSE2();
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  SDL_Surface* one = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 24, SDL_PIXELFORMAT_RGB24);
  if (one == nullptr) return;
  SDL_FreeSurface(SDL_ConvertSurfaceFormat(one, SDL_PIXELFORMAT_RGBA32, 0));
  SDL_FreeSurface(one);
}

}  // namespace

PictureDecoder::PictureDecoder() { settleSdlFirstUse(); }

PictureDecoder& PictureDecoder::shared() {
  static PictureDecoder decoder;
  return decoder;
}

PictureDecoder::~PictureDecoder() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wanted_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

std::future<PictureDecoder::Pixels> PictureDecoder::decodeLater(std::vector<uint8_t> encoded) {
  std::packaged_task<Pixels()> task([bytes = std::move(encoded)] {
    Pixels out;
    if (!Image::decode(bytes.data(), bytes.size(), &out.rgba, &out.width, &out.height)) {
      out = Pixels{};
    }
    return out;
  });
  std::future<Pixels> result = task.get_future();
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(task));
    if (workers_.size() < workerCount()) workers_.emplace_back([this] { work(); });
  }
  wanted_.notify_one();
  return result;
}

void PictureDecoder::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wanted_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, nothing left
    std::packaged_task<Pixels()> task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace engine
