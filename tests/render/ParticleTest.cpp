// Particle systems from particle-designer files: emitting, finishing and
// removing themselves, embedded pictures, malformed files.

#include <zlib.h>

#include "engine/core/Scene.h"
#include "engine/io/Base64.h"
#include "engine/render/ParticleSystem.h"
#include "render/RenderFixture.h"

namespace rendertest {
namespace {

using engine::ParticleSystemQuad;

// Builds particle-designer data in memory, makes particle systems from it and steps the director
// to see how many particles live and what they draw. Some tests write property lists into the
// fixture's folder and load them by name; others pass a value map straight to the config or the
// system. The fixture gives the director its renderer and a scene, so a system has to be added to
// that scene before mainLoop moves it. Steps are mostly 1/60 s, so particle counts follow from
// rate, lifespan and number of frames.
std::vector<uint8_t> gzip(const std::string& bytes) {
  z_stream stream{};
  // 15 is the largest window, and adding 16 makes zlib write a gzip header and trailer instead of
  // its own.
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
  // compressBound allows for zlib's shorter wrapper; the extra 64 bytes leave room for the gzip
  // one, so a single deflate call with Z_FINISH can complete.
  std::vector<uint8_t> out(compressBound(static_cast<uLong>(bytes.size())) + 64);
  // next_in is not a pointer to const by default, hence the cast; deflate only reads from it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = out.data();
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  // The buffer was sized for the worst case, so it is cut down to the bytes actually written.
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return out;
}

/// A gravity emitter: 20 particles over 0.2 s, each living 0.3 s, white, 8 px.
std::string emitterPlist(const std::string& textureKeys, const std::string& extra = "") {
  // Speed and gravity of 0 keep the particles on the emitter, so a test can look for light at its
  // position. The finish size of -1 keeps the start size. The lifespan variance is an empty
  // element, so the reader also meets a number without text. No emission rate is given, which
  // leaves it to be worked out from maxParticles and the lifespan.
  return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>maxParticles</key><integer>20</integer>
<key>duration</key><real>0.2</real>
<key>emitterType</key><real>0</real>
<key>particleLifespan</key><real>0.3</real>
<key>particleLifespanVariance</key><integer></integer>
<key>startParticleSize</key><real>8</real>
<key>finishParticleSize</key><real>-1</real>
<key>speed</key><real>0</real>
<key>gravityx</key><real>0</real><key>gravityy</key><real>0</real>
<key>startColorRed</key><real>1</real><key>startColorGreen</key><real>1</real>
<key>startColorBlue</key><real>1</real><key>startColorAlpha</key><real>1</real>
<key>finishColorRed</key><real>1</real><key>finishColorGreen</key><real>1</real>
<key>finishColorBlue</key><real>1</real><key>finishColorAlpha</key><real>1</real>
<key>blendFuncSource</key><integer>770</integer>
<key>blendFuncDestination</key><integer>1</integer>
)" + textureKeys +
         extra + "</dict></plist>\n";
}

class ParticleTest : public RenderFixture {
 protected:
  void SetUp() override {
    // The base comes first: the lines below use its folder and its renderer.
    RenderFixture::SetUp();
    writePicture("dot.png", solidPixels(4, 4, kWhite), 4, 4);
    director = engine::Director::getInstance();
    // mainLoop draws through the director's renderer, so this is what lets a test read the drawn
    // frame back.
    director->setRenderer(renderer.get());
    scene = engine::Scene::create();
    director->runWithScene(scene);
  }

  std::string embeddedDot(bool compressed) {
    const std::string png = iotest::TempDir::read(dir.path() + "dot.png");
    const std::vector<uint8_t> bytes =
        compressed ? gzip(png) : std::vector<uint8_t>(png.begin(), png.end());
    // No test writes gone.png, so the picture can only come from the embedded data.
    return "<key>textureFileName</key><string>gone.png</string>"
           "<key>textureImageData</key><string>" +
           engine::Base64::encode(bytes) + "</string>";
  }

  engine::Director* director = nullptr;
  engine::Scene* scene = nullptr;
};

TEST_F(ParticleTest, EmitsForItsDurationThenRemovesItselfWhenAllParticlesDie) {
  dir.write("fx/burst.plist", emitterPlist("<key>textureFileName</key><string>dot.png</string>"));
  ParticleSystemQuad* system = ParticleSystemQuad::create("fx/burst.plist");
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->getTotalParticles(), 20);
  EXPECT_EQ(system->getBlendMode(), engine::BlendMode::Additive);
  system->setAutoRemoveOnFinish(true);
  system->setPosition(32, 32);
  scene->addChild(system);
  // Keep our own reference: the system frees itself from the scene when done.
  const engine::RefPtr<ParticleSystemQuad> keep(system);

  int most = 0;
  bool lit = false;
  int frames = 0;
  // The system leaving its parent ends the loop. The limit of 120 turns a system that never
  // finishes into a failed check instead of an endless loop.
  while (system->getParent() && frames < 120) {
    // Blending is additive, so without clearing, light from earlier frames would stay and add up.
    renderer->clear(kBlack);
    director->mainLoop(1.f / 60);
    // The step may just have removed the system, so its count is taken only while the scene still
    // holds it.
    if (system->getParent() == scene) {
      most = std::max(most, system->getParticleCount());
      lit = lit || renderer->readPixels().at(32, 32).r > 200;
    }
    ++frames;
  }
  // At 20 / 0.3, about 67 particles a second, 0.2 s of emission yields about 13: more than 5 and
  // below the limit of 20.
  EXPECT_GT(most, 5);
  EXPECT_LE(most, 20);
  EXPECT_TRUE(lit);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // 0.5 s at 60 frames a second is 30 frames; the bounds leave room for rounding to whole steps.
  EXPECT_GE(frames, 25);  // 0.2 s of emission plus 0.3 s of life
  EXPECT_LE(frames, 40);
}

TEST_F(ParticleTest, DurationOverrideAndParentScaleApply) {
  dir.write("fx/burst.plist", emitterPlist("<key>textureFileName</key><string>dot.png</string>"));
  engine::Node* holder = engine::Node::create();
  holder->setScale(3.f);
  holder->setPosition(32, 32);
  scene->addChild(holder);
  ParticleSystemQuad* endless = ParticleSystemQuad::create("fx/burst.plist");
  // This replaces the file's 0.2 s. With that duration the system would be finished after half of
  // the 60 frames below.
  endless->setDuration(ParticleSystemQuad::kDurationInfinity);
  holder->addChild(endless);
  for (int i = 0; i < 60; ++i) director->mainLoop(1.f / 60);
  EXPECT_TRUE(endless->isActive());
  EXPECT_GT(endless->getParticleCount(), 0);

  // 8 px particles at scale 3 cover 24 px around the emitter.
  renderer->clear(kBlack);
  // Visits the system alone, so the parent's scale and position have to be passed in as the
  // transform.
  endless->visit(*renderer, holder->getNodeToWorldTransform());
  const engine::PixelBuffer frame = renderer->readPixels();
  // 24 px reach 12 to each side of 32, so an offset of 10 is lit and one of 14 is not.
  EXPECT_GT(frame.at(32 + 10, 32).r, 200);
  EXPECT_EQ(frame.at(32 + 14, 32).r, 0);
}

TEST_F(ParticleTest, EmbeddedPicturesDecodeWhetherCompressedOrNot) {
  for (const bool compressed : {true, false}) {
    dir.write("fx/embedded.plist", emitterPlist(embeddedDot(compressed)));
    // Both rounds use the same names, so a texture cached in the first could answer for the second
    // without anything being decoded.
    engine::TextureCache::getInstance()->removeAllTextures();
    ParticleSystemQuad* system = ParticleSystemQuad::create("fx/embedded.plist");
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_FALSE(system->getTexture()->isPlaceholder()) << compressed;
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4) << compressed;
  }
}

TEST_F(ParticleTest, MalformedFilesLogAndNeverEmit) {
  // The last case turns maxParticles into 0: the first "20" in the text is that value, and the
  // position found in one copy holds for the other because both are built alike.
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"missing.plist", ""},
      {"garbage.plist", "this is not a property list"},
      {"array.plist", "<plist version=\"1.0\"><array/></plist>"},
      {"empty.plist", emitterPlist("", "").replace(emitterPlist("").find("20"), 2, "0")},
  };
  for (const auto& c : cases) {
    // Empty content stands for a file that is not there at all, so nothing is written.
    if (!c.content.empty()) dir.write(c.name, c.content);
    engine::Log::startCapture();
    ParticleSystemQuad* system = ParticleSystemQuad::create(c.name);
    const std::vector<std::string> lines = engine::Log::stopCapture();
    // A bad file still gives a system that can be added to a scene and stepped; the failure shows
    // in the log and in the particle count staying at 0.
    ASSERT_NE(system, nullptr) << c.name;
    EXPECT_FALSE(lines.empty()) << c.name;
    scene->addChild(system);
    for (int i = 0; i < 10; ++i) director->mainLoop(1.f / 60);
    EXPECT_EQ(system->getParticleCount(), 0) << c.name;
  }
}

engine::ValueMap emitterMap(std::initializer_list<std::pair<const char*, double>> fields) {
  engine::ValueMap map{{"maxParticles", engine::Value(20)},
                       {"particleLifespan", engine::Value(0.5)}};
  // Assignment comes after the two base entries, so a field given by the caller replaces the base
  // value: {"particleLifespan", 0} overrides 0.5.
  for (const auto& [key, value] : fields) map[key] = engine::Value(value);
  return map;
}

TEST_F(ParticleTest, WithoutAnEmissionRateMaxParticlesSpreadOverTheLifespan) {
  // A given rate wins. Otherwise it is maxParticles over the lifespan, 20 / 0.5 = 40; with
  // lifespan 0 the variance divides instead, 20 / 0.25 = 80; with neither, the rate is
  // maxParticles itself.
  const struct {
    const char* what;
    engine::ValueMap map;
    float rate;
  } cases[] = {
      {"given", emitterMap({{"emissionRate", 5}}), 5.f},
      {"over the lifespan", emitterMap({}), 40.f},
      {"lifespan 0: over its variance",
       emitterMap({{"particleLifespan", 0}, {"particleLifespanVariance", 0.25}}), 80.f},
      {"no lifespan at all", emitterMap({{"particleLifespan", 0}}), 20.f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::ParticleConfig config;
    ASSERT_TRUE(engine::ParticleConfig::fromValueMap(c.map, &config, nullptr));
    EXPECT_FLOAT_EQ(config.rate(), c.rate);
  }
  // A designer file with lifespan 0 and a variance emits.
  ParticleSystemQuad* system = ParticleSystemQuad::createWithDictionary(
      emitterMap({{"particleLifespan", 0}, {"particleLifespanVariance", 0.25}, {"duration", -1}}));
  scene->addChild(system);
  for (int i = 0; i < 10; ++i) director->mainLoop(1.f / 60);
  // Ten frames are a sixth of a second, so at 80 a second about 13 particles are born. Duration -1
  // keeps the emitter running throughout.
  EXPECT_GT(system->getParticleCount(), 0);
}

// Numbers no conversion to int may see: each falls back to its default with one line.
TEST_F(ParticleTest, UnusableNumbersFallBackToTheirDefaultsWithOneLine) {
  const double nan = std::nan("");
  // Several values lie outside the range of int or are not numbers at all, and converting such a
  // double is undefined behaviour. 0x2000 does fit an int but is not accepted as a blend factor.
  // Only a bad maxParticles makes the whole map unusable.
  const struct {
    const char* what;
    engine::ValueMap map;
    bool usable;
  } cases[] = {
      {"maxParticles 3e9", emitterMap({{"maxParticles", 3e9}}), false},
      {"maxParticles NaN", emitterMap({{"maxParticles", nan}}), false},
      {"positionType 1e10", emitterMap({{"positionType", 1e10}}), true},
      {"blend source -1", emitterMap({{"blendFuncSource", -1}}), true},
      {"blend destination 1e10", emitterMap({{"blendFuncDestination", 1e10}}), true},
      {"blend destination 0x2000", emitterMap({{"blendFuncDestination", 0x2000}}), true},
      {"start size infinite", emitterMap({{"startParticleSize", INFINITY}}), true},
      {"lifespan NaN", emitterMap({{"particleLifespan", nan}}), true},
      {"speed 1e300", emitterMap({{"speed", 1e300}}), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    engine::ParticleConfig config;
    engine::Log::startCapture();
    EXPECT_EQ(engine::ParticleConfig::fromValueMap(c.map, &config, nullptr), c.usable);
    // Exactly one line: a silent fallback fails this check, and so does reporting the same field
    // twice.
    EXPECT_EQ(engine::Log::stopCapture().size(), 1u);
    // A refused map promises nothing about the config, so its fields are not looked at.
    if (!c.usable) continue;
    // These checks run for each usable case, whichever field was bad, since a field left out of
    // the map takes its default as well.
    EXPECT_EQ(config.positionType, engine::ParticleConfig::PositionType::Free);
    // The defaults are 770 and 771 in decimal, the pair that the blend test below expects to give
    // Alpha.
    EXPECT_EQ(config.blendSource, 0x0302u);
    EXPECT_EQ(config.blendDestination, 0x0303u);
    EXPECT_TRUE(std::isfinite(config.startSize) && std::isfinite(config.life) &&
                std::isfinite(config.speed));
  }
}

TEST_F(ParticleTest, BlendFactorsMapToTheRenderersModes) {
  // In these cases the destination decides: 771 gives Alpha, 1 gives Additive and 0 gives None,
  // while sources 1 and 770 lead to the same mode.
  const struct {
    double source, destination;
    engine::BlendMode mode;
  } cases[] = {
      {1, 771, engine::BlendMode::Alpha},  // premultiplied: our pictures carry straight alpha
      {770, 771, engine::BlendMode::Alpha}, {770, 1, engine::BlendMode::Additive},
      {1, 1, engine::BlendMode::Additive},  {1, 0, engine::BlendMode::None},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.source) + "/" + std::to_string(c.destination));
    ParticleSystemQuad* system = ParticleSystemQuad::createWithDictionary(
        emitterMap({{"blendFuncSource", c.source}, {"blendFuncDestination", c.destination}}));
    EXPECT_EQ(system->getBlendMode(), c.mode);
  }
}

TEST_F(ParticleTest, YCoordFlippedDrawsThePictureUpsideDown) {
  std::vector<uint8_t> pixels = solidPixels(4, 4, kRed);
  // Byte 32 is where the third of four rows starts (8 pixels of 4 bytes). From there red is
  // cleared and blue set, so the first two rows stay red.
  for (size_t i = 8 * 4; i < pixels.size(); i += 4)
    pixels[i] = 0, pixels[i + 2] = 255;  // lower half blue
  writePicture("halves.png", pixels, 4, 4);
  for (const double flipped : {1.0, -1.0}) {
    SCOPED_TRACE(flipped);
    engine::ValueMap map = emitterMap({{"startParticleSize", 24},
                                       {"finishParticleSize", -1},
                                       {"duration", -1},
                                       {"yCoordFlipped", flipped}});
    // All eight colour parts are 1, so the tint is white and the picture's own red and blue reach
    // the frame unchanged.
    for (const char* colour : {"startColor", "finishColor"}) {
      for (const char* part : {"Red", "Green", "Blue", "Alpha"})
        map[std::string(colour) + part] = engine::Value(1.0);
    }
    map["textureFileName"] = engine::Value("halves.png");
    // The map was not read from a file, so the folder that holds the picture is passed along with
    // it.
    ParticleSystemQuad* system = ParticleSystemQuad::createWithDictionary(map, dir.path());
    system->setPosition(32, 32);
    scene->addChild(system);
    director->mainLoop(1.f / 60);
    // One step is not enough: at 20 / 0.5 = 40 a second, 1/60 s yields 0.67 of a particle, and the
    // second step brings it to 1.33.
    director->mainLoop(1.f / 60);
    ASSERT_GT(system->getParticleCount(), 0);
    // Wipes what the two steps drew, so the pixel read below comes from this single visit.
    renderer->clear(kBlack);
    system->visit(*renderer, engine::AffineTransform::identity());
    // A 24 px particle centred on 32 reaches from 20 to 44, so y 40 lies in its upper half. That
    // half is red for 1 and blue for -1.
    const engine::Color4B top = renderer->readPixels().at(32, 40);
    EXPECT_EQ(flipped < 0 ? top.b : top.r, 255);
    system->removeFromParent();
  }
}

}  // namespace
}  // namespace rendertest
