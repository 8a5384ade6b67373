#pragma once
// Particle effects in the particle-designer plist format, from particles.manifest.

#include <string>
#include <utility>
#include <vector>

namespace packgen {

/// (file name, plist text) for every line of the table; false with "line N: why".
bool buildParticleFiles(const std::string& table,
                        std::vector<std::pair<std::string, std::string>>* files,
                        std::string* error);

}  // namespace packgen
