#pragma once
// The opening story: six full-screen picture panels, each with a few layer
// pictures animated by formulas of the time spent in the panel, under a black
// cover that fades out over a panel's first 2 s and back in over its last 2 s.
// A tap moves on to the next panel (at most once every 0.6 s); once the story
// has been seen a skip button stands in the top-right corner. The story ends
// after the sixth panel, on a tap in it or on the skip button: it hands over
// to the main menu, marks itself seen, saves and registers the KTPlay rewards
// listener, exactly once.

#include <array>

#include "engine/core/Layer.h"
#include "frontend/FrontTouchRow.h"

namespace engine {
class Event;
class LayerColor;
class ParticleSystem;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class OpenFlashScene : public engine::Layer {
 public:
  static constexpr int kPanelCount = 6;
  static constexpr int kMaxLayers = 8;
  static constexpr int kSkipCode = 10;
  /// Layer pictures per panel and seconds per panel.
  static constexpr std::array<int, kPanelCount> kLayerCount = {2, 5, 5, 7, 8, 2};
  static constexpr std::array<float, kPanelCount> kPanelSeconds = {15, 18, 20, 20, 12, 12};
  /// Frame time that must pass between two taps that advance.
  static constexpr float kTapInterval = 0.6f;

  /// A new scene holding a new story layer.
  static engine::Scene* myCreate();
  static OpenFlashScene* create();

  bool init() override;
  void update(float dt) override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  /// Builds the panels, the cover and the back picture, then starts panel 0.
  void addAction();
  /// The next panel, or after the sixth the hand-over to the menu.
  void setNextAction();
  /// One frame of the current panel.
  void actionRun(float dt);

  bool getIsSceenAction() const { return isSceenAction == 0; }
  void setIsSceenAction() { isSceenAction = 1; }

  /// The live rows of the touch-down table, in the order they are tested.
  FrontTouchTable touchRows() const;

  // What the runner's dump and the tests read.
  int panelIndex() const { return actionIndex_; }
  float panelTime() const { return actionTime_; }
  float timeSinceTap() const { return touchTime_; }
  const int* keys() const { return gamekey; }
  bool hasEnded() const { return ended_; }
  engine::Sprite* getSkipButton() const { return skipButton; }
  engine::Sprite* panel(int i) const { return panels_[static_cast<std::size_t>(i)]; }
  /// Layer j (1..kLayerCount[i]) of panel i.
  engine::Sprite* panelLayer(int i, int j) const;
  engine::LayerColor* cover() const { return cover_; }
  engine::LayerColor* veil() const { return veil_; }

 protected:
  OpenFlashScene() = default;
  ~OpenFlashScene() override = default;

 private:
  using PanelLayers = std::array<engine::Sprite*, kMaxLayers>;

  void buildPanel(int i);
  void leaveForMenu();
  void showOnlyPanel(int i);
  void layOutCover(float t, float panelSeconds);

  engine::Sprite* skipButton = nullptr;
  int gamekey[2] = {-1, -1};
  int isSceenAction = 0;

  // The nodes belong to the scene graph; these only point at them.
  std::array<engine::Sprite*, kPanelCount> panels_{};
  std::array<PanelLayers, kPanelCount> layers_{};
  engine::ParticleSystem* rain_ = nullptr;
  engine::LayerColor* veil_ = nullptr;
  engine::LayerColor* cover_ = nullptr;
  engine::Sprite* back_ = nullptr;

  float actionTime_ = 0.f;
  int actionIndex_ = -1;
  float touchTime_ = 0.f;
  bool ended_ = false;
};
