#pragma once
// The About screen, reached from the main menu and left by its back button
// for a new menu. With the Chinese language five balloons rise and four items
// bob under falling snow; otherwise the snow falls behind two logos. Package
// flavour 2 adds an information panel on top.

#include <array>

#include "engine/core/Layer.h"
#include "engine/core/Types.h"
#include "frontend/FrontTouchRow.h"

namespace engine {
class Event;
class ParticleSystem;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

class GameAbout : public engine::Layer {
 public:
  static constexpr int kBackCode = 100;
  static constexpr int kItemCount = 4;
  static constexpr int kBalloonCount = 5;
  /// A balloon that reaches this design height starts again from below.
  static constexpr float kBalloonTop = 1060;
  /// The longest frame the balloons and items move by.
  static constexpr float kLongestStep = 0.1f;
  /// Design positions the items hang from.
  static const std::array<engine::Vec2, kItemCount> kItemPos;

  static GameAbout* create();
  /// A new scene holding a new About layer.
  static engine::Scene* myCreate();

  bool init() override;
  void update(float dt) override;
  /// Builds the pictures, balloons, items, snow, logos and the back button.
  void initData();

  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);

  /// The live rows of the touch-down table.
  FrontTouchTable touchRows() const;

  // What the runner's dump and the tests read.
  const int* keys() const { return gamekey; }
  float getLeaveTime() const { return aboutLeaveTime; }
  engine::Sprite* getBackButton() const { return aboutBackButton; }
  engine::Sprite* getBalloon(int i) const { return balloons[static_cast<std::size_t>(i)]; }
  int getBalloonSpeed(int i) const { return balloonSpeeds[static_cast<std::size_t>(i)]; }
  engine::Sprite* getItem(int j) const { return aboutItems[static_cast<std::size_t>(j)]; }
  float getItemPeriod(int j) const { return itemPeriods[static_cast<std::size_t>(j)]; }
  engine::ParticleSystem* getSnow() const { return aboutSnow; }

 protected:
  GameAbout() = default;
  ~GameAbout() override = default;

 private:
  void addSnowAndTeamLogo();
  void addBalloonsAndItems();
  void addInformationPanel();
  void bobItems(float t);
  void raiseBalloons(float t);

  float aboutLeaveTime = 0.f;
  int gamekey[2] = {-1, -1};
  engine::Sprite* aboutBackground = nullptr;
  engine::Sprite* aboutBackButton = nullptr;
  std::array<engine::Sprite*, kItemCount> aboutItems{};
  std::array<engine::Sprite*, kBalloonCount> balloons{};
  std::array<int, kBalloonCount> balloonSpeeds{};
  engine::ParticleSystem* aboutSnow = nullptr;
  std::array<float, kItemCount> itemPeriods{};
  std::array<float, kItemCount> itemPhases{};
  bool fadingIn = true;  // the fade-in from black is still running
};
