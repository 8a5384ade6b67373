/*
 * Turns a font name and a pixel size into an open SDL_ttf font. open() asks resolve() for a file
 * and a bold flag, and resolve() looks among the asset files first and then takes the fallback
 * file, which is searched for once per process. Opened fonts stay in one map behind a mutex, so
 * names that end on the same file, weight and size share a handle until closeAll().
 */
#include "engine/render/FontTable.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>

#include "engine/core/Log.h"
#include "engine/render/RenderFiles.h"

namespace engine {

namespace {

struct FontName {
  const char* name;
  bool bold;
};

// The names the game's texts use; none ships as a file, so all draw with the
// fallback font, "Helvetica Bold" in bold.
constexpr FontName kKnownNames[] = {
    {"Arail", false},      {"Arial", false},         {"Arial ", false},      {"Helvetica", false},
    {"Helvetica ", false}, {"Helvetica Bold", true}, {"Marker Felt", false},
};

constexpr const char* kKnownFallbackPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr const char* kFallbackFamily = "WenQuanYi Micro Hei";

std::mutex gFontMutex;
std::map<std::pair<std::string, int>, TTF_Font*> gOpenFonts;

bool isFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

std::string askFontconfig() {
  // The format has no newline, so the output can be used as a path as it is. fc-match names its
  // nearest match even when the family is not installed, so the file may belong to another font.
  const std::string command = std::string("fc-match -f '%{file}' '") + kFallbackFamily + "'";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  char buffer[512] = {};
  const size_t read = std::fread(buffer, 1, sizeof(buffer) - 1, pipe);
  pclose(pipe);
  return std::string(buffer, read);
}

std::string assetFontFile(const std::string& name) {
  if (name.empty()) return "";
  const bool hasExtension = name.size() > 4 && (name.ends_with(".ttf") || name.ends_with(".ttc") ||
                                                name.ends_with(".otf"));
  // "title.ttf" is tried as itself and then under fonts/; "Arial" skips the bare name and tries
  // "fonts/Arial", "Arial.ttf" and "fonts/Arial.ttf".
  const std::string candidates[] = {name, "fonts/" + name, name + ".ttf", "fonts/" + name + ".ttf"};
  for (const std::string& candidate : candidates) {
    if (!hasExtension && candidate == name) continue;  // a bare name is a family, not a file
    const std::string path = RenderFiles::findQuietly(candidate);
    if (!path.empty()) return path;
  }
  return "";
}

}  // namespace

std::string FontTable::fallbackFile() {
  // The static runs the search on the first call only: a later change of the environment setting
  // has no effect, and a failed search is remembered as "" too.
  static const std::string file = [] {
    if (const char* setting = std::getenv("CANDY_FONT"); setting && isFile(setting)) {
      return std::string(setting);
    }
    if (isFile(kKnownFallbackPath)) return std::string(kKnownFallbackPath);
    const std::string matched = askFontconfig();
    if (isFile(matched)) return matched;
    log("fonts: no CJK font found; labels stay empty");
    return std::string();
  }();
  return file;
}

FontTable::Resolved FontTable::resolve(const std::string& fontName) {
  Resolved resolved;
  for (const FontName& known : kKnownNames) {
    if (fontName == known.name) resolved.bold = known.bold;
  }
  resolved.file = assetFontFile(fontName);
  if (resolved.file.empty()) resolved.file = fallbackFile();
  return resolved;
}

TTF_Font* FontTable::open(const std::string& fontName, int pixelSize) {
  if (pixelSize <= 0) pixelSize = 1;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    log("fonts: SDL_ttf cannot start: %s", TTF_GetError());
    return nullptr;
  }
  const Resolved resolved = resolve(fontName);
  if (resolved.file.empty()) return nullptr;
  // Held from the lookup to the insertion, so two threads asking for the same new font cannot both
  // open it.
  const std::lock_guard<std::mutex> lock(gFontMutex);
  // The style is set on the handle itself, so bold and regular text from one file need separate
  // entries.
  const auto key = std::make_pair(resolved.file + (resolved.bold ? "#bold" : ""), pixelSize);
  if (const auto it = gOpenFonts.find(key); it != gOpenFonts.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(resolved.file.c_str(), pixelSize);
  if (!font) {
    log("fonts: cannot open %s: %s", resolved.file.c_str(), TTF_GetError());
    return nullptr;
  }
  if (resolved.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  gOpenFonts[key] = font;
  return font;
}

// Pointers that open() returned earlier dangle after this; the emptied map makes the next open()
// load the file again.
void FontTable::closeAll() {
  const std::lock_guard<std::mutex> lock(gFontMutex);
  for (auto& entry : gOpenFonts) TTF_CloseFont(entry.second);
  gOpenFonts.clear();
}

}  // namespace engine
