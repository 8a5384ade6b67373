#pragma once
// Every scene and overlay of the game, each reached from a runner start
// point with the taps a player would make (buttons by their hitAreas codes).
// The golden test compares each picture with its stored copy; the contact
// sheet puts them side by side.

#include <functional>
#include <string>
#include <vector>

#include "e2e/GameSession.h"
#include "tutorial/TutorialSave.h"

namespace tour {

/// What a stop's run is given besides its start point, as the runner's
/// --lang, --java and a saved game in its --writable folder give it.
struct Setup {
  const char* lang = "en";
  std::string java;       // JSON text; empty: the Java side answers nothing
  std::string savedGame;  // plist text; empty: a fresh save
};

struct Stop {
  const char* name;   // picture name, letters, digits and '_' only
  const char* start;  // the runner's --start
  /// Brings the game from the start to the picture; false when a step failed.
  std::function<bool(e2e::GameSession&)> reach;
  Setup setup = {};
};

// Codes of the touch-down tables the tour uses.
constexpr int kStoryPanel = -1;
constexpr int kMapShop = 1000;
constexpr int kLivesView = 250;
constexpr int kPlayerLevel = 251;
constexpr int kGridLevel = 777;
constexpr int kShopFirstItem = 0;
constexpr int kObjectiveCards = 0;
constexpr int kBoard = 100;
constexpr int kPause = 777;
constexpr int kCountUp = 20000;
constexpr int kPickaxe = 601;
constexpr int kMapTactics = 1001;
constexpr int kMapSurvival = 1002;
constexpr int kMapStarsBoard = 1003;
constexpr int kShopUpgrades = 11;
constexpr int kShopGems = 12;
constexpr int kShopSkins = 13;
constexpr int kFirstUpgrade = 20;
constexpr int kSecondSkin = 41;  // the first is the one in use
constexpr int kLevelStartHelp = 3;
constexpr int kModeRules = 8888;
constexpr int kPauseRestart = 2;
constexpr int kPauseMap = 0;
constexpr int kLevelsBeforeRating = 15;
constexpr int kContinueSkip = 1;
constexpr int kLevelUpPage = -100;
constexpr int kLeaderboardFriends = 2;
constexpr int kLoseRetry = 1;

// Levels and saved games the tour plays from.
constexpr const char* kTimedLevel = "play:4";  // 90 seconds for 60 candies

/// "myOtherData" of a fresh save up to the endless modes' unlocks (slots 34
/// and 35): coins, diamonds, -, experience, player level, -, lives, seconds
/// to the next life, upgrades, the skins (-1 locked), ...
inline std::vector<float> freshOtherData() {
  std::vector<float> other(36, 0.f);
  const std::vector<float> head = {5000, 20, 20000, 0, 1,  20000, 7,  1200, 0,
                                   0,    0,  0,     1, -1, -1,    -1, -1};
  std::copy(head.begin(), head.end(), other.begin());
  return other;
}

/// A player with lives to spare, above the usual seven (as shares give).
inline std::string manyLivesSave() {
  std::vector<float> other = freshOtherData();
  other[6] = 20;
  return e2e::GameSession::savedGame({{"myOtherData", other}});
}

/// A player who has unlocked both endless modes (whose start dialogs show
/// their rules button in Chinese).
inline std::string endlessUnlockedSave() {
  std::vector<float> other = freshOtherData();
  other[34] = other[35] = 1;
  return e2e::GameSession::savedGame({{"myOtherData", other}});
}

/// A player with no life left.
inline std::string noLivesSave() {
  std::vector<float> other = freshOtherData();
  other[6] = 0;
  return e2e::GameSession::savedGame({{"myOtherData", other}});
}

/// A player one win short of player level 2 (300 experience).
inline std::string nearLevelUpSave() {
  std::vector<float> other = freshOtherData();
  other[3] = 299.5f;
  return e2e::GameSession::savedGame({{"myOtherData", other}});
}

/// A player who has won the first chapter (three stars each) and opened
/// the second chapter's first level, which the chapter gate's hint waits for.
inline std::string firstChapterWonSave() {
  std::vector<float> locks(20, 3);
  locks.push_back(0);
  return e2e::GameSession::savedGame({{"myLevelLockData", locks}});
}

/// A player past every hint of the play scene but the dynamite's course
/// (entry 26), which its level 3 gives once the board holds 50 candies.
inline std::string dynamiteCourseSave() {
  std::vector<float> guide(tutorial::kGuideEntries, tutorial::kStepDone);
  guide[21] = guide[22] = 0;  // the hub's own two
  guide[tutorial::kBombCourse] = tutorial::kBombCourseDone;
  guide[26] = 0;
  return e2e::GameSession::savedGame({{"myGuideData", guide}});
}

/// A logged-in KTPlay account and both lists of the chapter levels' board
/// (scores are stars x 1000 + chapter x 100 + level); no avatars, so nothing
/// waits on the network.
inline std::string leaderboardScript() {
  return R"({"ktplay": {"loggedIn": true, "boards": [
    {"id": "KtPlayList", "friends": false, "myRank": 4, "entries": [
      {"nickname": "Mia", "score": "58315", "rank": 1},
      {"nickname": "Noor", "score": "41212", "rank": 2},
      {"nickname": "Ilya", "score": "30108", "rank": 3},
      {"nickname": "Me", "score": "3001", "rank": 4},
      {"nickname": "Ada", "score": "2001", "rank": 5}]},
    {"id": "KtPlayList", "friends": true, "myRank": 2, "entries": [
      {"nickname": "Noor", "score": "41212", "rank": 1},
      {"nickname": "Me", "score": "3001", "rank": 2}]}]}})";
}

inline bool waitFrames(e2e::GameSession& s, int frames) {
  s.step(frames);
  return true;
}

/// Taps the objective cards away (the endless modes show none) and waits for
/// the board to hold a chain.
inline bool toBoard(e2e::GameSession& s) {
  using e2e::GameSession;
  if (!s.stepUntil(
          [](const Json::Value& d) {
            return GameSession::findRow(d, kObjectiveCards, "cards") ||
                   GameSession::findRow(d, kBoard, "board");
          },
          200))
    return false;
  if (GameSession::findRow(s.dump(), kObjectiveCards, "cards")) s.tapCode(kObjectiveCards, "cards");
  return s.stepUntil(
      [](const Json::Value& d) {
        return e2e::GameSession::findRow(d, kBoard, "board") &&
               e2e::GameSession::findChain(d["play"]["boardCandies"], 3).size() >= 3;
      },
      400);
}

/// Draws chains (and answers hints) until the level is won.
inline bool playToWin(e2e::GameSession& s) {
  return toBoard(s) && s.stepUntil(
                           [&](const Json::Value& d) {
                             if (d["play"]["levelWon"].asBool()) return true;
                             if (e2e::GameSession::hintShown(d)) {
                               s.followHint();
                             } else if (e2e::GameSession::findRow(d, kBoard, "board")) {
                               s.drawChain();
                             }
                             return false;
                           },
                           3000, 8);
}

/// Plays level 0 to its win and taps the result's count-up away.
inline bool toResult(e2e::GameSession& s) {
  return playToWin(s) && s.waitAndTap(kCountUp, "result", 600) &&
         s.stepUntil([](const Json::Value& d) { return !e2e::GameSession::findRow(d, kCountUp); },
                     300) &&
         waitFrames(s, 20);
}

/// A stop about the board rather than the tutorial plays as a player who has
/// finished it: the saved steps are done before the level's first check.
inline std::function<bool(e2e::GameSession&)> tutorialDone(
    std::function<bool(e2e::GameSession&)> reach) {
  return [reach](e2e::GameSession& s) {
    tutorial::finishAllCourses();
    return reach(s);
  };
}

/// Waits, without a touch, for the timed level to run out of time and offer a continue.
inline bool toContinueOffer(e2e::GameSession& s) {
  return toBoard(s) && s.stepUntil(
                           [](const Json::Value& d) {
                             return d["play"]["secMenuKind"].asInt() == 3 &&
                                    e2e::GameSession::findRow(d, kContinueSkip, "continue");
                           },
                           2400, 10);
}

/// Wins level 0 from a save one win short of a player level and waits for
/// the level-up view's first panel, then pages `pages` times.
inline bool toLevelUp(e2e::GameSession& s, int pages) {
  if (!playToWin(s)) return false;
  for (int page = 0; page < pages; ++page) {
    if (!s.waitAndTap(kLevelUpPage, "levelup", 600)) return false;
  }
  return s.stepUntil(
             [pages](const Json::Value& d) {
               return d["play"]["levelUpNoticeStep"].asInt() == 1 + pages;
             },
             600) &&
         waitFrames(s, 20);
}

/// Waits for hint `id`, tapping the objective cards away and answering the
/// hints before it as a new player would.
inline bool toHint(e2e::GameSession& s, int id) {
  using e2e::GameSession;
  return s.stepUntil(
             [&](const Json::Value& d) {
               const int shown =
                   d["play"].get("gameGuideId", -1).asInt();  // -1 before the level stands
               if (shown == id) return true;
               if (shown != -1) {
                 s.followHint();
               } else if (GameSession::findRow(d, kObjectiveCards, "cards") &&
                          GameSession::idle(d, "play")) {
                 s.tapCode(kObjectiveCards, "cards");
               }
               return false;
             },
             1600) &&
         waitFrames(s, 20);
}

/// From a level: restarts it until `levels` levels have been entered in
/// this run, then leaves it for the hub by the pause menu.
inline bool enterLevelsThenLeave(e2e::GameSession& s, int levels) {
  const auto openPause = [&] {
    using e2e::GameSession;
    if (!s.stepUntil(
            [](const Json::Value& d) {
              return GameSession::findRow(d, kObjectiveCards, "cards") ||
                     GameSession::findRow(d, kPause, "hud");
            },
            300))
      return false;
    if (GameSession::findRow(s.dump(), kObjectiveCards, "cards"))
      s.tapCode(kObjectiveCards, "cards");
    return s.waitAndTap(kPause, "hud", 300);
  };
  for (int entered = 1; entered < levels; ++entered) {
    if (!openPause() || !s.waitAndTap(kPauseRestart, "pause", 200)) return false;
    s.step(10);
  }
  return openPause() && s.waitAndTap(kPauseMap, "pause", 200) &&
         s.stepUntil([](const Json::Value& d) { return d["hub"].isObject(); }, 600);
}

/// Taps the story on from its first panel to `panel` (0..5).
inline bool toStoryPanel(e2e::GameSession& s, int panel) {
  for (int tapped = 0; tapped < panel; ++tapped) {
    if (!s.waitAndTap(kStoryPanel, "story")) return false;
    s.step(12);
  }
  return waitFrames(s, 30);
}

inline bool tapThen(e2e::GameSession& s, int code, const char* view, int settle, int nth = 0) {
  return s.waitAndTap(code, view, 200, nth) && waitFrames(s, settle);
}

inline const std::vector<Stop>& stops() {
  using e2e::GameSession;
  static const std::vector<Stop> all = {
      {"logo", "logo", [](GameSession& s) { return waitFrames(s, 30); }},
      {"story_first", "story", [](GameSession& s) { return waitFrames(s, 30); }},
      {"story_panel_1", "story", [](GameSession& s) { return toStoryPanel(s, 1); }},
      {"story_panel_2", "story", [](GameSession& s) { return toStoryPanel(s, 2); }},
      {"story_panel_3", "story", [](GameSession& s) { return toStoryPanel(s, 3); }},
      {"story_panel_4", "story", [](GameSession& s) { return toStoryPanel(s, 4); }},
      {"story_last", "story", [](GameSession& s) { return toStoryPanel(s, 5); }},
      {"menu", "menu", [](GameSession& s) { return waitFrames(s, 40); }},
      {"about", "about", [](GameSession& s) { return waitFrames(s, 40); }},
      {"loading", "loading:0", [](GameSession& s) { return waitFrames(s, 10); }},
      {"hub_map", "hub", [](GameSession& s) { return waitFrames(s, 30); }},
      {"hub_grid", "hub:0", [](GameSession& s) { return waitFrames(s, 30); }},
      {"level_start", "hub:0",
       [](GameSession& s) { return tapThen(s, kGridLevel, "levelGrid", 30); }},
      {"level_start_help", "hub:0",
       [](GameSession& s) {
         return tapThen(s, kGridLevel, "levelGrid", 30) &&
                tapThen(s, kLevelStartHelp, "levelStart", 30);
       }},
      {"chapter_gate_hint", "hub", [](GameSession& s) { return waitFrames(s, 60); },
       Setup{"en", "", firstChapterWonSave()}},
      {"rating_prompt", "play:0", tutorialDone([](GameSession& s) {
         // The hub asks for a rating once 15 levels were entered in one run.
         return enterLevelsThenLeave(s, kLevelsBeforeRating) && waitFrames(s, 40);
       }),
       Setup{"en", "", manyLivesSave()}},
      {"lives_view", "hub", [](GameSession& s) { return tapThen(s, kLivesView, "topBar", 30); }},
      {"player_level", "hub",
       [](GameSession& s) { return tapThen(s, kPlayerLevel, "topBar", 30); }},
      {"tactics_unlock", "hub",
       [](GameSession& s) { return tapThen(s, kMapTactics, "mapButtons", 30); }},
      {"survival_unlock", "hub",
       [](GameSession& s) { return tapThen(s, kMapSurvival, "mapButtons", 30); }},
      {"hub_leaderboard", "hub",
       [](GameSession& s) { return tapThen(s, kMapStarsBoard, "mapButtons", 40); },
       Setup{"zh-Hans", leaderboardScript(), ""}},
      {"tactics_rules", "hub",
       [](GameSession& s) {
         return tapThen(s, kMapTactics, "mapButtons", 30) &&
                tapThen(s, kModeRules, "levelStart", 30);
       },
       Setup{"zh-Hans", "", endlessUnlockedSave()}},
      {"survival_rules", "hub",
       [](GameSession& s) {
         return tapThen(s, kMapSurvival, "mapButtons", 30) &&
                tapThen(s, kModeRules, "levelStart", 30);
       },
       Setup{"zh-Hans", "", endlessUnlockedSave()}},
      {"shop", "hub", [](GameSession& s) { return tapThen(s, kMapShop, "mapButtons", 60); }},
      {"shop_upgrades", "hub",
       [](GameSession& s) {
         return tapThen(s, kMapShop, "mapButtons", 60) && tapThen(s, kShopUpgrades, "shop", 30);
       }},
      {"shop_gems", "hub",
       [](GameSession& s) {
         return tapThen(s, kMapShop, "mapButtons", 60) && tapThen(s, kShopGems, "shop", 30);
       }},
      {"shop_skins", "hub",
       [](GameSession& s) {
         return tapThen(s, kMapShop, "mapButtons", 60) && tapThen(s, kShopSkins, "shop", 30);
       }},
      {"item_dialog", "hub",
       [](GameSession& s) {
         return tapThen(s, kMapShop, "mapButtons", 60) && tapThen(s, kShopFirstItem, "shop", 30);
       }},
      {"item_dialog_upgrade", "hub",
       [](GameSession& s) {
         return tapThen(s, kMapShop, "mapButtons", 60) && tapThen(s, kShopUpgrades, "shop", 30) &&
                tapThen(s, kFirstUpgrade, "shop", 30);
       }},
      {"item_dialog_skin", "hub",
       [](GameSession& s) {
         return tapThen(s, kMapShop, "mapButtons", 60) && tapThen(s, kShopSkins, "shop", 30) &&
                tapThen(s, kSecondSkin, "shop", 30);
       }},
      {"play_cards", "play:0", [](GameSession& s) { return waitFrames(s, 40); }},
      {"play_board", "play:0",
       tutorialDone([](GameSession& s) { return toBoard(s) && waitFrames(s, 10); })},
      {"play_chain", "play:0",
       tutorialDone([](GameSession& s) { return toBoard(s) && s.holdChain(); })},
      // Boards of the level kinds, each on the first level of its kind.
      {"play_barriers", "play:19",
       tutorialDone([](GameSession& s) { return toBoard(s) && waitFrames(s, 10); })},
      {"play_water", "play:40",
       tutorialDone([](GameSession& s) { return toBoard(s) && waitFrames(s, 10); })},
      {"play_low_gravity", "play:60",
       tutorialDone([](GameSession& s) { return toBoard(s) && waitFrames(s, 10); })},
      {"play_elevator", "play:80",
       tutorialDone([](GameSession& s) { return toBoard(s) && waitFrames(s, 10); })},
      {"play_open_floor", "play:100",
       tutorialDone([](GameSession& s) { return toBoard(s) && waitFrames(s, 10); })},
      {"hint_welcome", "play:0", [](GameSession& s) { return toHint(s, 23); }},
      {"play_hint", "play:0", [](GameSession& s) { return toHint(s, 0); }},
      {"hint_chain_of_four", "play:0", [](GameSession& s) { return toHint(s, 1); }},
      {"hint_goals", "play:0", [](GameSession& s) { return toHint(s, 24); }},
      {"hint_tool_gift", "play:3", [](GameSession& s) { return toHint(s, 1005); },
       Setup{"en", "", dynamiteCourseSave()}},
      {"hint_tool_use", "play:3", [](GameSession& s) { return toHint(s, 1006); },
       Setup{"en", "", dynamiteCourseSave()}},
      {"pause", "play:0",
       tutorialDone([](GameSession& s) { return toBoard(s) && tapThen(s, kPause, "hud", 30); })},
      {"tool_popup", "play:0", tutorialDone([](GameSession& s) {
         // No pickaxe in stock: the tap offers to buy one.
         return toBoard(s) && tapThen(s, kPickaxe, "tools", 30) &&
                s.dump()["play"]["threeViewId"].asInt() != -1;
       })},
      {"result", "play:0", tutorialDone(toResult)},
      {"result_leaderboard", "play:0", tutorialDone(toResult),
       Setup{"zh-Hans", leaderboardScript(), ""}},
      {"result_leaderboard_friends", "play:0", tutorialDone([](GameSession& s) {
         return toResult(s) && tapThen(s, kLeaderboardFriends, "result", 30);
       }),
       Setup{"zh-Hans", leaderboardScript(), ""}},
      {"level_up", "play:0", tutorialDone([](GameSession& s) { return toLevelUp(s, 0); }),
       Setup{"en", "", nearLevelUpSave()}},
      {"level_up_gifts", "play:0", tutorialDone([](GameSession& s) { return toLevelUp(s, 1); }),
       Setup{"en", "", nearLevelUpSave()}},
      {"level_up_reward", "play:0", tutorialDone([](GameSession& s) { return toLevelUp(s, 2); }),
       Setup{"en", "", nearLevelUpSave()}},
      {"continue_offer", kTimedLevel,
       tutorialDone([](GameSession& s) { return toContinueOffer(s) && waitFrames(s, 20); })},
      {"lose", kTimedLevel, tutorialDone([](GameSession& s) {
         return toContinueOffer(s) && s.waitAndTap(kContinueSkip, "continue") &&
                s.stepUntil(
                    [](const Json::Value& d) {
                      return d["play"]["secMenuKind"].asInt() == 2 &&
                             e2e::GameSession::findRow(d, kLoseRetry, "lose");
                    },
                    400) &&
                waitFrames(s, 30);
       })},
      {"lives_panel", "play:0", tutorialDone([](GameSession& s) {
         // No life left: the pause menu's restart opens the lives panel.
         return toBoard(s) && tapThen(s, kPause, "hud", 30) &&
                tapThen(s, kPauseRestart, "pause", 10) &&
                s.stepUntil([](const Json::Value& d) { return d["play"]["fourId"].asInt() == 0; },
                            200) &&
                waitFrames(s, 30);
       }),
       Setup{"en", "", noLivesSave()}},
      {"tactics", "tactics", [](GameSession& s) { return toBoard(s) && waitFrames(s, 10); }},
      {"survival", "survival", [](GameSession& s) { return toBoard(s) && waitFrames(s, 10); }},
      {"editor", "editor", [](GameSession& s) { return waitFrames(s, 10); }},
      {"editor_menu", "editor",
       [](GameSession& s) {
         return s.waitAndTapButton("picker_next_button") && waitFrames(s, 10);
       }},
      {"editor_base", "editor",
       [](GameSession& s) {
         return s.waitAndTapButton("picker_next_button") &&
                s.waitAndTapButton("level_init_button") && waitFrames(s, 10);
       }},
      {"editor_waves", "editor",
       [](GameSession& s) {
         return s.waitAndTapButton("picker_next_button") &&
                s.waitAndTapButton("wave_edit_button") && waitFrames(s, 10);
       }},
      {"editor_barriers", "editor",
       [](GameSession& s) {
         return s.waitAndTapButton("picker_next_button") &&
                s.waitAndTapButton("scene_edit_button") && waitFrames(s, 20);
       }},
  };
  return all;
}

}  // namespace tour
