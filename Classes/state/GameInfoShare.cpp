// Shares through the Java side: the share start, the share credit, the
// once-a-day gate of the share for lives and the picture of a won level.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "platform/JavaBridge.h"
#include "state/GameInfo.h"
#include "state/GameInfoRewardCalls.h"
#include "state/MyGameData.h"
#include "state/RewardBanner.h"
#include "state/RewardCredit.h"

namespace {

using reward_calls::callActivity;
using reward_calls::chineseOr;

constexpr int kFirstShareResult = 2;
constexpr int kLivesShareResult = 1;
constexpr int kFirstShareDiamonds = 25;
constexpr int kLivesShareLives = 3;
constexpr int kSlotFirstShareGiven = 39;
constexpr int kSlotShareStamp = 40;  // 40..45: year, month, day, hour, minute, second
constexpr long long kShareCooldown = 86400;
constexpr float kWholeNumberLimit = 2147483648.0f;  // 2^31

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 960;
const char* const kPictureBackground = "img/wxshare%d.jpg";
constexpr int kPictureBackgroundNumber = 1;
const engine::Color4B kPictureTextColour(180, 83, 5, 255);

struct PictureLabel {
  const char* font;
  float size;
  engine::Vec2 position;
};
const PictureLabel kScoreLabel{"Helvetica", 35, {512.2f, 567.7f}};
const PictureLabel kChapterLabel{"Helvetica", 30, {431.3f, 523.5f}};
const PictureLabel kLevelLabel{"Helvetica Bold", 28, {512.5f, 521}};

const char* const kChapterNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八"};

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
long long daysFromCivil(long long year, int month, int day) {
  year -= month <= 2 ? 1 : 0;
  const long long era = (year >= 0 ? year : year - 399) / 400;
  const long long yearOfEra = year - era * 400;
  const int shiftedMonth = month > 2 ? month - 3 : month + 9;
  const long long dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

long long calendarSeconds(long long year, int month, int day, int hour, int minute, int second) {
  return daysFromCivil(year, month, day) * 86400 + hour * 3600LL + minute * 60LL + second;
}

void stampShareTime() {
  const std::tm now = engine::Clock::localNow();
  const float fields[] = {
      static_cast<float>(now.tm_year + 1900), static_cast<float>(now.tm_mon + 1),
      static_cast<float>(now.tm_mday),        static_cast<float>(now.tm_hour),
      static_cast<float>(now.tm_min),         static_cast<float>(now.tm_sec)};
  std::copy(std::begin(fields), std::end(fields), MyGameData::MyDate_otherData + kSlotShareStamp);
}

// The stamped local time, or false when no share for lives was ever stamped
// (or the stamp is not a date).
bool shareStampSeconds(long long* seconds) {
  const float* s = MyGameData::MyDate_otherData + kSlotShareStamp;
  // A damaged save may hold numbers that no whole number can (NaN, infinities,
  // huge values): such a stamp is no stamp.
  for (int i = 0; i < 6; ++i) {
    if (!(std::fabs(s[i]) < kWholeNumberLimit)) return false;
  }
  const int year = static_cast<int>(s[0]);
  const int month = static_cast<int>(s[1]);
  const int day = static_cast<int>(s[2]);
  if (year <= 0 || month < 1 || month > 12 || day < 1 || day > 31) return false;
  *seconds = calendarSeconds(year, month, day, static_cast<int>(s[3]), static_cast<int>(s[4]),
                             static_cast<int>(s[5]));
  return true;
}

void creditFirstShare(engine::Node* scene) {
  if (MyGameData::MyDate_otherData[kSlotFirstShareGiven] == 0) {
    RewardCredit::addToSlot(MyGameData::kSlotDiamonds, kFirstShareDiamonds);
    RewardBanner::showAmount(scene, chineseOr("分享奖励已到账"), kFirstShareDiamonds);
  }
  MyGameData::MyDate_otherData[kSlotFirstShareGiven] = 1;
  MyGameData::writeMyGameDataFile();
  callActivity("setWxShareIndex", "()V");
}

void creditLivesShare(engine::Node* scene) {
  RewardCredit::addLives(kLivesShareLives);
  stampShareTime();
  MyGameData::writeMyGameDataFile();
  RewardBanner::showText(scene, chineseOr("分享奖励已到账--生命值+3"));
  callActivity("setWxShareIndex", "()V");
}

std::string chapterNumeral(int levelId) {
  const int chapter = levelId / 20;
  const int count = static_cast<int>(std::size(kChapterNumerals));
  return kChapterNumerals[levelId >= 0 && chapter < count ? chapter : 0];
}

void addPictureLabel(engine::Node* background, const std::string& text, const PictureLabel& look) {
  engine::Label* label = engine::Label::createWithSystemFont(text, look.font, look.size);
  label->setTextColor(kPictureTextColour);
  label->setPosition(look.position);
  background->addChild(label);
}

// The background picture, or a blank node of the picture's size when the
// picture cannot be found, so the labels are still drawn where they belong.
engine::Node* pictureBackground() {
  char name[64];
  std::snprintf(name, sizeof name, kPictureBackground, kPictureBackgroundNumber);
  if (!engine::FileUtils::getInstance()->fullPathForFilename(name).empty()) {
    return engine::Sprite::create(name);
  }
  engine::log("分享图片背景缺失：%s", name);
  engine::Node* blank = engine::Node::create();
  blank->setContentSize(engine::Size(kPictureWidth, kPictureHeight));
  blank->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  return blank;
}

}  // namespace

void GameInfo::setWxShare(int kind, engine::Node* /*scene*/) {
  youmijifenqiang = 0;
  callActivity("setWxShare", "(I)V", {kind});
}

void GameInfo::getWXshareIndex(engine::Node* scene) {
  int result = 0;
  platform::JavaBridge::callStaticInt(kActivityClass, "getWxShareIndex", "()I", {}, &result);
  if (result == kFirstShareResult) {
    creditFirstShare(scene);
  } else if (result == kLivesShareResult) {
    creditLivesShare(scene);
  }
}

// Real elapsed time between the stamp and now, so month and year boundaries
// give no free share. A clock set back by less than a day still waits a whole
// day; a stamp a day or more ahead of the clock (the clock was set back, or was
// ahead when the share was stamped) says nothing about the last day and does
// not block, or the share would stay refused until the clock caught up.
int GameInfo::isTimeOut() {
  long long stamp = 0;
  if (!shareStampSeconds(&stamp)) return 0;
  const std::tm now = engine::Clock::localNow();
  const long long nowSeconds = calendarSeconds(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday,
                                               now.tm_hour, now.tm_min, now.tm_sec);
  if (stamp - nowSeconds >= kShareCooldown) return 0;
  const long long left = kShareCooldown - (nowSeconds - stamp);
  return static_cast<int>(std::clamp(left, 0LL, kShareCooldown));
}

void GameInfo::getCutScreen(const char* fileName, int levelId, int score,
                            std::function<void(const std::string&)> done) {
  const std::string path = engine::FileUtils::getInstance()->getWritablePath() + fileName;
  engine::log("保存屏幕截图：%s", path.c_str());

  engine::RenderTexture* target = engine::RenderTexture::create(kPictureWidth, kPictureHeight);
  if (!target) return;
  target->getSprite()->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  target->setPosition(kPictureWidth / 2.0f, kPictureHeight / 2.0f);

  engine::Node* background = pictureBackground();
  background->setPosition(kPictureWidth / 2.0f, kPictureHeight / 2.0f);
  addPictureLabel(background, std::to_string(score), kScoreLabel);
  // The endless modes (no level id) have no chapter and level to show.
  if (levelId >= 0) {
    addPictureLabel(background, chapterNumeral(levelId), kChapterLabel);
    addPictureLabel(background, std::to_string(levelId % 20 + 1), kLevelLabel);
  }

  target->beginWithClear(1, 1, 1, 1);
  target->visitNode(background);
  target->end();

  const bool saving = target->saveToFile(
      fileName, true, [done = std::move(done)](engine::RenderTexture*, const std::string& saved) {
        if (done) done(saved);
      });
  if (!saving) engine::log("分享图片保存失败：%s", path.c_str());
  engine::log("hh:     path   is       %s", path.c_str());
}

void GameInfo::showDM_View(int /*kind*/) {}
void GameInfo::showDMwall() {}
void GameInfo::findDMscore() {}
void GameInfo::getDomoMoney() {}
void GameInfo::checkDMwall(float /*dt*/) {}
