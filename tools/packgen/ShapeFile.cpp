/*
 * Turns table lines into a plist of physics bodies. Each line gives a name, three material numbers
 * and one or more fixtures separated by a lone ";" word, and all fixtures of a body share its
 * material. Checking and writing happen in the same pass, so a bad line can leave the local writer
 * half filled; the caller's plist is assigned only after the whole table has passed.
 */
#include "tools/packgen/ShapeFile.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "tools/packgen/PlistWriter.h"
#include "tools/packgen/TableText.h"

namespace packgen {

namespace {

struct Point {
  double x = 0, y = 0;
};

std::string pointText(double x, double y) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "{ %.2f,%.2f }", x, y);
  return buf;
}

// The parse must consume at least one character and stop at the terminator: "3.5" passes, "3px"
// and "" fail.
bool number(const std::string& s, double* v) {
  char* end = nullptr;
  *v = std::strtod(s.c_str(), &end);
  return end != s.c_str() && *end == '\0';
}

void material(PlistWriter& w, const std::vector<double>& m) {
  w.real("density", m[0]);
  w.real("friction", m[1]);
  w.real("restitution", m[2]);
  w.integer("filter_categoryBits", 1);
  w.integer("filter_groupIndex", 0);
  w.integer("filter_maskBits", 65535);
  w.boolean("isSensor", false);
  w.string("id", "");
}

void polygonFixture(PlistWriter& w, const std::vector<double>& m, const std::vector<Point>& pts) {
  w.beginDict();
  material(w, m);
  w.string("fixture_type", "POLYGON");
  // The polygon list holds one unnamed array of points, hence two arrays opened in a row.
  w.beginArray("polygons");
  w.beginArray();
  for (const Point& p : pts) w.string("", pointText(p.x, p.y));
  w.endArray();
  w.endArray();
  w.endDict();
}

// One fixture: "circle R", "box HALFW HALFH", "regular R N STARTDEG" or "poly X,Y X,Y ...".
bool fixture(PlistWriter& w, const std::vector<double>& m, const std::vector<std::string>& f,
             std::string* why) {
  std::vector<double> v;
  // The loop is skipped for "poly", whose "X,Y" words number() would refuse; they are parsed
  // further down.
  for (std::size_t i = 1; i < f.size() && f[0] != "poly"; ++i) {
    double d = 0;
    if (!number(f[i], &d)) return *why = "bad number '" + f[i] + "'", false;
    v.push_back(d);
  }
  if (f[0] == "circle" && v.size() == 1) {
    w.beginDict();
    material(w, m);
    w.string("fixture_type", "CIRCLE");
    w.beginDict("circle");
    w.real("radius", v[0]);
    w.string("position", pointText(0, 0));
    w.endDict();
    w.endDict();
    return true;
  }
  std::vector<Point> pts;
  if (f[0] == "box" && v.size() == 2) {
    // Half sizes are given, so "box 10 5" spans 20 by 10 around the origin.
    pts = {{-v[0], -v[1]}, {v[0], -v[1]}, {v[0], v[1]}, {-v[0], v[1]}};
  } else if (f[0] == "regular" && v.size() == 3) {
    for (int i = 0; i < static_cast<int>(v[1]); ++i) {
      // The angle runs from the y axis towards x, as sine feeds x: "regular 10 4 0" gives (0,10),
      // (10,0), (0,-10), (-10,0).
      const double a = (v[2] + 360.0 * i / v[1]) * std::numbers::pi / 180.0;
      pts.push_back({v[0] * std::sin(a), v[0] * std::cos(a)});
    }
  } else if (f[0] == "poly" && f.size() >= 4) {
    for (std::size_t i = 1; i < f.size(); ++i) {
      Point p;
      if (std::sscanf(f[i].c_str(), "%lf,%lf", &p.x, &p.y) != 2)
        return *why = "bad point '" + f[i] + "'", false;
      pts.push_back(p);
    }
  } else {
    return *why = "bad fixture '" + f[0] + "'", false;
  }
  if (pts.size() > 8) return *why = "a polygon takes at most 8 points", false;
  polygonFixture(w, m, pts);
  return true;
}

}  // namespace

bool buildShapeFile(const std::string& table, std::string* plist, std::string* error) {
  PlistWriter w;
  w.beginDict();
  w.beginDict("bodies");
  for (const TableLine& line : readTable(table)) {
    const auto& words = line.words;
    std::string why;
    std::vector<double> m(3);
    // Name, three numbers and at least two fixture words, because the shortest fixture is "circle
    // R".
    bool ok = words.size() >= 6;
    for (int i = 0; ok && i < 3; ++i)
      ok = number(words[1 + static_cast<std::size_t>(i)], &m[static_cast<std::size_t>(i)]);
    if (!ok) why = "expected NAME DENSITY FRICTION RESTITUTION FIXTURE...";
    if (ok) {
      w.beginDict(words[0]);
      w.string("anchorpoint", "{ 0.5,0.5 }");
      w.beginArray("fixtures");
      std::vector<std::string> part;
      // Runs one step past the last word so that the end of the line closes a fixture just as ";"
      // does: "circle 5 ; box 2 3" gives two fixtures.
      for (std::size_t i = 4; ok && i <= words.size(); ++i) {
        if (i == words.size() || words[i] == ";") {
          // fixture() reads its first word unasked, so an empty part has to be refused before the
          // call.
          ok = !part.empty() && fixture(w, m, part, &why);
          part.clear();
        } else {
          part.push_back(words[i]);
        }
      }
      w.endArray();
      w.endDict();
    }
    if (!ok) {
      *error = "line " + std::to_string(line.number) + ": " + why;
      return false;
    }
  }
  w.endDict();
  w.beginDict("metadata");
  w.integer("format", 1);
  w.real("ptm_ratio", 32);
  w.endDict();
  w.endDict();
  *plist = w.text();
  return true;
}

}  // namespace packgen
