#pragma once
// What the hub's currency views do with the game-state services: the top
// bar's life timer, the lives view's video and share offers, the shop's free
// diamonds, the offer carousel's ad card and the level-start dialog's start
// button. The views themselves call these from their frame handlers.

namespace engine {
class Node;
}

class ShopServices {
 public:
  static constexpr int kAdCardOfferWall = 100;
  static constexpr int kAdCardVideo = 200;

  /// The top bar's frame: the life timer runs while lives are below the maximum.
  static void runTopBarLifeTimer(float dt);

  /// Whether the lives view shows its video button.
  static bool livesVideoOffered();
  /// The lives view's video: the finished video grants one life.
  static void startLifeVideo(engine::Node* scene);
  /// The shop's free diamonds (and the carousel's video card): the finished
  /// video grants diamonds.
  static void startDiamondVideo(engine::Node* scene);
  /// Whether the lives view has a share button (Chinese-language devices only).
  static bool livesShareOffered();
  /// The lives view's share, started only once the daily wait is over; false
  /// when nothing was started.
  static bool startLifeShare(engine::Node* scene);

  /// The offer carousel's ad card: kAdCardOfferWall, kAdCardVideo or -1.
  static int chooseAdCard();
  /// A tap on the ad card of that kind.
  static void tapAdCard(int adCard, engine::Node* scene);

  /// The level-start dialog's start button: takes a life, marks the dialog's
  /// tutorial step, saves and hands the chosen boosters ([0..5] tools, [6]
  /// three bombs) to the next level. False without a life to take.
  static bool startLevel(const int boosters[7]);
};
