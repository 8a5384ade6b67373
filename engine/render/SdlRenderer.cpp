#include "engine/render/SdlRenderer.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/io/SdlSubsystems.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

#if defined(__SANITIZE_ADDRESS__)
#define CANDY_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CANDY_LEAK_CHECKED 1
#endif
#endif

/// Under the leak checker, the libraries the video driver loaded (the GL
/// driver and its helpers) stay mapped to the end: unloaded, their own
/// start-up allocations show with unnamed frames that no suppression can
/// match; mapped, they name their library.
void keepGraphicsDriverLoaded() {
#ifdef CANDY_LEAK_CHECKED
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void*) {
        if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        }
        return 0;
      },
      nullptr);
#endif
}

struct DriverChoice {
  const char* video;     // null: SDL's default
  const char* renderer;  // null: SDL's default
  bool forced;           // override the environment
};

constexpr DriverChoice kTestDrivers[] = {{"dummy", "software", true}};
constexpr DriverChoice kHeadlessDrivers[] = {
    {"offscreen", "opengl", false}, {"offscreen", "software", false}, {"dummy", "software", true}};
constexpr DriverChoice kDesktopDrivers[] = {{nullptr, nullptr, false},
                                            {"offscreen", "opengl", true},
                                            {"offscreen", "software", true},
                                            {"dummy", "software", true}};

std::mutex gRegistryMutex;
std::set<uint64_t> gLiveIds;
uint64_t gNextId = 1;
SdlRenderer* gCurrent = nullptr;
std::function<SdlRenderer*()> gOpenOnDemand;  // the view's renderer not opened yet

int rendererIndex(const char* name) {
  if (!name) return -1;
  const int count = SDL_GetNumRenderDrivers();
  for (int i = 0; i < count; ++i) {
    SDL_RendererInfo info;
    if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == name) return i;
  }
  return -2;  // not built into this SDL
}

bool initVideo(const DriverChoice& choice) {
  // Hints outlive a renderer; the environment wins unless the choice is forced.
  if (!choice.video || (!choice.forced && std::getenv("SDL_VIDEODRIVER"))) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  } else {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, choice.video, SDL_HINT_OVERRIDE);
  }
  return SdlSubsystems::init(SDL_INIT_VIDEO) == 0;
}

SDL_Rect fitWindow(Size frame, bool desktop) {
  SDL_Rect size{0, 0, static_cast<int>(frame.width), static_cast<int>(frame.height)};
  SDL_Rect usable;
  if (!desktop || SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const float scale = std::min({1.f, usable.w / frame.width, (usable.h - 40.f) / frame.height});
  if (scale <= 0.f) return size;
  size.w = std::max(1, static_cast<int>(frame.width * scale));
  size.h = std::max(1, static_cast<int>(frame.height * scale));
  return size;
}

SDL_BlendMode sdlBlend(BlendMode mode) {
  switch (mode) {
    case BlendMode::Additive:
      return SDL_BLENDMODE_ADD;
    case BlendMode::None:
      return SDL_BLENDMODE_NONE;
    case BlendMode::Alpha:
      break;
  }
  return SDL_BLENDMODE_BLEND;
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  const int x0 = std::max(a.x, b.x);
  const int y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w);
  const int y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

Color4B PixelBuffer::at(int x, int yFromBottom) const {
  const int row = height - 1 - yFromBottom;
  if (x < 0 || x >= width || row < 0 || row >= height) return {0, 0, 0, 0};
  const uint8_t* p = &rgba[(static_cast<size_t>(row) * width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

std::unique_ptr<SdlRenderer> SdlRenderer::create(const RendererOptions& options) {
  const bool desktop = options.mode == RenderMode::Desktop;
  const DriverChoice* begin = kTestDrivers;
  const DriverChoice* end = std::end(kTestDrivers);
  if (options.mode == RenderMode::Headless) {
    begin = kHeadlessDrivers;
    end = std::end(kHeadlessDrivers);
  } else if (desktop) {
    begin = kDesktopDrivers;
    end = std::end(kDesktopDrivers);
  }
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  for (const DriverChoice* choice = begin; choice != end; ++choice) {
    if (!initVideo(*choice)) continue;
    const SDL_Rect size = fitWindow(options.frameSize, desktop && !choice->video);
    const Uint32 flags =
        (desktop && !choice->video) ? SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
    if (window) {
      const bool fromEnv = !choice->forced && std::getenv("SDL_RENDER_DRIVER");
      const int index = fromEnv ? -1 : rendererIndex(choice->renderer);
      SDL_Renderer* renderer = index >= -1 ? SDL_CreateRenderer(window, index, 0) : nullptr;
      if (renderer) {
        keepGraphicsDriverLoaded();
        return std::unique_ptr<SdlRenderer>(new SdlRenderer(
            window, nullptr, renderer, options.frameSize, SDL_GetCurrentVideoDriver()));
      }
      SDL_DestroyWindow(window);
    }
    SdlSubsystems::quit(SDL_INIT_VIDEO);
  }
  // No video driver at all: draw into a plain surface.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
      0, static_cast<int>(options.frameSize.width), static_cast<int>(options.frameSize.height), 32,
      SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    log("renderer: no SDL renderer available (%s); drawing is off", SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(
      new SdlRenderer(nullptr, surface, renderer, options.frameSize, "surface"));
}

SdlRenderer::SdlRenderer(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer,
                         Size frameSize, std::string video)
    : window_(window),
      surface_(surface),
      renderer_(renderer),
      frameSize_(frameSize),
      videoDriver_(std::move(video)) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0) {
    driverName_ = info.name;
    softwareQuirks_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }
  SDL_RenderSetLogicalSize(renderer_, static_cast<int>(frameSize.width),
                           static_cast<int>(frameSize.height));
  targets_.push_back({});
  {
    const std::lock_guard<std::mutex> lock(gRegistryMutex);
    id_ = gNextId++;
    gLiveIds.insert(id_);
  }
  gCurrent = this;
  log("renderer: video %s, renderer %s, frame %dx%d", videoDriver_.c_str(), driverName_.c_str(),
      static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
}

SdlRenderer::~SdlRenderer() {
  {
    const std::lock_guard<std::mutex> lock(gRegistryMutex);
    gLiveIds.erase(id_);
  }
  if (gCurrent == this) gCurrent = nullptr;
  SDL_DestroyRenderer(renderer_);  // frees every SDL texture made for it
  if (window_) {
    SDL_DestroyWindow(window_);
    SdlSubsystems::quit(SDL_INIT_VIDEO);
  }
  if (surface_) SDL_FreeSurface(surface_);
}

SdlRenderer* SdlRenderer::current() { return gCurrent; }

void SdlRenderer::setOpenOnDemand(std::function<SdlRenderer*()> open) {
  gOpenOnDemand = std::move(open);
}

SdlRenderer* SdlRenderer::currentOrOffscreen() {
  if (gCurrent) return gCurrent;
  if (gOpenOnDemand) {
    if (SdlRenderer* opened = gOpenOnDemand()) return opened;
  }
  static std::unique_ptr<SdlRenderer> offscreen;
  if (!offscreen) offscreen = create({RenderMode::Test, Size(64.f, 64.f), "offscreen"});
  return offscreen.get();
}

bool SdlRenderer::isAlive(uint64_t id) {
  const std::lock_guard<std::mutex> lock(gRegistryMutex);
  return gLiveIds.count(id) != 0;
}

void SdlRenderer::destroyTexture(SDL_Texture* handle, uint64_t ownerId) {
  if (!handle || !isAlive(ownerId)) return;
  if (gCurrent && gCurrent->id() == ownerId) gCurrent->flushIfUsing(handle);
  SDL_DestroyTexture(handle);
}

float SdlRenderer::targetHeight() const { return targetSize().height; }

Size SdlRenderer::targetSize() const {
  const Texture* target = targets_.back().texture;
  if (!target) return frameSize_;
  return {static_cast<float>(target->getPixelsWide()), static_cast<float>(target->getPixelsHigh())};
}

SDL_Texture* SdlRenderer::handleFor(Texture* texture) {
  return texture ? texture->handleFor(*this) : nullptr;
}

void SdlRenderer::drawTriangles(Texture* texture, const Vertex* vertices, int vertexCount,
                                const int* indices, int indexCount, BlendMode blend) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  const std::vector<SDL_Rect>& clips = targets_.back().clips;
  if (!clips.empty() && (clips.back().w <= 0 || clips.back().h <= 0)) return;
  SDL_Texture* handle = handleFor(texture);
  if (texture && !handle) return;  // a picture the renderer cannot hold is not drawn
  if (handle != pendingHandle_ || blend != pendingBlend_) {
    flush();
    pendingHandle_ = handle;
    pendingBlend_ = blend;
  }
  const int base = static_cast<int>(pendingVertices_.size());
  const size_t firstIndex = pendingIndices_.size();
  appendVertices(texture, vertices, vertexCount);
  if (softwareQuirks_) nudgeTransposedQuads(base);
  for (int i = 0; i < indexCount; ++i) {
    const int index = indices[i];
    if (index < 0 || index >= vertexCount) continue;  // a bad index never reaches SDL
    pendingIndices_.push_back(base + index);
  }
  if (softwareQuirks_ && handle) splitOverflowingTriangles(firstIndex);
}

void SdlRenderer::appendVertices(const Texture* texture, const Vertex* vertices, int vertexCount) {
  const float height = targetHeight();
  const bool onPage = texture && texture->isAtlased();
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    const Vec2 uv = onPage ? texture->pageUv(v.texCoord) : v.texCoord;
    pendingVertices_.push_back({{v.position.x, height - v.position.y},
                                {v.color.r, v.color.g, v.color.b, v.color.a},
                                {uv.x, uv.y}});
  }
}

// SDL's software renderer turns a textured quad whose corners line up with
// the axes into a rectangle copy, and gets it wrong when the picture is turned
// by a quarter (its copy can only flip). Moving one corner by a 64th of a pixel
// keeps such quads on the triangle path.
void SdlRenderer::nudgeTransposedQuads(int first) {
  constexpr float kNudge = 1.f / 64.f;
  for (size_t q = static_cast<size_t>(first); q + 3 < pendingVertices_.size(); q += 4) {
    SDL_Vertex* v = &pendingVertices_[q];
    const bool turned = v[0].position.x == v[1].position.x && v[1].position.y == v[2].position.y &&
                        v[2].position.x == v[3].position.x && v[3].position.y == v[0].position.y;
    if (turned) v[0].position.x += kNudge;
  }
}

namespace {

// SDL's software renderer (SDL_SW_BlitTriangle) multiplies the texel
// coordinates of a triangle's third corner by the triangle's area in its
// sub-pixel units (four times twice the area in pixels) in a 32-bit int. A
// large triangle of a large picture overflows it, and every pixel of the
// triangle is then read from far outside the picture: a 960x640 picture
// stretched over a 720x1280 frame drew a stray corner pixel or crashed.
constexpr double kMostTexelsTimesArea = 0.9 * 2147483648.0;

bool overflowsSoftwareBlit(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int wide,
                           int high) {
  const double twiceArea =
      std::fabs(static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
                static_cast<double>(c.position.x - a.position.x) * (b.position.y - a.position.y));
  const double texels = std::max(std::fabs(static_cast<double>(c.tex_coord.x)) * wide,
                                 std::fabs(static_cast<double>(c.tex_coord.y)) * high);
  return texels * 4.0 * twiceArea >= kMostTexelsTimesArea;
}

SDL_Vertex midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  const auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) / 2.f, (a.position.y + b.position.y) / 2.f},
          {mid(a.color.r, b.color.r), mid(a.color.g, b.color.g), mid(a.color.b, b.color.b),
           mid(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) / 2.f, (a.tex_coord.y + b.tex_coord.y) / 2.f}};
}

}  // namespace

// While a triangle of the draw from firstIndex on would overflow, every
// triangle of the draw is cut into four at the middles of its sides: all of
// them alike, so that neighbours still meet corner to corner and the pieces
// cover the very same pixels with the same texture coordinates.
void SdlRenderer::splitOverflowingTriangles(size_t firstIndex) {
  int wide = 0;
  int high = 0;
  if (SDL_QueryTexture(pendingHandle_, nullptr, nullptr, &wide, &high) != 0) return;
  const auto anyOverflows = [&] {
    for (size_t t = firstIndex; t + 2 < pendingIndices_.size(); t += 3) {
      const int* tri = &pendingIndices_[t];
      if (overflowsSoftwareBlit(pendingVertices_[static_cast<size_t>(tri[0])],
                                pendingVertices_[static_cast<size_t>(tri[1])],
                                pendingVertices_[static_cast<size_t>(tri[2])], wide, high)) {
        return true;
      }
    }
    return false;
  };
  constexpr int kMostRounds = 8;  // 4^8 pieces a triangle: far past any real picture
  for (int round = 0; round < kMostRounds && anyOverflows(); ++round) {
    std::vector<int> pieces;
    pieces.reserve((pendingIndices_.size() - firstIndex) * 4);
    for (size_t t = firstIndex; t + 2 < pendingIndices_.size(); t += 3) {
      const int a = pendingIndices_[t];
      const int b = pendingIndices_[t + 1];
      const int c = pendingIndices_[t + 2];
      const auto middleOf = [this](int from, int to) {
        pendingVertices_.push_back(midpoint(pendingVertices_[static_cast<size_t>(from)],
                                            pendingVertices_[static_cast<size_t>(to)]));
        return static_cast<int>(pendingVertices_.size() - 1);
      };
      const int ab = middleOf(a, b);
      const int bc = middleOf(b, c);
      const int ca = middleOf(c, a);
      pieces.insert(pieces.end(), {a, ab, ca, ab, b, bc, ca, bc, c, ab, bc, ca});
    }
    pendingIndices_.resize(firstIndex);
    pendingIndices_.insert(pendingIndices_.end(), pieces.begin(), pieces.end());
  }
}

void SdlRenderer::flush() {
  if (pendingIndices_.empty()) {
    pendingVertices_.clear();
    return;
  }
  const SDL_BlendMode mode = sdlBlend(pendingBlend_);
  if (pendingHandle_) {
    SDL_SetTextureBlendMode(pendingHandle_, mode);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, mode);
  }
  SDL_RenderGeometry(renderer_, pendingHandle_, pendingVertices_.data(),
                     static_cast<int>(pendingVertices_.size()), pendingIndices_.data(),
                     static_cast<int>(pendingIndices_.size()));
  ++geometryCalls_;
  pendingVertices_.clear();
  pendingIndices_.clear();
}

void SdlRenderer::flushIfUsing(SDL_Texture* handle) {
  if (handle && handle == pendingHandle_) {
    flush();
    pendingHandle_ = nullptr;
  }
}

void SdlRenderer::pushClip(const Rect& worldRect) {
  flush();
  const float height = targetHeight();
  const int x0 = static_cast<int>(std::lround(worldRect.getMinX()));
  const int x1 = static_cast<int>(std::lround(worldRect.getMaxX()));
  const int y0 = static_cast<int>(std::lround(height - worldRect.getMaxY()));
  const int y1 = static_cast<int>(std::lround(height - worldRect.getMinY()));
  SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  std::vector<SDL_Rect>& clips = targets_.back().clips;
  if (!clips.empty()) rect = intersect(rect, clips.back());
  clips.push_back(rect);
  applyClip();
}

void SdlRenderer::popClip() {
  flush();
  std::vector<SDL_Rect>& clips = targets_.back().clips;
  if (!clips.empty()) clips.pop_back();
  applyClip();
}

void SdlRenderer::applyClip() {
  const std::vector<SDL_Rect>& clips = targets_.back().clips;
  if (clips.empty() || clips.back().w <= 0 || clips.back().h <= 0) {
    SDL_RenderSetClipRect(renderer_, nullptr);  // empty clips skip drawing instead
  } else {
    SDL_RenderSetClipRect(renderer_, &clips.back());
  }
}

void SdlRenderer::clear(Color4B color) {
  flush();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
  SDL_RenderClear(renderer_);
  applyClip();
}

void SdlRenderer::present() {
  flush();
  SDL_RenderPresent(renderer_);
  // A GL driver queues presented frames without bound when nothing waits for
  // it (memory grows by a frame's commands each time); reading one pixel back
  // now and then makes it finish what it holds.
  if (!softwareQuirks_ && ++presentsSinceSync_ >= kPresentsPerSync) {
    presentsSinceSync_ = 0;
    uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
  }
}

bool SdlRenderer::pushTarget(Texture* target) {
  if (!target || !target->isRenderTarget()) return false;
  flush();
  SDL_Texture* handle = handleFor(target);
  if (!handle || SDL_SetRenderTarget(renderer_, handle) != 0) {
    log("renderer: cannot draw into a texture: %s", SDL_GetError());
    applyClip();
    return false;
  }
  targets_.push_back({target, {}});
  applyClip();
  return true;
}

void SdlRenderer::popTarget() {
  if (targets_.size() <= 1) return;
  flush();
  targets_.pop_back();
  Texture* previous = targets_.back().texture;
  SDL_SetRenderTarget(renderer_, previous ? handleFor(previous) : nullptr);
  applyClip();
}

PixelBuffer SdlRenderer::readPixels() {
  flush();
  PixelBuffer buffer;
  // The area read is always given, sized as the buffer: SDL's own viewport
  // rounding may come out a row larger than ours, and it would write it.
  SDL_Rect area{0, 0, 0, 0};
  const Texture* target = targets_.back().texture;
  if (target) {
    area.w = target->getPixelsWide();
    area.h = target->getPixelsHigh();
  } else {
    // The frame area of a scaled window, in output pixels.
    SDL_Rect viewport;
    float scaleX = 1.f;
    float scaleY = 1.f;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
    area.x = static_cast<int>(std::floor(viewport.x * scaleX));
    area.y = static_cast<int>(std::floor(viewport.y * scaleY));
    area.w = static_cast<int>(std::floor(viewport.w * scaleX));
    area.h = static_cast<int>(std::floor(viewport.h * scaleY));
  }
  if (area.w <= 0 || area.h <= 0) return {};
  buffer.width = area.w;
  buffer.height = area.h;
  buffer.rgba.assign(static_cast<size_t>(buffer.width) * buffer.height * 4, 0);
  if (SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_RGBA32, buffer.rgba.data(),
                           buffer.width * 4) != 0) {
    log("renderer: reading pixels failed: %s", SDL_GetError());
  }
  return buffer;
}

}  // namespace engine
