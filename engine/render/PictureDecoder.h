#pragma once
// Decodes picture files on a few worker threads, so that a scene's pictures
// decode side by side while the scene is still being built. A picture's size
// is read from its header at once; its pixels are waited for only where they
// are first needed (the first draw, a read of its pixels).

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class PictureDecoder {
 public:
  struct Pixels {
    std::vector<uint8_t> rgba;  // width × height × 4, top row first; empty when undecodable
    int width = 0;
    int height = 0;
  };

  static PictureDecoder& shared();

  /// Queues encoded bytes for decoding; the result is ready once a worker is done.
  std::future<Pixels> decodeLater(std::vector<uint8_t> encoded);

  PictureDecoder(const PictureDecoder&) = delete;
  PictureDecoder& operator=(const PictureDecoder&) = delete;
  /// Decodes what is still queued, then stops the workers.
  ~PictureDecoder();

 private:
  PictureDecoder();
  void work();

  std::mutex mutex_;
  std::condition_variable wanted_;
  std::deque<std::packaged_task<Pixels()>> queue_;
  std::vector<std::thread> workers_;
  bool stopping_ = false;
};

}  // namespace engine
