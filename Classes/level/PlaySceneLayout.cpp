// The hand-placed layout of a chapter level: pinned star candies, barriers,
// rotating barriers, moving pieces and the elevator with its rider, built
// from the layout records of the level's candydata file.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Actions.h"
#include "engine/render/Sprite.h"
#include "level/LevelRules.h"
#include "play/PlayScene.h"

namespace {

// Reads flat lists of text fields and turns them into pieces on the board. From field 14 on, every
// three fields form a record of code, x and y; the first records become candies, the ones straight
// after them become obstacles, and the elevator comes last from a separate list. For each candy
// record, and each plain barrier, the rules of the current level are folded into one change that
// adjusts the piece before MyCandy::create is called. Places stay in design units until
// screenPoint scales them, so offsets are added before that call.
constexpr int kFirstRecordField = 14;
constexpr int kPieceZ = 10;
constexpr int kRaisedZ = 11;
// The platform is drawn at 9, pieces at 10 or 11 and the front picture at 13, so the elevator's
// rider shows between the platform and the picture.
constexpr int kPlatformZ = 9;
constexpr int kElevatorFrontZ = 13;
// Stands for no upper limit in a rule's record range.
constexpr int kAnyRecord = 1 << 30;

// ---- Fields -------------------------------------------------------------

int intField(const std::vector<std::string>& fields, std::size_t i) {
  return LevelRules::fieldInt(fields, i);  // out-of-range numbers held at the int limits
}

float floatField(const std::vector<std::string>& fields, std::size_t i) {
  return LevelRules::fieldFloat(fields, i);
}

struct Record {
  int code;
  float x;
  float y;  // design units
};

constexpr int kRecordFields = 3;

// Does no bounds check of its own, so callers keep the index below recordsPresent. Record 2 starts
// at field 14 + 3 * 2 = 20 and takes fields 20, 21 and 22.
Record recordAt(const std::vector<std::string>& fields, int index) {
  const auto base = static_cast<std::size_t>(kFirstRecordField + kRecordFields * index);
  return {intField(fields, base), floatField(fields, base + 1), floatField(fields, base + 2)};
}

/// Whole layout records the file holds; a count beyond them reads only these.
int recordsPresent(const std::vector<std::string>& fields) {
  // The size is unsigned, so for a list shorter than 14 fields the subtraction below would wrap
  // round to a huge number; this return has to come first.
  if (fields.size() <= static_cast<std::size_t>(kFirstRecordField)) return 0;
  // The division drops an incomplete record at the end: 21 fields give (21 - 14) / 3 = 2 records,
  // and the last field is ignored.
  return static_cast<int>((fields.size() - kFirstRecordField) / kRecordFields);
}

// ---- Rule tables ----------------------------------------------------------

/// The two moves a moving piece runs for ever.
enum class Motion { None, RightThenLeft400, LeftThenRight400, UpThenDown350, LeftThenRight200 };

/// What a rule does to a record; every matching rule applies, in table order.
struct Change {
  // Every default in this struct means no change, so a rule names only what it sets, and changeFor
  // tests for these same values.
  bool skip = false;
  bool randomDiamondStar = false;
  int colour = -1;          // colour instead of the code's
  int kind = -1;            // special kind instead of the code's
  bool typeIsCode = false;  // type = the code itself, kind 6
  float dx = 0.f, dy = 0.f;
  // Any ordinary number could be a real x, so NAN marks the unset case. It must be tested with
  // isnan, because NAN never compares equal, not even to itself.
  float x = NAN;  // x instead of the record's
  // Negative leaves the piece at kPieceZ. Only the candy loop reads it; obstacles are added at
  // kPieceZ whatever a rule says.
  int z = -1;
  Motion motion = Motion::None;
  float scale = -1.f;  // obstacles
};

// Level, code bit and record number must all match. Both ends of the record range are included,
// and records are numbered from 0 separately for candies and for obstacles.
struct Rule {
  int level;
  std::uint32_t codes;  // bit per code
  int firstRecord, lastRecord;
  Change change;
};

// Codes must lie in 0 to 31, the bits of the mask. {0, 2, 3, 4} gives 1 + 4 + 8 + 16 = 29.
constexpr std::uint32_t codesOf(std::initializer_list<int> list) {
  std::uint32_t bits = 0;
  for (int c : list) bits |= 1u << c;
  return bits;
}
// Both ends are included: 5 to 9 sets five bits, 32 + 64 + 128 + 256 + 512 = 992.
constexpr std::uint32_t codeRange(int from, int to) {
  std::uint32_t bits = 0;
  for (int c = from; c <= to; ++c) bits |= 1u << c;
  return bits;
}

constexpr std::uint32_t kStars = codeRange(0, 4);
constexpr std::uint32_t kMummyStars = codeRange(5, 9);
constexpr std::uint32_t kFrozenStars = codeRange(10, 14);
constexpr std::uint32_t kEveryCode = codeRange(0, 14);
// Leaves out code 1, so in levels 142 and 143 a record matches either the rules for code 1 or the
// rules for the other stars, not both.
constexpr std::uint32_t kStarsButOne = codesOf({0, 2, 3, 4});

// Built on the first call and shared afterwards. Rows of one level can overlap: in level 154 a
// star at record 3 is both raised and made a random diamond. Where two matching rows set the same
// value the later row wins, so their order matters. The named fields in a row must follow the
// order in which Change declares them.
const std::vector<Rule>& candyRules() {
  static const std::vector<Rule> rules = {
      {2, kStars, 0, 0, {.dx = -70.f, .dy = 250.f}},
      {2, kStars, 2, 2, {.dx = 70.f, .dy = 250.f}},
      {112, codesOf({0}), 0, kAnyRecord, {.colour = 4}},
      {112, kMummyStars, 0, kAnyRecord, {.kind = CandyKind::kStar}},
      {113, codesOf({0}), 0, kAnyRecord, {.colour = 3}},
      {118, kEveryCode, 5, kAnyRecord, {.skip = true}},
      {119, codesOf({0}), 0, kAnyRecord, {.colour = 2}},
      {119, kFrozenStars, 0, kAnyRecord, {.kind = CandyKind::kStar}},
      {125, codesOf({12}), 0, kAnyRecord, {.dy = 90.f}},
      {129, kFrozenStars, 3, kAnyRecord, {.skip = true}},
      {141, codesOf({10}), 0, kAnyRecord, {.dy = 15.f}},
      {142, codesOf({1}), 0, kAnyRecord, {.randomDiamondStar = true, .dy = -40.f}},
      {142, kStarsButOne, 12, 13, {.dx = 60.f, .dy = 210.f, .motion = Motion::RightThenLeft400}},
      {142, kStarsButOne, 14, 15, {.dx = -60.f, .motion = Motion::LeftThenRight400}},
      {142, kStarsButOne, 17, 17, {.colour = 1}},
      {143, codesOf({1}), 0, kAnyRecord, {.randomDiamondStar = true, .dy = -50.f}},
      {143, kStarsButOne, 2, 3, {.x = 320.f, .motion = Motion::UpThenDown350}},
      {143, kStarsButOne, 11, 11, {.motion = Motion::LeftThenRight200}},
      {143, kStarsButOne, 13, 13, {.motion = Motion::LeftThenRight200}},
      {143, kStarsButOne, 12, 12, {.dy = 320.f, .x = 320.f, .motion = Motion::LeftThenRight200}},
      {143, kStarsButOne, 14, 14, {.dy = 320.f, .x = 320.f, .motion = Motion::LeftThenRight200}},
      {144, kStars, 0, 14, {.randomDiamondStar = true, .dy = -100.f}},
      {145, kStars, 0, 5, {.randomDiamondStar = true, .dy = -70.f}},
      {145, kStars, 6, kAnyRecord, {.skip = true}},
      {145, kMummyStars, 11, 12, {.dy = 150.f}},
      {146, codesOf({1}), 0, kAnyRecord, {.randomDiamondStar = true}},
      {147, kStars, 0, kAnyRecord, {.z = kRaisedZ}},
      {147, codesOf({1}), 0, kAnyRecord, {.randomDiamondStar = true}},
      {151,
       codeRange(0, 3),
       0,
       kAnyRecord,
       {.randomDiamondStar = true, .dy = -70.f, .z = kRaisedZ}},
      {151, codesOf({4}), 0, kAnyRecord, {.z = kRaisedZ}},
      {152, kStars, 0, kAnyRecord, {.z = kRaisedZ}},
      {152, codeRange(11, 14), 0, kAnyRecord, {.randomDiamondStar = true, .z = kRaisedZ}},
      {153, kMummyStars, 0, kAnyRecord, {.kind = CandyKind::kStar}},
      {153, kFrozenStars, 0, kAnyRecord, {.randomDiamondStar = true, .z = kRaisedZ}},
      {154, kStars, 0, kAnyRecord, {.z = kRaisedZ}},
      {154, kStars, 3, 3, {.randomDiamondStar = true}},
      {154, kStars, 10, 16, {.randomDiamondStar = true}},
      {155, kStars, 0, kAnyRecord, {.z = kRaisedZ}},
      {155, codesOf({1}), 0, kAnyRecord, {.randomDiamondStar = true}},
      {157, kStars, 0, kAnyRecord, {.z = kRaisedZ}},
      {157, codesOf({1}), 0, kAnyRecord, {.randomDiamondStar = true}},
      {156, kStars, 0, kAnyRecord, {.z = kRaisedZ}},
      {156, kStars, 0, 0, {.randomDiamondStar = true}},
      {159, codesOf({5, 7, 8, 9}), 0, kAnyRecord, {.typeIsCode = true, .z = kRaisedZ}},
      {159, codesOf({6}), 0, kAnyRecord, {.randomDiamondStar = true, .z = kRaisedZ}},
  };
  return rules;
}

// Record numbers here count from the first obstacle, not from the start of the file. In level 111
// obstacle 3 matches two rows and gets scale 1.2, x 320 and y lowered by 50. An obstacle shifted
// by 1000 is still created and added to the board, only far to the right.
const std::vector<Rule>& obstacleRules() {
  static const std::vector<Rule> rules = {
      {111, ~0u, 0, kAnyRecord, {.scale = 1.2f}},
      {111, ~0u, 0, 1, {.dy = -50.f, .x = 148.75f}},
      {111, ~0u, 2, 3, {.dy = -50.f, .x = 320.f}},
      {111, ~0u, 4, 5, {.dy = -50.f, .x = 491.2f}},
      {112, ~0u, 0, 0, {.dx = 1000.f}},
      {117, ~0u, 2, 2, {.dx = 1000.f}},
      {117, ~0u, 16, 16, {.dx = 1000.f}},
      {141, ~0u, 6, 7, {.dx = 1000.f}},
      {144, ~0u, 0, kAnyRecord, {.dy = -100.f}},
      {147, ~0u, 10, 11, {.x = 130.f}},
      {147, ~0u, 7, 7, {.x = 503.f}},
      {147, ~0u, 1, 1, {.dy = -10.f}},
      {147, ~0u, 7, 7, {.dy = -10.f}},
      {147, ~0u, 10, 10, {.dy = -10.f}},
      {147, ~0u, 12, 12, {.dy = -10.f}},
      {155, ~0u, 3, 5, {.dy = 40.f}},
      {155, ~0u, 9, 11, {.dy = 110.f}},
  };
  return rules;
}

// The code comes from a file, and shifting by a negative number or by 32 and more is undefined, so
// the range is tested before the shift. A code outside 0 to 31 matches no rule, not even one with
// all bits set.
bool codeMatches(std::uint32_t codes, int code) {
  return code >= 0 && code < 32 && (codes & (1u << code)) != 0;
}

/// Every matching rule of the level, folded into one change.
Change changeFor(const std::vector<Rule>& rules, int level, int code, int record) {
  Change total;
  for (const Rule& rule : rules) {
    if (rule.level != level || !codeMatches(rule.codes, code)) continue;
    if (record < rule.firstRecord || record > rule.lastRecord) continue;
    const Change& c = rule.change;
    // Flags are only ever switched on; a later rule cannot clear what an earlier one set.
    total.skip = total.skip || c.skip;
    total.randomDiamondStar = total.randomDiamondStar || c.randomDiamondStar;
    total.typeIsCode = total.typeIsCode || c.typeIsCode;
    if (c.colour >= 0) total.colour = c.colour;
    if (c.kind >= 0) total.kind = c.kind;
    // Offsets of all matching rules add up, whereas colour, kind, x, z, motion and scale are
    // replaced by the last rule that sets them.
    total.dx += c.dx;
    total.dy += c.dy;
    if (!std::isnan(c.x)) total.x = c.x;
    if (c.z >= 0) total.z = c.z;
    if (c.motion != Motion::None) total.motion = c.motion;
    if (c.scale > 0.f) total.scale = c.scale;
  }
  return total;
}

/// The piece a candy code makes (type, kind), false for codes that make none.
bool pieceForCode(int code, int& type, int& kind) {
  // Each block of five codes maps to types 0 to 4, so code 12 becomes type 2 as a frozen star. For
  // any other code type and kind are left untouched.
  if (code >= 0 && code <= 4) {
    type = code;
    kind = CandyKind::kStar;
  } else if (code >= 5 && code <= 9) {
    type = code - 5;
    kind = CandyKind::kMummyStar;
  } else if (code >= 10 && code <= 14) {
    type = code - 10;
    kind = CandyKind::kFrozenStar;
  } else {
    return false;
  }
  return true;
}

struct Moves {
  engine::FiniteTimeAction* first = nullptr;
  engine::FiniteTimeAction* second = nullptr;
};

// The second move undoes the first in the same time, so a repeated pair does not drift from its
// starting place. Distances are scaled to the screen but times are not: at an x scale of 1.5, 400
// units become 600 in the same 5 seconds.
Moves movesFor(Motion motion) {
  const float xs = GameInfo::get_xScale();
  const float ys = GameInfo::get_yScale();
  auto by = [](float seconds, float dx, float dy) {
    return engine::MoveBy::create(seconds, engine::Vec2{dx, dy});
  };
  switch (motion) {
    case Motion::RightThenLeft400:
      return {by(5.f, 400.f * xs, 0.f), by(5.f, -400.f * xs, 0.f)};
    case Motion::LeftThenRight400:
      return {by(5.f, -400.f * xs, 0.f), by(5.f, 400.f * xs, 0.f)};
    case Motion::UpThenDown350:
      return {by(2.5f, 0.f, 350.f * ys), by(2.5f, 0.f, -350.f * ys)};
    case Motion::LeftThenRight200:
      return {by(2.5f, -200.f * xs, 0.f), by(2.5f, 200.f * xs, 0.f)};
    case Motion::None:
      break;
  }
  // Both moves stay null for a piece without motion.
  return {};
}

engine::Vec2 screenPoint(float x, float y) {
  return {x * GameInfo::get_xScale(), y * GameInfo::get_yScale()};
}

/// A record's place is a real point: a coordinate that reads as not a number
/// or infinity (or grows to it on the screen) has no place for a body.
bool isPlace(engine::Vec2 point) { return std::isfinite(point.x) && std::isfinite(point.y); }

constexpr int kRiderHitsField = 4;
constexpr engine::Vec2 kElevatorStart{320.f, 150.f};
// The height equals kElevatorTopY in the objectives code, where a platform that gets there loses
// the level. A lower end point here would stop the platform before that line.
constexpr engine::Vec2 kElevatorTop{320.f, 840.f};

// Makes a new action on every call, so the rider and the platform each run their own.
engine::FiniteTimeAction* riseTo(float seconds) {
  return engine::MoveTo::create(seconds, screenPoint(kElevatorTop.x, kElevatorTop.y));
}

/// The elevator: its platform, the life candy riding it and its front picture.
void buildElevator(PlayScene& scene) {
  const auto& star = data_candystar;
  if (star.size() <= static_cast<std::size_t>(kRiderHitsField)) return;  // no elevator
  const int hits = LevelRules::riderHits(PlayScene::levelId(), intField(star, kRiderHitsField));
  // With no hits neither rider nor platform is made, and the scene's elevator pointers are not
  // touched.
  if (hits == 0) return;
  const float rise = LevelRules::elevatorRiseSeconds(star);

  std::vector<int> colours;
  for (int colour = 0; colour <= CandyType::kLastColour; ++colour) {
    // A slot that no file filled holds -1, so its colour is left out like one with weight 0.
    if (scene.levelSettings[LevelSlot::colorWeight + colour] > 0) colours.push_back(colour);
  }
  // The empty case is handled first because a remainder by zero is undefined. With weights above 0
  // for colours 1 and 3 only, the remainder is 0 or 1 and picks one of those two.
  const int riderColour =
      colours.empty() ? 0 : colours[static_cast<std::size_t>(lrand48()) % colours.size()];

  const engine::Vec2 start = screenPoint(kElevatorStart.x, kElevatorStart.y);
  // Rider and platform get the same start, target and rise time, which keeps them together on the
  // way up.
  scene.elevatorRider = MyCandy::create(riderColour, CandyKind::kLife, 0, start, -1.f, hits, true,
                                        riseTo(rise), riseTo(1.f), scene.lowGravityFlag);
  if (scene.elevatorRider != nullptr) scene.addCandyToBoard(scene.elevatorRider, kPieceZ);
  scene.elevatorCandy = MyCandy::create(CandyType::kElevator, CandyKind::kMummyStar, 0, start, -1.f,
                                        7, false, riseTo(rise), riseTo(1.f), scene.lowGravityFlag);
  if (scene.elevatorCandy == nullptr) return;
  scene.addCandyToBoard(scene.elevatorCandy, kPlatformZ);
  scene.elevatorSprite = engine::Sprite::create("elevator2.png");
  // Only the starting place; specialCandyupdateEngine moves the picture along with the platform
  // afterwards.
  scene.elevatorSprite->setPosition(scene.elevatorCandy->getPosition());
  scene.elevatorSprite->setAnchorPoint({0.5f, 0.5f});
  scene.elevatorSprite->setScale(GameInfo::get_xScale());
  scene.addChild(scene.elevatorSprite, kElevatorFrontZ);
}

}  // namespace

// Needs handleDataInit to have run, since the record counts, candySkin and lowGravityFlag used
// here are set there. Modes other than 0 get no layout and no elevator.
void PlayScene::createSpecialCandy() {
  if (gameMode != 0) return;
  const int level = levelId();
  const auto& fields = date_candydata;
  // The counts come from the file; a short file (or an absurd count) makes
  // pieces only of the records it holds.
  const int present = recordsPresent(fields);
  // An unfilled slot of -1 becomes 0. Candies take their share first: with 10 records present and
  // counts of 8 and 5, 8 become candies and the remaining 2 obstacles.
  const int candyRecords = std::clamp(levelSettings[LevelSlot::fixedCandyCount], 0, present);
  const int obstacleRecords =
      std::clamp(levelSettings[LevelSlot::obstacleCount], 0, present - candyRecords);

  for (int k = 0; k < candyRecords; ++k) {
    const Record r = recordAt(fields, k);
    // The rule index is the record's position in the file, so a skipped record does not shift the
    // numbers of those after it.
    const Change c = changeFor(candyRules(), level, r.code, k);
    int type = 0;
    int kind = 0;
    if (c.skip || !pieceForCode(r.code, type, kind)) continue;
    if (c.colour >= 0) type = c.colour;
    if (c.kind >= 0) kind = c.kind;
    // These steps run from weakest to strongest: a random diamond overrides the code as type,
    // which overrides a rule's colour and kind. In level 159 code 7 gives type 7 as a star instead
    // of type 2 as a mummy star.
    if (c.typeIsCode) {
      type = r.code;
      kind = CandyKind::kStar;
    }
    if (c.randomDiamondStar) {
      // lrand48 is never negative, so the remainder is 0 to 4 and picks one of five consecutive
      // types.
      type = CandyType::kFirstDiamond + static_cast<int>(lrand48() % 5);
      kind = CandyKind::kStar;
    }
    const float x = std::isnan(c.x) ? r.x + c.dx : c.x + c.dx;
    const engine::Vec2 at = screenPoint(x, r.y + c.dy);
    if (!isPlace(at)) continue;
    // Made only after the skips above, so no actions are created for a piece that will not exist.
    const Moves moves = movesFor(c.motion);
    MyCandy* piece = MyCandy::create(type, kind, candySkin, at, -1.f, 0, false, moves.first,
                                     moves.second, lowGravityFlag);
    if (piece != nullptr) addCandyToBoard(piece, c.z >= 0 ? c.z : kPieceZ);
  }

  for (int j = 0; j < obstacleRecords; ++j) {
    // Obstacles follow the candies directly: after 8 candies, obstacle 0 is record 8 and starts at
    // field 38.
    const Record r = recordAt(fields, candyRecords + j);
    if (!isPlace(screenPoint(r.x, r.y))) continue;
    MyCandy* piece = nullptr;
    // In these two levels every obstacle record becomes a rotating barrier; its code and the
    // obstacle rules are ignored and only its place counts.
    if (level == 145 || level == 151) {
      const float scale = level == 145 ? 0.25f : 0.5f;
      piece = MyCandy::create(CandyType::kRotatingBarrier, 1, 0, screenPoint(r.x, r.y), scale, 7,
                              false, engine::RotateBy::create(1.f, 50.f),
                              engine::RotateBy::create(1.f, 50.f), lowGravityFlag);
    } else {
      if (r.code < 0 || r.code > 9) continue;  // no barrier of that code
      const Change c = changeFor(obstacleRules(), level, r.code, j);
      const float x = std::isnan(c.x) ? r.x + c.dx : c.x + c.dx;
      piece = MyCandy::create(CandyType::kFirstBarrier + r.code, 0, candySkin,
                              screenPoint(x, r.y + c.dy), c.scale, 0, false, nullptr, nullptr,
                              lowGravityFlag);
    }
    if (piece != nullptr) addCandyToBoard(piece, kPieceZ);
  }

  // Reads its own list, so a level without any layout records can still have an elevator.
  buildElevator(*this);
}
