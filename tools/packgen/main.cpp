// Writes the physics-shape file and the particle effects of the asset pack.
//   candy_packgen SHAPES_TABLE PARTICLES_TABLE OUTDIR
// The shape file goes to OUTDIR/candy150325.plist, the effects to OUTDIR/img/.

#include <filesystem>
#include <iostream>

#include "tools/packgen/ParticleFile.h"
#include "tools/packgen/ShapeFile.h"
#include "tools/packgen/TableText.h"

// Stops at the first failure: 2 means wrong usage, 1 an unreadable table, a bad line or a failed
// write, 0 success. The shape file is already on disk when the particle table is parsed, so an
// error there leaves it in place.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: candy_packgen SHAPES_TABLE PARTICLES_TABLE OUTDIR\n";
    return 2;
  }
  std::string shapes, particles, plist, error;
  if (!packgen::readTextFile(argv[1], &shapes) || !packgen::readTextFile(argv[2], &particles)) {
    std::cerr << "candy_packgen: cannot read the tables\n";
    return 1;
  }
  const std::filesystem::path out = argv[3];
  // Creates OUTDIR as well and accepts existing directories. It must come before the writes, since
  // opening an output file does not create its directory.
  std::filesystem::create_directories(out / "img");
  if (!packgen::buildShapeFile(shapes, &plist, &error)) {
    std::cerr << argv[1] << ": " << error << "\n";
    return 1;
  }
  if (!packgen::writeTextFile((out / "candy150325.plist").string(), plist)) {
    std::cerr << "candy_packgen: cannot write the shape file\n";
    return 1;
  }
  std::vector<std::pair<std::string, std::string>> effects;
  if (!packgen::buildParticleFiles(particles, &effects, &error)) {
    std::cerr << argv[2] << ": " << error << "\n";
    return 1;
  }
  // Every effect is built in memory first, so a bad particle line means none is written.
  for (const auto& [name, text] : effects) {
    if (!packgen::writeTextFile((out / "img" / name).string(), text)) {
      std::cerr << "candy_packgen: cannot write " << name << "\n";
      return 1;
    }
  }
  std::cout << "candy_packgen: shapes and " << effects.size() << " particle effects\n";
  return 0;
}
