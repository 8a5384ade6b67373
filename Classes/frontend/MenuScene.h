#pragma once
// The main menu: a large start button with three smaller buttons orbiting it
// (community, leaderboard, About), and a more-games button in some package
// flavours. Touches become action codes in the layer's gamekey pair; the next
// frame carries them out. Start leads to the hub, About to the About screen,
// both after a fade to black; the community button first shows a loading
// overlay during the menu's first five seconds. Leaving the menu saves.

#include "engine/core/Layer.h"
#include "frontend/FrontTouchRow.h"

namespace engine {
class Event;
class Label;
class LayerColor;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class MenuScene : public engine::Layer {
 public:
  // Action codes.
  static constexpr int kStart = 100;
  static constexpr int kCommunity = 200;
  static constexpr int kRank = 300;
  static constexpr int kAbout = 400;
  static constexpr int kMoreGames = 3000;
  static constexpr int kCloseOverlay = 10000;
  static constexpr int kLocked = -100;

  /// Seconds after set-up during which the community button shows the overlay.
  static constexpr float kOverlaySeconds = 5;
  /// Orbit of the three small buttons (design units) and its start angles.
  static constexpr float kOrbitSeconds = 2;
  static constexpr float kOrbitSpeed = 0.2f;
  static constexpr float kOrbitRadius = 210;
  static constexpr float kOrbitCentreX = 320;
  static constexpr float kOrbitCentreY = 350;

  static MenuScene* create();
  /// A new scene holding a new menu layer.
  static engine::Scene* MenuSceneCreate();

  bool init() override;
  void update(float dt) override;

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  /// Shows the loading overlay over the menu.
  void secInt();

  /// The live rows of the touch-down table, in the order they are tested.
  FrontTouchTable touchRows() const;

  // What the runner's dump and the tests read.
  const int* keys() const { return gamekey; }
  float getMenuTime() const { return menuTime; }
  int getOverlayState() const { return overlayState; }
  engine::Sprite* getStartButton() const { return startButton; }
  engine::Sprite* getCommunityButton() const { return communityButton; }
  engine::Sprite* getRankButton() const { return rankButton; }
  engine::Sprite* getAboutButton() const { return aboutButton; }
  engine::Sprite* getMoreGamesButton() const { return moreGamesButton; }
  engine::Sprite* getOverlaySpinner() const { return overlaySpinner; }

 protected:
  MenuScene() = default;
  ~MenuScene() override;

 private:
  void buildNodes();
  engine::Sprite* addOrbitingButton(const char* picture, float startDegrees, float designX,
                                    float designY);
  void runCode(float dt);
  void leaveAfterFade(float dt, engine::Sprite* pressed, engine::Scene* (*makeNext)());
  void communityPressed();
  void closeOverlay();
  void removeOverlay();

  engine::Label* loadingLabel = nullptr;
  float menuTime = 0.f;
  int overlayState = -1;
  engine::LayerColor* overlayLayer = nullptr;
  engine::Sprite* overlaySpinner = nullptr;
  int gamekey[2] = {-1, -1};
  float startJellyTime = 0.f;
  engine::Sprite* startButton = nullptr;
  engine::Sprite* communityButton = nullptr;
  engine::Sprite* rankButton = nullptr;
  engine::Sprite* aboutButton = nullptr;
  engine::Sprite* moreGamesButton = nullptr;

  float backTime = 0.f;  // since start or About began the fade to black
  bool fadingIn = true;  // the fade-in from black is still running
};
