// Draws every picture of the manifest into the asset folder.
//   candy_paint MANIFEST OUTDIR FONT [SIZES [SHEET]]
// SIZES, when given, receives one line "name WxH" per picture; SHEET, an
// overview of all pictures for looking the pack over.

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "tools/paint/Canvas.h"
#include "tools/paint/ContactSheet.h"
#include "tools/paint/Looks.h"
#include "tools/paint/Manifest.h"
#include "tools/paint/TextPainter.h"

namespace {

// An empty file counts as success and gives an empty string; out is left alone if the file can't
// be opened.
bool readFile(const std::string& path, std::string* out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *out = s.str();
  return true;
}

// Stops at the first failure and returns 1, leaving pictures already written in place. An empty
// list returns 0.
int paintAll(const std::vector<paint::Picture>& pictures, const std::filesystem::path& out,
             paint::TextPainter& text, paint::ContactSheet* sheet) {
  std::set<std::string> seen;
  for (const paint::Picture& p : pictures) {
    // Duplicates are judged by output path, since a second picture there would overwrite the
    // first; names may repeat.
    if (!seen.insert(p.path).second) {
      std::cerr << "candy_paint: " << p.path << " is listed twice\n";
      return 1;
    }
    const paint::Look look = paint::findLook(p.look);
    if (look == nullptr) {
      std::cerr << "candy_paint: unknown look '" << p.look << "' for " << p.name << "\n";
      return 1;
    }
    paint::Canvas canvas(p.width, p.height);
    look(canvas, p, text);
    if (sheet != nullptr) sheet->add(canvas);
    const std::filesystem::path file = out / p.path;
    // A picture's path may contain subfolders, which must exist before the save.
    std::filesystem::create_directories(file.parent_path());
    std::string error;
    if (!canvas.save(file.string(), &error)) {
      std::cerr << "candy_paint: cannot write " << file << ": " << error << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace

// Exits with 2 for bad usage, 1 when reading, parsing or painting fails, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: candy_paint MANIFEST OUTDIR FONT [SIZES [SHEET]]\n";
    return 2;
  }
  std::string text;
  if (!readFile(argv[1], &text)) {
    std::cerr << "candy_paint: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::vector<paint::Picture> pictures;
  std::string error;
  if (!paint::parseManifest(text, &pictures, &error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  paint::TextPainter painter(argv[3]);
  // Not fatal: the painter's draw returns at once when unavailable, so the looks can still call
  // it.
  if (!painter.available())
    std::cerr << "candy_paint: no font at " << argv[3] << ", pictures get no labels\n";
  paint::ContactSheet sheet(96);
  const int rc = paintAll(pictures, argv[2], painter, argc > 5 ? &sheet : nullptr);
  // A sheet that can't be saved is reported but leaves rc at 0, since the pictures themselves are
  // done.
  if (rc == 0 && argc > 5 && !sheet.save(argv[5], &error))
    std::cerr << "candy_paint: sheet: " << error << "\n";
  // Written only after every picture succeeded, so a failed run keeps the previous list. With five
  // arguments after the program name argc is 6 and both extras are made; with four, only this one.
  if (rc == 0 && argc > 4) {
    std::ofstream sizes(argv[4]);
    for (const paint::Picture& p : pictures)
      sizes << p.name << ' ' << p.width << 'x' << p.height << '\n';
  }
  IMG_Quit();
  if (rc == 0) std::cout << "candy_paint: " << pictures.size() << " pictures\n";
  return rc;
}
