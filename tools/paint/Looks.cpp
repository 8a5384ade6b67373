/*
 * Resolves look names to drawing functions and lets one look embed another. Both paths share a
 * single name table, and every function in it has the same signature, so a caller needs only a
 * name, a canvas, a picture and a text painter.
 */
#include "tools/paint/Looks.h"

#include <unordered_map>

#include "tools/paint/LooksBoard.h"
#include "tools/paint/LooksScene.h"
#include "tools/paint/LooksUi.h"

namespace paint {

namespace {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A new look needs its entry here as well as its function; without it the name is
// simply not found.
const std::unordered_map<std::string, Look>& looks() {
  static const std::unordered_map<std::string, Look> table = {
      {"candy", lookCandy},
      {"wrap", lookWrap},
      {"rock", lookRock},
      {"gem", lookGem},
      {"ice", lookIce},
      {"ninja", lookNinja},
      {"pin", lookPin},
      {"bomb", lookBomb},
      {"burst", lookBurst},
      {"star", lookStar},
      {"coin", lookCoin},
      {"heart", lookHeart},
      {"joint", lookJoint},
      {"segment", lookSegment},
      {"ring", lookRing},
      {"crumble", lookCrumble},
      {"digit", lookDigit},
      {"platform", lookPlatform},
      {"platformfront", lookPlatformFront},
      {"rail", lookRail},
      {"barrier", lookBarrier},
      {"tower", lookTower},
      {"wave", lookWave},
      {"waterbody", lookWaterBody},
      {"dot", lookDot},
      {"glow", lookGlow},
      {"clear", lookClear},
      {"panel", lookPanel},
      {"button", lookButton},
      {"roundbutton", lookRoundButton},
      {"badge", lookBadge},
      {"pill", lookPill},
      {"frame", lookFrame},
      {"tab", lookTab},
      {"text", lookText},
      {"stamp", lookStamp},
      {"offer", lookOffer},
      {"card", lookCard},
      {"bar", lookBar},
      {"topbar", lookTopBar},
      {"close", lookClose},
      {"check", lookCheck},
      {"arrow", lookArrow},
      {"hand", lookHand},
      {"padlock", lookPadlock},
      {"shackle", lookShackle},
      {"gate", lookGate},
      {"tile", lookTile},
      {"levelicon", lookLevelIcon},
      {"objective", lookObjective},
      {"mascot", lookMascot},
      {"bubble", lookBubble},
      {"row", lookRow},
      {"medal", lookMedal},
      {"avatar", lookAvatar},
      {"page", lookPage},
      {"mappage", lookMapPage},
      {"upgrade", lookUpgrade},
      {"skin", lookSkin},
      {"tool", lookTool},
      {"target", lookTarget},
      {"danger", lookDanger},
      {"lightedge", lookLightEdge},
      {"back", lookBack},
      {"cloud", lookCloud},
      {"balloon", lookBalloon},
      {"tree", lookTree},
      {"hill", lookHill},
      {"logo", lookLogo},
      {"enemy", lookEnemy},
      {"tear", lookTear},
  };
  return table;
}

}  // namespace

// Uses find() rather than indexing, so an unknown name yields null and adds nothing. Callers must
// test the result before calling it.
Look findLook(const std::string& name) {
  const auto it = looks().find(name);
  return it == looks().end() ? nullptr : it->second;
}

// Looks take their size from the canvas they are given, so the inset is drawn on a temporary one
// of w x h and then blended into place. Anything a look paints beyond that box is cut off.
void drawInset(Canvas& canvas, TextPainter& text, const std::string& name,
               const std::map<std::string, std::string>& options, int x, int y, int w, int h) {
  const Look look = findLook(name);
  // Unknown names and empty boxes draw nothing. The size test has to come before the canvas is
  // built, because its constructor turns width times height into a pixel count.
  if (look == nullptr || w <= 0 || h <= 0) return;
  Canvas inset(w, h);
  // Only size, look name and options are filled in; a look that reads other fields, such as the
  // index or position, sees their defaults.
  Picture p;
  p.width = w;
  p.height = h;
  p.look = name;
  p.options = options;
  look(inset, p, text);
  // Blends, so transparent parts of the inset leave the canvas beneath visible.
  canvas.draw(inset, x, y);
}

}  // namespace paint
