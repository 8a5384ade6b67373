#pragma once
// The physics-shape file in the PhysicsEditor plist format, from shapes.manifest.

#include <string>

namespace packgen {

/// Turns the shape table into the plist text; false with "line N: why" on a bad line.
bool buildShapeFile(const std::string& table, std::string* plist, std::string* error);

}  // namespace packgen
