#pragma once
// Shared helpers for the engine core tests: a director reset around every
// test, a renderer that records what is drawn, and nodes that write what
// happens to them into one shared journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Log.h"
#include "engine/core/Renderer.h"
#include "engine/core/Scene.h"

namespace coretest {

constexpr float kDt = 0.25f;  // exact in binary: timings in the tests add up exactly

/// What happened, in order, across every probe of a test.
inline std::vector<std::string>& journal() {
  static std::vector<std::string> lines;
  return lines;
}

inline void note(const std::string& line) { journal().push_back(line); }

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::setQuiet(true);
    engine::Director::getInstance()->reset();
    journal().clear();
  }
  void TearDown() override {
    engine::Director::getInstance()->reset();
    journal().clear();
  }
  static engine::Director* director() { return engine::Director::getInstance(); }
  static void frames(int n, float dt = kDt) {
    for (int i = 0; i < n; ++i) director()->mainLoop(dt);
  }
};

/// Records every drawTriangles call: the first vertex's colour and position.
class RecordingRenderer : public engine::Renderer {
 public:
  struct Call {
    engine::Color4B color;
    engine::Vec2 origin;
  };

  void drawTriangles(engine::Texture*, const engine::Vertex* vertices, int vertexCount, const int*,
                     int, engine::BlendMode) override {
    if (vertexCount > 0) calls.push_back({vertices[0].color, vertices[0].position});
  }
  void pushClip(const engine::Rect&) override {}
  void popClip() override {}
  engine::Size targetSize() const override { return {640.f, 960.f}; }

  std::vector<Call> calls;
};

/// A node that notes its life events under its name and draws a unit quad in
/// its displayed colour and opacity.
class Probe : public engine::Node {
 public:
  static Probe* create(const std::string& name) {
    auto* p = new Probe();
    p->setName(name);
    p->init();
    return engine::autoreleased(p);
  }
  void onEnter() override {
    note(getName() + ".onEnter");
    Node::onEnter();
  }
  void onExit() override {
    note(getName() + ".onExit");
    Node::onExit();
  }
  void update(float) override { note(getName() + ".update"); }
  void draw(engine::Renderer& r, const engine::AffineTransform& toWorld) override {
    note(getName() + ".draw");
    const engine::Color4B c(getDisplayedColor(), getDisplayedOpacity());
    const engine::Vertex v[3] = {{toWorld.apply({0.f, 0.f}), c, {}},
                                 {toWorld.apply({1.f, 0.f}), c, {}},
                                 {toWorld.apply({0.f, 1.f}), c, {}}};
    const int idx[3] = {0, 1, 2};
    r.drawTriangles(nullptr, v, 3, idx, 3, engine::BlendMode::Alpha);
  }

 protected:
  ~Probe() override { note(getName() + ".destroyed"); }
};

/// A scene that notes its life events.
class ProbeScene : public engine::Scene {
 public:
  static ProbeScene* create(const std::string& name) {
    auto* s = new ProbeScene();
    s->setName(name);
    return engine::autoreleasedIf(s, s->init());
  }
  void onEnter() override {
    note(getName() + ".onEnter");
    Scene::onEnter();
  }
  void onExit() override {
    note(getName() + ".onExit");
    Scene::onExit();
  }
  void update(float) override { note(getName() + ".update"); }

 protected:
  ~ProbeScene() override { note(getName() + ".destroyed"); }
};

/// Journal lines that start with prefix, in order.
inline std::vector<std::string> linesStartingWith(const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : journal()) {
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  }
  return out;
}

}  // namespace coretest
