#include "engine/render/PictureDecoder.h"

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

}  // namespace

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
