// One 640x960 frame of 300 textured, rotated, tinted sprites, 20 labels and
// 2 clip nodes drawn through the engine, against the same quads sent to SDL
// directly (one SDL_RenderGeometry call per texture and clip run), with the
// software renderer and with GL on the offscreen driver. Prints engine/raw.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Interleaved.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/ClippingRectangleNode.h"
#include "engine/render/Label.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

using engine::RenderMode;

constexpr int kSprites = 300;
// Two clip nodes take 20 sprites each out of the 300, which leaves 260 directly under the root.
// Both the scene and the raw index ranges are computed from these constants.
constexpr int kClippedPerNode = 20;
constexpr int kLabels = 20;
constexpr engine::Size kFrame{640.f, 960.f};

/// The scene, built once; textures follow whichever renderer is current.
struct DrawScene {
  // Keeps the whole tree alive; the plain pointers below are valid only while their nodes stay in
  // it.
  engine::RefPtr<engine::Node> root;
  engine::RefPtr<engine::Texture> picture;
  std::vector<engine::Label*> labels;
  std::vector<engine::ClippingRectangleNode*> clips;
  // The order is the 260 free sprites, then those of the first clip node, then those of the
  // second. rawFrameBench cuts its index ranges by this order.
  std::vector<engine::Sprite*> sprites;  // drawing order
};

DrawScene& scene() {
  static DrawScene s = [] {
    DrawScene built;
    std::vector<uint8_t> pixels(32 * 32 * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
      const size_t p = i / 4;
      pixels[i] = static_cast<uint8_t>(p * 7);
      pixels[i + 1] = static_cast<uint8_t>(p * 3);
      pixels[i + 2] = 200;
      // The first two columns and rows are transparent, the rest opaque: p = 33 is column 1, row 1
      // and gets 0; p = 66 is column 2, row 2 and gets 255.
      pixels[i + 3] = (p % 32 < 2 || p / 32 < 2) ? 0 : 255;
    }
    built.picture = engine::Texture::createWithPixels(pixels.data(), 32, 32);
    built.root = engine::Node::create();
    const auto addSprite = [&](engine::Node* parent, int i) {
      engine::Sprite* sprite = engine::Sprite::createWithTexture(built.picture.get());
      // Scatters sprites by arithmetic instead of random numbers, so each run draws the same
      // frame: i = 20 gives 740 % 620 + 10 = 130 and 1060 % 940 + 10 = 130.
      sprite->setPosition(static_cast<float>((i * 37) % 620 + 10),
                          static_cast<float>((i * 53) % 940 + 10));
      sprite->setRotation(static_cast<float>(i * 13 % 360));
      sprite->setScale(1.f + static_cast<float>(i % 3) * 0.5f);
      sprite->setColor(
          engine::Color3B(static_cast<uint8_t>(255 - i % 100), 200, static_cast<uint8_t>(i % 255)));
      parent->addChild(sprite);
      built.sprites.push_back(sprite);
    };
    const int free = kSprites - 2 * kClippedPerNode;
    for (int i = 0; i < free; ++i) addSprite(built.root.get(), i);
    for (int c = 0; c < 2; ++c) {
      auto* clip = engine::ClippingRectangleNode::create(engine::Rect(0, 0, 300, 200));
      clip->setPosition(40.f + c * 300.f, 300.f);
      built.root->addChild(clip);
      built.clips.push_back(clip);
      // Numbering goes on from the free sprites: the first clip node gets 260 to 279, the second
      // 280 to 299.
      for (int i = 0; i < kClippedPerNode; ++i) addSprite(clip, free + c * kClippedPerNode + i);
    }
    for (int i = 0; i < kLabels; ++i) {
      engine::Label* label =
          engine::Label::createWithSystemFont("Score " + std::to_string(i * 1234), "Arial", 24);
      label->setPosition(320.f, 30.f + i * 45.f);
      built.root->addChild(label);
      built.labels.push_back(label);
    }
    // Comes last, when the root is held by a RefPtr and every other node has been added to a
    // parent.
    engine::AutoreleasePool::drain();
    return built;
  }();
  return s;
}

/// One renderer at a time: SDL runs one video driver per process.
std::unique_ptr<engine::SdlRenderer>& rendererFor(RenderMode mode) {
  static std::unique_ptr<engine::SdlRenderer> renderer;
  static RenderMode current = RenderMode::Desktop;
  if (!renderer || current != mode) {
    // Destroys the old renderer first; assigning the new one directly would create it while the
    // old one still existed.
    renderer.reset();
    renderer = engine::SdlRenderer::create({mode, kFrame, "bench"});
    current = mode;
  }
  return renderer;
}

/// Waits until the frame is really drawn (GL works asynchronously).
void finish(SDL_Renderer* renderer) {
  uint32_t pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  // Reading back a pixel forces the pending drawing to complete. One RGBA32 pixel is enough, hence
  // the pitch of 4 bytes.
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

/// The raw frame's geometry: the world quads of the scene, computed once.
struct RawFrame {
  std::vector<SDL_Vertex> spriteVertices;
  std::vector<int> spriteIndices;
  std::vector<std::vector<SDL_Vertex>> labelVertices;
  std::vector<SDL_Rect> clipRects;
};

// Appends the four transformed corners of a node. World y grows upwards and SDL's downwards, so y
// is flipped: 30 becomes 930 in a frame 960 high. For the same reason the bottom corners, which
// come first, take texture v = 1.
void appendQuad(const engine::AffineTransform& t, engine::Size size, SDL_Color color,
                std::vector<SDL_Vertex>* vertices, std::vector<int>* indices) {
  const int base = static_cast<int>(vertices->size());
  const engine::Vec2 corners[4] = {
      {0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  const SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int i = 0; i < 4; ++i) {
    const engine::Vec2 p = t.apply(corners[i]);
    vertices->push_back({{p.x, kFrame.height - p.y}, color, uv[i]});
  }
  // Indices count from the start of the shared vertex array, so the second quad has base 4 and
  // adds 4, 5, 6, 4, 6, 7. Labels pass null, as each has its own four vertices and is drawn with
  // kQuad.
  if (indices)
    for (int i : {0, 1, 2, 0, 2, 3}) indices->push_back(base + i);
}

const RawFrame& rawFrame() {
  static const RawFrame frame = [] {
    RawFrame raw;
    for (engine::Sprite* s : scene().sprites) {
      // The tint goes into the vertex colour, so sprites of different colours still fit in one
      // draw call.
      const engine::Color3B c = s->getDisplayedColor();
      appendQuad(s->getNodeToWorldTransform(), s->getContentSize(), {c.r, c.g, c.b, 255},
                 &raw.spriteVertices, &raw.spriteIndices);
    }
    for (engine::Label* l : scene().labels) {
      raw.labelVertices.emplace_back();
      appendQuad(l->getNodeToWorldTransform(), l->getContentSize(), {255, 255, 255, 255},
                 &raw.labelVertices.back(), nullptr);
    }
    for (engine::ClippingRectangleNode* clip : scene().clips) {
      // The position serves as a world position because clip nodes sit directly under the root,
      // which is never moved. SDL wants the top edge: 960 - 300 - 200 = 460. The 300 x 200 size
      // must match the rectangle given to the clip nodes in scene().
      const engine::Vec2 o = clip->getPosition();
      raw.clipRects.push_back(
          {static_cast<int>(o.x), static_cast<int>(kFrame.height - o.y - 200), 300, 200});
    }
    return raw;
  }();
  return frame;
}

/// The renderer for the mode, labelled on the result; null (and skipped) when none.
engine::SdlRenderer* prepare(benchmark::State& state, RenderMode mode) {
  engine::SdlRenderer* renderer = rendererFor(mode).get();
  if (!renderer) {
    state.SkipWithError("no renderer");
    return nullptr;
  }
  state.SetLabel(renderer->videoDriverName() + "/" + renderer->driverName());
  return renderer;
}

void engineFrame(benchmark::State& state, RenderMode mode) {
  DrawScene& s = scene();
  engine::SdlRenderer* renderer = prepare(state, mode);
  if (!renderer) return;
  for (auto _ : state) {
    renderer->clear({0, 0, 0, 255});
    s.root->visit(*renderer, engine::AffineTransform::identity());
    renderer->flush();
    // Inside the timed loop, so the time covers the finished drawing and not just its submission;
    // the raw loop does the same.
    finish(renderer->sdlRenderer());
  }
}

void rawFrameBench(benchmark::State& state, RenderMode mode) {
  DrawScene& s = scene();
  engine::SdlRenderer* renderer = prepare(state, mode);
  if (!renderer) return;
  SDL_Renderer* sdl = renderer->sdlRenderer();
  const RawFrame& raw = rawFrame();
  // Handles are fetched on each run because an SDL texture belongs to one renderer, and
  // rendererFor may have replaced it. Doing so before the loop keeps the lookup out of the raw
  // time.
  SDL_Texture* picture = s.picture->handleFor(*renderer);
  std::vector<SDL_Texture*> labelTextures;
  for (engine::Label* l : s.labels) labelTextures.push_back(l->getTexture()->handleFor(*renderer));
  // Counts indices, six per sprite: 260 * 6 = 1560 free and 20 * 6 = 120 per clip node, so the
  // second clip run starts at 1560 + 120 = 1680.
  const int free = (kSprites - 2 * kClippedPerNode) * 6;
  const int clipped = kClippedPerNode * 6;
  static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    const int vertexCount = static_cast<int>(raw.spriteVertices.size());
    SDL_RenderGeometry(sdl, picture, raw.spriteVertices.data(), vertexCount,
                       raw.spriteIndices.data(), free);
    for (int c = 0; c < 2; ++c) {
      SDL_RenderSetClipRect(sdl, &raw.clipRects[static_cast<size_t>(c)]);
      SDL_RenderGeometry(sdl, picture, raw.spriteVertices.data(), vertexCount,
                         raw.spriteIndices.data() + free + c * clipped, clipped);
    }
    // Without this the labels would be cut to the second clip rectangle.
    SDL_RenderSetClipRect(sdl, nullptr);
    for (size_t i = 0; i < labelTextures.size(); ++i) {
      SDL_SetTextureBlendMode(labelTextures[i], SDL_BLENDMODE_BLEND);
      SDL_RenderGeometry(sdl, labelTextures[i], raw.labelVertices[i].data(), 4, kQuad, 6);
    }
    finish(sdl);
  }
}

}  // namespace

// An odd number makes the median one measured ratio, not the mean of two.
constexpr int kRounds = 5;

int main(int argc, char** argv) {
  engine::Log::setQuiet(true);
  // Each mode's rounds are registered together, so in registration order the renderer changes only
  // between modes, while engine and raw frames alternate on the same one.
  for (const auto& [mode, name] :
       {std::pair{RenderMode::Test, "software"}, std::pair{RenderMode::Headless, "gl"}}) {
    interleaved::registerRounds({{std::string("BM_EngineFrame/") + name,
                                  [mode](benchmark::State& s) { engineFrame(s, mode); }},
                                 {std::string("BM_RawFrame/") + name,
                                  [mode](benchmark::State& s) { rawFrameBench(s, mode); }}},
                                kRounds);
  }
  benchmark::Initialize(&argc, argv);
  interleaved::Reporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* mode : {"software", "gl"}) {
    const double ratio = reporter.medianRatio(std::string("BM_EngineFrame/") + mode,
                                              std::string("BM_RawFrame/") + mode);
    // A mode without a renderer has all its runs skipped with an error, so the reporter holds no
    // times for it and returns -1; no line is printed.
    if (ratio > 0) {
      std::printf("engine/raw (%s): %.3f, median of %zu interleaved rounds (target <= 1.25)\n",
                  mode, ratio, reporter.roundsOf(std::string("BM_RawFrame/") + mode));
    }
  }
  // Leaves no renderer to the static destructors: a GL one goes when rendererFor switches mode,
  // and the software one it returns is destroyed here.
  rendererFor(RenderMode::Test).reset();
  return 0;
}
