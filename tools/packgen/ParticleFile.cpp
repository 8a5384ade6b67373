/*
 * Turns a text table of particle effects into plist texts, one for each table line, and hands them
 * back as pairs of name and text without writing to disk. buildParticleFiles gives each line a
 * fresh set of defaults, lets apply change it word by word and passes the result to render. The
 * key table serves two of these steps: it lists the values that defaults sets to zero and the
 * words that apply looks up. The first bad word ends the whole run.
 */
#include "tools/packgen/ParticleFile.h"

#include <cstdio>
#include <map>

#include "tools/packgen/PlistWriter.h"
#include "tools/packgen/TableText.h"

namespace packgen {

namespace {

// Short table keys and the particle-designer keys they stand for. A value
// "a,b" sets the pair of keys; a colour "r,g,b,a" takes 0..255 per channel.
struct Key {
  const char* shortName;
  // The count of names is also how many numbers the word must give, in the same order:
  // gravity=0,-200 sets gravityx to 0 and gravityy to -200.
  std::vector<const char*> keys;
  double scale;  // multiplies the written value
};

const std::vector<Key>& keyTable() {
  // Built on the first call and shared by reference after that. The colour rows need 1 / 255.0, as
  // 1 / 255 in whole numbers would be 0; start=255,51,0,255 becomes 1, 0.2, 0 and 1.
  static const std::vector<Key> table = {
      {"max", {"maxParticles"}, 1},
      {"duration", {"duration"}, 1},
      {"life", {"particleLifespan"}, 1},
      {"lifevar", {"particleLifespanVariance"}, 1},
      {"angle", {"angle"}, 1},
      {"anglevar", {"angleVariance"}, 1},
      {"speed", {"speed"}, 1},
      {"speedvar", {"speedVariance"}, 1},
      {"size", {"startParticleSize"}, 1},
      {"sizevar", {"startParticleSizeVariance"}, 1},
      {"endsize", {"finishParticleSize"}, 1},
      {"endsizevar", {"finishParticleSizeVariance"}, 1},
      {"gravity", {"gravityx", "gravityy"}, 1},
      {"posvar", {"sourcePositionVariancex", "sourcePositionVariancey"}, 1},
      {"radial", {"radialAcceleration"}, 1},
      {"radialvar", {"radialAccelVariance"}, 1},
      {"tangential", {"tangentialAcceleration"}, 1},
      {"tangentialvar", {"tangentialAccelVariance"}, 1},
      {"emitter", {"emitterType"}, 1},
      {"maxradius", {"maxRadius"}, 1},
      {"maxradiusvar", {"maxRadiusVariance"}, 1},
      {"minradius", {"minRadius"}, 1},
      {"rotate", {"rotatePerSecond"}, 1},
      {"rotatevar", {"rotatePerSecondVariance"}, 1},
      {"spin", {"rotationStart", "rotationEnd"}, 1},
      {"spinvar", {"rotationStartVariance", "rotationEndVariance"}, 1},
      {"start",
       {"startColorRed", "startColorGreen", "startColorBlue", "startColorAlpha"},
       1 / 255.0},
      {"startvar",
       {"startColorVarianceRed", "startColorVarianceGreen", "startColorVarianceBlue",
        "startColorVarianceAlpha"},
       1 / 255.0},
      {"end",
       {"finishColorRed", "finishColorGreen", "finishColorBlue", "finishColorAlpha"},
       1 / 255.0},
      {"endvar",
       {"finishColorVarianceRed", "finishColorVarianceGreen", "finishColorVarianceBlue",
        "finishColorVarianceAlpha"},
       1 / 255.0},
  };
  return table;
}

// Every effect starts from these and the table line overrides them.
std::map<std::string, double> defaults() {
  std::map<std::string, double> v;
  // Zeroing comes first, so that each table key reaches the file even when nothing else sets it;
  // run after the assignments below, it would wipe them.
  for (const Key& k : keyTable()) {
    for (const char* key : k.keys) v[key] = 0;
  }
  v["maxParticles"] = 40;
  v["duration"] = 0.5;
  v["particleLifespan"] = 1;
  v["angle"] = 90;
  v["angleVariance"] = 180;
  v["speed"] = 150;
  v["startParticleSize"] = 24;
  v["finishParticleSize"] = 4;
  v["startColorRed"] = v["startColorGreen"] = v["startColorBlue"] = v["startColorAlpha"] = 1;
  // finishColorAlpha keeps the 0 from the loop, so particles fade out unless the line sets end.
  v["finishColorRed"] = v["finishColorGreen"] = v["finishColorBlue"] = 1;
  v["blendFuncSource"] = 770;     // source alpha
  v["blendFuncDestination"] = 1;  // one: additive glow
  v["sourcePositionx"] = v["sourcePositiony"] = 0;
  return v;
}

// Changes one setting from one word, so a later word overrides an earlier one. The returns use the
// comma operator: the message or texture is stored first, then the value after the comma is
// returned.
bool apply(const std::string& word, std::map<std::string, double>* v, std::string* texture,
           std::string* why) {
  const auto eq = word.find('=');
  if (eq == std::string::npos) return *why = "expected key=value, got '" + word + "'", false;
  const std::string key = word.substr(0, eq), value = word.substr(eq + 1);
  if (key == "texture") return *texture = value, true;
  if (key == "blend") {
    if (value != "additive" && value != "alpha") return *why = "blend is additive or alpha", false;
    (*v)["blendFuncDestination"] = value == "additive" ? 1 : 771;  // one / one minus source alpha
    return true;
  }
  for (const Key& k : keyTable()) {
    if (key != k.shortName) continue;
    std::vector<double> numbers;
    std::size_t from = 0;
    // With <= a value that is empty or ends in a comma still yields an empty piece, which strtod
    // cannot read, so "size=3," is refused instead of passing as 3.
    while (from <= value.size()) {
      const auto comma = value.find(',', from);
      const std::string piece =
          value.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
      char* end = nullptr;
      numbers.push_back(std::strtod(piece.c_str(), &end));
      if (end == piece.c_str()) return *why = "bad number in '" + word + "'", false;
      if (comma == std::string::npos) break;
      from = comma + 1;
    }
    // Counted before anything is stored, so a word with too few or too many numbers leaves v as it
    // was.
    if (numbers.size() != k.keys.size())
      return *why = "'" + key + "' takes " + std::to_string(k.keys.size()) + " numbers", false;
    for (std::size_t i = 0; i < numbers.size(); ++i) (*v)[k.keys[i]] = numbers[i] * k.scale;
    return true;
  }
  return *why = "unknown key '" + key + "'", false;
}

std::string render(const std::map<std::string, double>& v, const std::string& texture) {
  PlistWriter w;
  w.beginDict();
  // std::map walks its keys in sorted order, so the order of the words in a table line does not
  // affect the order in the file.
  for (const auto& [key, value] : v) {
    if (key == "maxParticles" || key == "emitterType" || key == "blendFuncSource" ||
        key == "blendFuncDestination") {
      w.integer(key, static_cast<long>(value));
    } else {
      w.real(key, value);
    }
  }
  w.string("textureFileName", texture);
  w.endDict();
  return w.text();
}

}  // namespace

// Appends to files. On a bad line the texts of the lines before it stay there, so the caller has
// to look at the result before using them.
bool buildParticleFiles(const std::string& table,
                        std::vector<std::pair<std::string, std::string>>* files,
                        std::string* error) {
  for (const TableLine& line : readTable(table)) {
    // The values and the texture are made anew inside the loop, so nothing set by one line carries
    // over to the next.
    auto v = defaults();
    std::string texture = "particle_dot.png", why;
    bool ok = true;
    for (std::size_t i = 1; ok && i < line.words.size(); ++i)
      ok = apply(line.words[i], &v, &texture, &why);
    if (!ok) {
      *error = "line " + std::to_string(line.number) + ": " + why;
      return false;
    }
    // The first word names the effect and is not read as a setting, which is why the loop above
    // starts at 1; each line must hold at least that word.
    files->emplace_back(line.words[0], render(v, texture));
  }
  return true;
}

}  // namespace packgen
