// The sample asset pack built into <build>/assets: the files the game asks for
// exist, have the sizes the layouts rely on, and the shape and particle files
// read back through the engine.

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/io/PhysicsShapeCache.h"

namespace {

// Ends in a slash, so names relative to the pack can be appended directly.
const std::string kPack = std::string(CANDY_BINARY_DIR) + "/assets/";

bool exists(const std::string& relative) { return std::filesystem::exists(kPack + relative); }

// Both ends are included and numbers are not padded: head "img/candy", 0 to 35 and ".png" give 36
// names, from img/candy0.png to img/candy35.png. If from is above to, the list is empty.
std::vector<std::string> numbered(const std::string& head, int from, int to,
                                  const std::string& tail) {
  std::vector<std::string> names;
  for (int i = from; i <= to; ++i) names.push_back(head + std::to_string(i) + tail);
  return names;
}

TEST(AssetPack, PicturesHaveTheSizesTheLayoutsUse) {
  struct Case {
    const char* name;
    int width, height;
  };
  const Case cases[] = {
      {"img/playtitlecount.png", 132, 25},   {"img/playtitlestar.png", 63, 59},
      {"img/water1.png", 243, 40},           {"img/water0.png", 241, 36},
      {"img/connet1.png", 68, 14},           {"img/connet11.png", 125, 18},
      {"img/playsechelptime1.png", 236, 29}, {"img/lvlshow1.png", 447, 77},
      {"img/boxsecclose.png", 56, 57},       {"img/test.png", 2, 2},
      {"img/playback0.jpg", 640, 960},       {"img/menuaction1_0.jpg", 640, 960},
      {"img/menuaction1_1.png", 338, 280},   {"img/about2.jpg", 960, 640},
  };
  for (const Case& c : cases) {
    SDL_Surface* s = IMG_Load((kPack + c.name).c_str());
    // A missing picture ends the test here, because the next lines read through the pointer. A
    // wrong size is only noted, so the other pictures are still measured.
    ASSERT_NE(s, nullptr) << c.name;
    EXPECT_EQ(s->w, c.width) << c.name;
    EXPECT_EQ(s->h, c.height) << c.name;
    SDL_FreeSurface(s);
  }
}

TEST(AssetPack, HolderPictureIsTransparent) {
  SDL_Surface* s = IMG_Load((kPack + "img/test.png").c_str());
  ASSERT_NE(s, nullptr);
  // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any platform, so alpha is
  // the fourth byte of a pixel whatever format the file has.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* px = static_cast<const uint8_t*>(rgba->pixels);
  // Relies on the picture being 2 x 2, as the size table demands: a row is 8 bytes without
  // padding, so the four alpha bytes sit at 3, 7, 11 and 15. A larger picture would be checked
  // only in part.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(px[i * 4 + 3], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
}

// A picture without a single visible pixel draws nothing on screen: a digit
// set painted without its digits leaves the score box empty.
TEST(AssetPack, EveryPictureButTheHolderShowsSomething) {
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kPack + "img")) {
    const std::filesystem::path& path = entry.path();
    // JPEG pictures have no alpha channel and cannot be transparent, so only PNG files are
    // examined.
    if (path.extension() != ".png" || path.filename() == "test.png") continue;
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr) << path;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    bool visible = false;
    // Both loops stop at the first pixel whose alpha is not zero; even an alpha of 1 counts as
    // visible.
    for (int y = 0; y < rgba->h && !visible; ++y) {
      // Rows are stepped by pitch, since a surface may pad its rows beyond width * 4 bytes.
      const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w && !visible; ++x) visible = row[x * 4 + 3] != 0;
    }
    EXPECT_TRUE(visible) << path.filename();
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(s);
    ++checked;
  }
  // Without this count an empty folder would pass, as the loop would have nothing to reject. At
  // least 101 pictures must have been examined.
  EXPECT_GT(checked, 100);
}

// All names are gathered first and then tested with EXPECT, so one run lists every missing file
// instead of stopping at the first.
TEST(AssetPack, PictureFamiliesAreComplete) {
  std::vector<std::string> names;
  auto add = [&](const std::vector<std::string>& more) {
    names.insert(names.end(), more.begin(), more.end());
  };
  add(numbered("img/candy", 0, 35, ".png"));
  add(numbered("img/icecandy", 0, 9, ".png"));
  add(numbered("img/barrier", 0, 66, ".png"));
  add(numbered("img/connet", 0, 11, ".png"));
  add(numbered("img/playtool", 0, 5, ".png"));
  add(numbered("img/winicon", 0, 11, ".png"));
  add(numbered("img/removeeffect", 0, 7, ".png"));
  add(numbered("img/chooseplayitem", 0, 4, ".png"));
  add(numbered("img/playback", 0, 8, ".jpg"));
  for (const char* prefix :
       {"greennum", "purplenum", "rednum", "candynum", "expnum", "playscore1_", "choosemapnum"}) {
    // Each prefix needs the ten digits: greennum gives img/greennum0.png to img/greennum9.png.
    add(numbered(std::string("img/") + prefix, 0, 9, ".png"));
  }
  for (int panel = 0; panel < 6; ++panel) {
    // The number of PNG layers that go with each panel's _0.jpg, indexed by panel. Panel 1 has 5,
    // so it needs menuaction1_0.jpg and menuaction1_1.png to menuaction1_5.png. A further panel
    // needs an entry here as well as a higher loop bound.
    const int layers[] = {2, 5, 5, 7, 8, 2};
    names.push_back("img/menuaction" + std::to_string(panel) + "_0.jpg");
    add(numbered("img/menuaction" + std::to_string(panel) + "_", 1, layers[panel], ".png"));
  }
  for (const std::string& n : names) EXPECT_TRUE(exists(n)) << n;
}

TEST(AssetPack, LanguagePicturesComeInThreeVariants) {
  const char* bases[] = {"winback",    "menuitem0",   "candylogo",        "lostback",
                         "threeview3", "stopsound3",  "toolstr5",         "choosemapstr7",
                         "choosemap8", "libao5",      "buytool13",        "six_unlock1",
                         "batterstr2", "bombsplash2", "playthreetitle99", "skinitemstr4",
                         "linkcount4"};
  for (const char* base : bases) {
    // The plain name is the simplified Chinese picture and _f the traditional one; each of the 17
    // bases needs all three files, 51 in total.
    for (const char* suffix : {".png", "_f.png", "_e.png"}) {
      EXPECT_TRUE(exists(std::string("img/") + base + suffix)) << base << suffix;
    }
  }
}

// How many pixels of two same-sized pictures differ inside [x0, x1) x [y0, y1)
// (top-left origin); -1 when a picture is missing or the sizes differ.
int differingPixels(const std::string& a, const std::string& b, int x0, int y0, int x1, int y1) {
  SDL_Surface* sa = IMG_Load((kPack + a).c_str());
  SDL_Surface* sb = IMG_Load((kPack + b).c_str());
  // Stays -1 unless both pictures load and their sizes match, which keeps "could not compare"
  // apart from 0, "no difference".
  int count = -1;
  if (sa != nullptr && sb != nullptr && sa->w == sb->w && sa->h == sb->h) {
    SDL_Surface* ra = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* rb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0);
    count = 0;
    // The rectangle is clamped to the picture, so callers may pass one that sticks out. One that
    // lies wholly outside compares nothing and yields 0, the same as a perfect match.
    for (int y = std::max(0, y0); y < std::min(ra->h, y1); ++y) {
      const auto* pa = static_cast<const uint8_t*>(ra->pixels) + y * ra->pitch;
      const auto* pb = static_cast<const uint8_t*>(rb->pixels) + y * rb->pitch;
      for (int x = std::max(0, x0); x < std::min(ra->w, x1); ++x) {
        // All four channels are compared, so a pixel counts once however many channels differ, and
        // a hidden colour difference under zero alpha counts too.
        if (std::memcmp(pa + x * 4, pb + x * 4, 4) != 0) ++count;
      }
    }
    SDL_FreeSurface(ra);
    SDL_FreeSurface(rb);
  }
  // Outside the block above, so that a picture that did load is freed when the other is missing or
  // has another size.
  if (sa != nullptr) SDL_FreeSurface(sa);
  if (sb != nullptr) SDL_FreeSurface(sb);
  return count;
}

// A traditional-Chinese player must not read simplified characters on the
// pictures of words: where the two scripts write a word differently the
// traditional picture differs from the simplified one beyond its corner mark,
// and where they write it alike only the mark tells them apart.
TEST(AssetPack, TraditionalPicturesWriteTheirWordsInTraditionalCharacters) {
  // Must cover the whole mark: a mark pixel outside this corner would count as a difference in the
  // word, failing the alike words and letting an untranslated one pass.
  constexpr int kMarkWidth = 40, kMarkHeight = 34;  // the language mark, top right
  struct Case {
    const char* base;
    bool wordsDiffer;
  };
  const Case cases[] = {
      {"winsprite7", true},           // 下一关 / 下一關
      {"menuitem0", true},            // 开始 / 開始
      {"candylogo", true},            // 糖果连连 / 糖果連連
      {"choosemapstr4", true},        // 糖果镇 / 糖果鎮
      {"stopsound0", true},           // 音效：开 / 音效：開
      {"six_unlock", true},           // 解锁 / 解鎖
      {"threeview0", true},           // 购买 / 購買
      {"pingjia2", true},             // 喜欢这个游戏吗？ / 喜歡這個遊戲嗎？
      {"libao1", true},               // 钻石礼包 / 鑽石禮包
      {"winsprite8", false},          // 分享
      {"playsecresetbutton", false},  // 重玩
  };
  for (const Case& c : cases) {
    const std::string simplified = std::string("img/") + c.base + ".png";
    const std::string traditional = std::string("img/") + c.base + "_f.png";
    SDL_Surface* s = IMG_Load((kPack + simplified).c_str());
    ASSERT_NE(s, nullptr) << simplified;
    // The size is copied out because the surface is freed on the next line.
    const int w = s->w, h = s->h;
    SDL_FreeSurface(s);
    // The two strips cover everything but the corner with the mark. For a picture 200 x 60, this
    // one takes rows 34 to 59 at full width, the next takes columns 0 to 159 of rows 0 to 33, and
    // columns 160 to 199 of those rows are left out.
    const int below = differingPixels(simplified, traditional, 0, kMarkHeight, w, h);
    const int beside = differingPixels(simplified, traditional, 0, 0, w - kMarkWidth, kMarkHeight);
    // Catches a missing or differently sized traditional picture before the counts are added. The
    // second count needs no check of its own, since it compares the same two files.
    ASSERT_GE(below, 0) << traditional;
    if (c.wordsDiffer) {
      EXPECT_GT(below + beside, 0)
          << c.base << ": the traditional picture shows the simplified word";
    } else {
      EXPECT_EQ(below + beside, 0) << c.base;
    }
  }
}

// The game writes a price on some buttons, at a fixed point of the picture
// (the tool and item dialogs' buy and upgrade faces, the unlock dialog's
// button, the lives refill): the button's own word must leave that spot clear
// in every language, or the price is drawn over it. Clear means the three
// language variants, whose words differ, agree there pixel for pixel.
TEST(AssetPack, PriceButtonsLeaveThePriceSpotClearOfTheirWord) {
  // Half the size of the tested spot, which is 32 x 16 pixels around the label's centre.
  constexpr int kHalfWidth = 16, kHalfHeight = 8;
  struct Case {
    const char* base;
    int x, yFromBottom;  // the price label's centre in the picture
  };
  const Case cases[] = {
      {"threeview0", 78, 50},   {"threeview1", 78, 48},   {"threeview2", 83, 50},
      {"threeview3", 78, 48},   {"six_unlock", 135, 43},  {"six_unlock1", 152, 43},
      {"secaddlife2", 135, 42}, {"secaddlife4", 135, 42},
  };
  for (const Case& c : cases) {
    const std::string base = std::string("img/") + c.base;
    SDL_Surface* s = IMG_Load((kPack + base + ".png").c_str());
    ASSERT_NE(s, nullptr) << base;
    // The table measures up from the bottom edge, while differingPixels counts rows from the top.
    // With threeview0 at (78, 50) and a picture 80 high, y is 30 and the spot covers columns 62 to
    // 93 and rows 22 to 37.
    const int y = s->h - c.yFromBottom;
    SDL_FreeSurface(s);
    for (const char* other : {"_f.png", "_e.png"}) {
      // Comparing both variants with the plain picture is enough, as two that equal it also equal
      // each other. A missing variant yields -1 and fails here too.
      EXPECT_EQ(differingPixels(base + ".png", base + other, c.x - kHalfWidth, y - kHalfHeight,
                                c.x + kHalfWidth, y + kHalfHeight),
                0)
          << c.base << other << ": the word reaches the price";
    }
  }
}

TEST(AssetPack, ShapeFileHoldsEveryPieceWithPictureSizedOutlines) {
  engine::PhysicsShapeCache* cache = engine::PhysicsShapeCache::getInstance();
  // The cache is a shared instance, so it is reset before loading to keep shapes from elsewhere
  // from answering the lookups, and again at the end for whatever runs next.
  cache->reset();
  ASSERT_TRUE(cache->addShapesWithFile(kPack + "candy150325.plist"));
  // These strings are lookup keys and must match the shape file letter for letter, "tariangle"
  // included.
  const char* candies[] = {"tariangle", "rect",  "pentagon",   "hexagon",
                           "round",     "stone", "changecandy"};
  for (const char* name : candies) {
    const engine::PhysicsShape* shape = cache->findShape(name);
    ASSERT_NE(shape, nullptr) << name;
    ASSERT_FALSE(shape->fixtures.empty()) << name;
    // Half the extent of the first outline: a circle supplies its radius, a polygon its largest
    // absolute x or y, not the distance to a corner. A vertex at (0.9, -0.5) gives 0.9, which is
    // 28.8 points and inside the accepted 26 to 32.
    float reach = shape->fixtures[0].radius;
    for (const b2Vec2& v : shape->fixtures[0].vertices) {
      reach = std::max({reach, std::abs(v.x), std::abs(v.y)});
    }
    // the candy pictures are 66 x 66 with outlines reaching 27..31 points from
    // the centre (32 points a metre)
    EXPECT_NEAR(reach * 32.0f, 29.0f, 3.0f) << name;
    EXPECT_GT(shape->fixtures[0].density, 0.0f) << name;
  }
  EXPECT_NE(cache->findShape("elevator"), nullptr);
  // The empty tail gives bare shape names, barrier0 to barrier9, without a file extension.
  for (const std::string& name : numbered("barrier", 0, 9, "")) {
    const engine::PhysicsShape* shape = cache->findShape(name);
    ASSERT_NE(shape, nullptr) << name;
    EXPECT_FALSE(shape->fixtures.empty()) << name;
  }
  cache->reset();
}

TEST(AssetPack, ParticleEffectsEndExceptTheEndlessOnes) {
  const char* endless[] = {"rain.plist", "snow1.plist", "tuowei.plist"};
  const char* finite[] = {
      "bomb.plist",         "overBoom.plist",        "bigboom.plist",        "bigboom1.plist",
      "chuizi.plist",       "stoneboom.plist",       "elevoterBom.plist",    "xiaochu.plist",
      "guding_effct.plist", "starboom0.plist",       "starboom3.plist",      "bengdaiboom0.plist",
      "bengdaiboom2.plist", "money_diao1.plist",     "money_diao2.plist",    "my_number.plist",
      "my_star.plist",      "xingxing_yellow.plist", "3star_1.plist",        "uplock.plist",
      "fireworks.plist",    "star-firework.plist",   "star-firework4.plist", "mofang.plist",
      "mofang2.plist",      "renzhe_candy.plist",    "flying-candy1.plist",  "flying-candy6.plist",
      "waterpao.plist"};
  auto* files = engine::FileUtils::getInstance();
  // An ASSERT inside the lambda leaves only the lambda, so an unreadable effect does not stop the
  // check of the remaining ones.
  auto check = [&](const char* name, bool forever) {
    const engine::ValueMap effect = files->getValueMapFromFile(kPack + "img/" + name);
    ASSERT_FALSE(effect.empty()) << name;
    const float duration = effect.at("duration").asFloat();
    // A negative duration marks an effect that runs until it is stopped. Zero fails in both
    // groups, so an effect belongs clearly to one of them.
    if (forever) {
      EXPECT_LT(duration, 0.0f) << name;
    } else {
      EXPECT_GT(duration, 0.0f) << name;
    }
    EXPECT_GT(effect.at("maxParticles").asInt(), 0) << name;
    // The texture name is taken relative to the img folder, where the effect files themselves lie.
    EXPECT_TRUE(exists("img/" + effect.at("textureFileName").asString())) << name;
  };
  for (const char* name : endless) check(name, true);
  for (const char* name : finite) check(name, false);
}

TEST(AssetPack, SoundsOfTheSoundTable) {
  // Only a pack with no sound folder at all is skipped; once the folder exists, every sound below
  // is required.
  if (!std::filesystem::exists(kPack + "sound"))
    GTEST_SKIP() << "built without sox and lame: silent pack";
  std::vector<std::string> names = numbered("link", 0, 19, ".mp3");
  for (const char* n :
       {"bomb",       "buytool",     "evaluation0",    "evaluation3", "explvlup",     "fulllink",
        "gameback0",  "gameback1",   "gameback2",      "ps_bg3",      "gravity",      "help",
        "lightsound", "newscore",    "onetask",        "ouchsuccess", "playfial",     "playstar",
        "playwin",    "removecandy", "removecandy2",   "secrect",     "skilllvlup",   "tool1",
        "tool3",      "tool4",       "tool5",          "touchfail",   "warning",      "water",
        "winscore",   "mp_coindrop", "mp_gemdrop",     "mp_levelup",  "mp_menustart", "mp_star",
        "mp_unlock",  "ps_ice",      "ps_life",        "ps_lifefull", "celebrate",    "item",
        "mummy",      "buzz",        "elevator_crash", "yanhuo",      "mp_ding"}) {
    names.push_back(std::string(n) + ".mp3");
  }
  // Needed as a WAV besides the MP3 of the same name; the loop above adds only .mp3 endings, so it
  // is listed by itself.
  names.push_back("ouchsuccess.wav");
  for (const std::string& n : names) {
    EXPECT_TRUE(exists("sound/" + n)) << n;
    // EXPECT_TRUE does not stop the test, and file_size throws for a missing file, so the size is
    // read only when the file is there. This way one absent sound does not hide the rest.
    if (exists("sound/" + n)) {
      // A file of 200 bytes or fewer fails, which catches empty or cut-off sounds that exist by
      // name only.
      EXPECT_GT(std::filesystem::file_size(kPack + "sound/" + n), 200u) << n;
    }
  }
}

}  // namespace
