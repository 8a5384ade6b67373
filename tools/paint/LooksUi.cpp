// Looks of panels, buttons, icons and texts.

#include "tools/paint/LooksUi.h"

#include <algorithm>
#include <cmath>

#include "tools/paint/LookKit.h"
#include "tools/paint/Looks.h"
#include "tools/paint/LooksBoard.h"

namespace paint {

namespace {

// Sizes are turned into floats so that halves and fractions keep their decimals: a width of 25
// gives a centre of 12.5, not 12.
float W(const Canvas& c) { return static_cast<float>(c.width()); }
float H(const Canvas& c) { return static_cast<float>(c.height()); }

// Draws the box, then the label, then the language mark, so that the mark ends up on top. The
// label keeps 8 pixels free on each side inside the inset and is at most 64 high. For a height of
// 60 and an inset of 3 it gets 60 - 6 - 10 = 44.
void boxWithLabel(Canvas& c, const Picture& p, TextPainter& text, const std::string& colour,
                  float radius, float inset, float rim) {
  box(c, colourOf(p, colour), radius, inset, rim);
  label(c, text, p.option("label"), W(c) / 2, H(c) / 2, W(c) - 2 * inset - 16,
        std::min(H(c) - 2 * inset - 10, 64.0f));
  languageMark(c, text, p.mark);
}

}  // namespace

// Draws nothing on purpose: the canvas stays just as it was handed over.
void lookClear(Canvas&, const Picture&, TextPainter&) {}

void lookPanel(Canvas& c, const Picture& p, TextPainter& text) {
  // The inset follows the shorter side within limits: a side of 100 gives 3, raised to 4; 300
  // gives 9; 600 gives 18, cut to 14.
  const float inset = std::clamp(minSide(c) * 0.03f, 4.0f, 14.0f);
  const Rgba colour = colourOf(p, "cream");
  box(c, colour, std::min(40.0f, minSide(c) * 0.12f), inset,
      std::clamp(minSide(c) * 0.025f, 3.0f, 8.0f));
  // inner well so the children stand on a calm surface
  const float hw = W(c) / 2 - inset * 3, hh = H(c) / 2 - inset * 3;
  // Small panels go without the well. A short side of 80 has an inset of 4 and a half size of 40 -
  // 12 = 28, too little; a side of 100 leaves 38 and gets one.
  if (hw > 30 && hh > 30) {
    c.fill(roundRect(W(c) / 2, H(c) / 2, hw, hh, std::min(30.0f, minSide(c) * 0.09f)),
           withAlpha(lighter(colour, 0.5f), 0.35f));
  }
  const std::string title = p.option("label");
  if (!title.empty()) {
    // The ribbon starts at the inset and the well at three times the inset, so it overlaps the
    // well's top and must be drawn after it. A panel of 400 by 300 gets a ribbon of 280 by 48.
    const float tw = std::min(W(c) * 0.7f, 360.0f), th = std::min(56.0f, H(c) * 0.16f);
    const Shape ribbon = roundRect(W(c) / 2, inset + th * 0.5f, tw / 2, th / 2, th / 2);
    const Rgba rib = darker(colourNamed(p.option("colour2", "orange")), 0.0f);
    c.fill(ribbon, vertical(lighter(rib, 0.25f), darker(rib, 0.15f), inset, inset + th));
    c.stroke(ribbon, 2.5f, withAlpha(darker(rib, 0.45f), 0.9f));
    label(c, text, title, W(c) / 2, inset + th * 0.5f, tw - 24, th * 0.7f);
  }
  languageMark(c, text, p.mark);
}

// Without a price the word is centred on the whole button; with one, only the room beside the
// price is used. The price itself is not drawn here.
void lookButton(Canvas& c, const Picture& p, TextPainter& text) {
  const float inset = std::max(2.0f, H(c) * 0.05f);
  // price=X: the game writes a price centred at X on this button; the word
  // keeps to the wider side of it so that the two never overlap.
  const float price = p.number("price", 0);
  // A missing price reads as 0, so zero and negative values both mean a plain button.
  if (price <= 0) {
    boxWithLabel(c, p, text, "green", H(c) * 0.4f, inset, inset);
    return;
  }
  constexpr float kPriceHalfWidth = 28;
  box(c, colourOf(p, "green"), H(c) * 0.4f, inset, inset);
  // With width 200, inset 3 and price 150, the word runs from 11 to 122. At price 50 it runs from
  // 78 to 189. A price exactly in the middle puts the word on the right. Half the width has to
  // exceed the inset by more than 36, or a price in the middle leaves no room for the word.
  const bool wordLeft = price > W(c) / 2;
  const float from = wordLeft ? inset + 8 : price + kPriceHalfWidth;
  const float to = wordLeft ? price - kPriceHalfWidth : W(c) - inset - 8;
  label(c, text, p.option("label"), (from + to) / 2, H(c) / 2, to - from,
        std::min(H(c) - 2 * inset - 10, 64.0f));
  languageMark(c, text, p.mark);
}

void lookRoundButton(Canvas& c, const Picture& p, TextPainter& text) {
  const float r = minSide(c) / 2 - 3;
  glossy(c, circle(W(c) / 2, H(c) / 2, r), colourOf(p, "orange"), std::max(2.0f, r * 0.06f));
  c.stroke(circle(W(c) / 2, H(c) / 2, r * 0.86f), std::max(1.5f, r * 0.04f), {1, 1, 1, 0.55f});
  // The label box has half sizes 0.75r and 0.35r, so its corners lie about 0.83r from the centre,
  // just inside the white ring at 0.86r. A wider or taller box would run into the ring.
  label(c, text, p.option("label"), W(c) / 2, H(c) / 2, r * 1.5f, r * 0.7f);
  languageMark(c, text, p.mark);
}

void lookBadge(Canvas& c, const Picture& p, TextPainter& text) {
  const float r = minSide(c) / 2 - 2;
  glossy(c, circle(W(c) / 2, H(c) / 2, r), colourOf(p, "blue"));
  // Without an inner ring the label may be taller than on lookRoundButton: its corners reach about
  // 0.96r, still within the disc.
  label(c, text, p.option("label"), W(c) / 2, H(c) / 2, r * 1.5f, r * 1.2f);
  languageMark(c, text, p.mark);
}

void lookPill(Canvas& c, const Picture& p, TextPainter& text) {
  // The corner radius equals the half height, which makes both ends half circles.
  const Shape pill = roundRect(W(c) / 2, H(c) / 2, W(c) / 2 - 1, H(c) / 2 - 1, H(c) / 2 - 1);
  glossy(c, pill, colourOf(p, "grey"), 1.5f);
  // Taking 0.6 of the height off the width keeps the text away from the round ends: a pill of 120
  // by 40 leaves 96 by 28. The width must therefore be more than 0.6 of the height.
  label(c, text, p.option("label"), W(c) / 2, H(c) / 2, W(c) - H(c) * 0.6f, H(c) * 0.7f);
}

void lookFrame(Canvas& c, const Picture& p, TextPainter&) {
  const Rgba colour = colourOf(p, "cream");
  const float rim = std::clamp(minSide(c) * 0.08f, 3.0f, 8.0f);
  const Shape outer = roundRect(W(c) / 2, H(c) / 2, W(c) / 2 - 2, H(c) / 2 - 2, minSide(c) * 0.22f);
  // The fill is only partly opaque, so whatever the frame is laid over still shows through.
  c.fill(outer, withAlpha(lighter(colour, 0.4f), 0.55f));
  // The outline is pulled in by half the rim width, so that a stroke centred on it ends at the
  // outer shape's edge. The thin white line then sits one pixel further in than the full rim. For
  // a short side of 100 the rim is 8 and the two outlines are shrunk by 4 and 9.
  c.stroke(inflate(outer, -rim / 2), rim, withAlpha(darker(colour, 0.35f), 0.95f));
  c.stroke(inflate(outer, -rim - 1), 1.5f, {1, 1, 1, 0.6f});
}

void lookTab(Canvas& c, const Picture& p, TextPainter& text) {
  const Rgba colour = colourOf(p, "orange");
  // Moving the centre down by 6 and cutting the half height by 6 leaves 12 pixels free at the top
  // while the tab still reaches the bottom edge. A canvas 80 high gets a tab from 12 to 80.
  const Shape tab = roundRect(W(c) / 2, H(c) / 2 + 6, W(c) / 2 - 4, H(c) / 2 - 6, 18);
  glossy(c, tab, colour, 2.5f);
  label(c, text, p.option("label"), W(c) / 2, H(c) / 2 + 4, W(c) - 22, H(c) * 0.38f);
}

void lookText(Canvas& c, const Picture& p, TextPainter& text) {
  const Rgba colour = colourOf(p, "white");
  // Both text colours come from the one option, a lightened shade and a much darker one, so the
  // pair keeps its contrast whatever colour is chosen.
  label(c, text, p.option("label"), W(c) / 2, H(c) / 2, W(c) - 6, H(c) - 4, lighter(colour, 0.15f),
        withAlpha(darker(colour, 0.6f), 0.95f));
  languageMark(c, text, p.mark);
}

void lookStamp(Canvas& c, const Picture& p, TextPainter& text) {
  const Rgba colour = colourOf(p, "red");
  // Only the plate is turned about the centre of the canvas. The label is drawn afterwards without
  // a turn and stays level.
  const Shape s = rotate(roundRect(W(c) / 2, H(c) / 2, W(c) * 0.42f, H(c) * 0.32f, 10), W(c) / 2,
                         H(c) / 2, -10);
  glossy(c, s, colour, 2);
  label(c, text, p.option("label"), W(c) / 2, H(c) / 2, W(c) * 0.75f, H(c) * 0.45f);
  languageMark(c, text, p.mark);
}

void lookOffer(Canvas& c, const Picture& p, TextPainter& text) {
  box(c, colourOf(p, "green"), 30, 6, 5);
  // The gem takes the band from 0.12 to 0.57 of the height. The label box begins 20 pixels above
  // 0.66, so it clears the gem from a height of about 223 on.
  drawInset(c, text, "gem", {{"colour", "cyan"}}, static_cast<int>(W(c) * 0.22f),
            static_cast<int>(H(c) * 0.12f), static_cast<int>(W(c) * 0.56f),
            static_cast<int>(H(c) * 0.45f));
  label(c, text, p.option("label"), W(c) / 2, H(c) * 0.66f, W(c) - 40, 40);
  languageMark(c, text, p.mark);
}

void lookCard(Canvas& c, const Picture& p, TextPainter& text) {
  const Rgba colour = colourOf(p, "orange");
  box(c, colour, 28, 6, 4);
  // The coin has a fixed place from x 24 to 104, while the label box begins at a quarter of the
  // width. The two stay apart once the card is at least 416 wide.
  drawInset(c, text, "coin", {{"colour", "gold"}}, 24, static_cast<int>(H(c) / 2 - 40), 80, 80);
  label(c, text, p.option("label"), W(c) * 0.58f, H(c) / 2, W(c) * 0.66f,
        std::min(60.0f, H(c) * 0.5f));
  languageMark(c, text, p.mark);
}

void lookBar(Canvas& c, const Picture& p, TextPainter&) {
  const Rgba colour = colourOf(p, "green");
  const Shape bar = roundRect(W(c) / 2, H(c) / 2, W(c) / 2, H(c) / 2, std::min(H(c) / 2, 14.0f));
  c.fill(bar, vertical(lighter(colour, 0.4f), darker(colour, 0.2f), 0, H(c)));
  // The light strip is cut with the bar itself, since near the round ends it could otherwise stick
  // out past the outline.
  c.fill(intersect(roundRect(W(c) / 2, H(c) * 0.3f, W(c) / 2 - 3, H(c) * 0.15f, H(c) * 0.15f), bar),
         {1, 1, 1, 0.35f});
  c.stroke(bar, 1.5f, withAlpha(darker(colour, 0.4f), 0.7f));
}

void lookTopBar(Canvas& c, const Picture& p, TextPainter&) {
  const Rgba colour = colourOf(p, "pink");
  // The shape begins 20 pixels above the canvas and ends at its lower edge, so the upper corners
  // are mostly cut away and only the lower ones look round.
  c.fill(roundRect(W(c) / 2, H(c) / 2 - 10, W(c) / 2, H(c) / 2 + 10, 24),
         vertical(lighter(colour, 0.3f), darker(colour, 0.2f), 0, H(c)));
  // Dots sit at x 20, 68, 116 and so on, as far as the width allows. The last one may be cut by
  // the right edge.
  for (float x = 20; x < W(c); x += 48)
    c.fill(circle(x, H(c) - 12, 5), withAlpha(lighter(colour, 0.6f), 0.8f));
}

void lookClose(Canvas& c, const Picture& p, TextPainter&) {
  const float cx = W(c) / 2, cy = H(c) / 2, r = minSide(c) / 2 - 3;
  glossy(c, circle(cx, cy, r), colourOf(p, "red"), 2.5f);
  // Each arm ends about 0.57r from the centre, plus 0.13r for its round tip, so the cross reaches
  // roughly 0.7r and stays within the disc.
  const float k = r * 0.4f;
  c.fill(capsule({cx - k, cy - k}, {cx + k, cy + k}, r * 0.13f), {1, 1, 1, 1});
  c.fill(capsule({cx - k, cy + k}, {cx + k, cy - k}, r * 0.13f), {1, 1, 1, 1});
}

void lookCheck(Canvas& c, const Picture& p, TextPainter&) {
  const Rgba colour = colourOf(p, "green");
  const float w = W(c), h = H(c);
  // The two strokes share the point at 0.4w, 0.82h, which closes the bend. They are united first
  // so that the gloss treats the tick as one piece.
  const Shape tick = unite(capsule({w * 0.15f, h * 0.5f}, {w * 0.4f, h * 0.82f}, h * 0.1f),
                           capsule({w * 0.4f, h * 0.82f}, {w * 0.85f, h * 0.15f}, h * 0.1f));
  glossy(c, tick, colour);
}

// Builds the arrow pointing right and turns it afterwards for the other directions. An unknown dir
// keeps pointing right.
void lookArrow(Canvas& c, const Picture& p, TextPainter&) {
  const std::string dir = p.option("dir", "right");
  const float w = W(c), h = H(c);
  Shape arrow = inflate(polygon({{w * 0.15f, h * 0.35f},
                                 {w * 0.5f, h * 0.35f},
                                 {w * 0.5f, h * 0.12f},
                                 {w * 0.88f, h * 0.5f},
                                 {w * 0.5f, h * 0.88f},
                                 {w * 0.5f, h * 0.65f},
                                 {w * 0.15f, h * 0.65f}}),
                        2);
  // Positive angles turn clockwise on screen, as y grows downwards, so 90 points down. The turn
  // does not swap width and height: up and down need a roughly square canvas, or the long axis
  // runs off it.
  const float turn = dir == "left" ? 180.0f : dir == "down" ? 90.0f : dir == "up" ? -90.0f : 0.0f;
  if (turn != 0) arrow = rotate(arrow, w / 2, h / 2, turn);
  glossy(c, arrow, colourOf(p, "orange"), 2.5f);
}

void lookHand(Canvas& c, const Picture&, TextPainter&) {
  const float w = W(c), h = H(c);
  const Rgba skin{1.0f, 0.85f, 0.7f, 1};
  const Shape finger = capsule({w * 0.3f, h * 0.12f}, {w * 0.3f, h * 0.55f}, w * 0.1f);
  const Shape palm = roundRect(w * 0.5f, h * 0.7f, w * 0.3f, h * 0.2f, w * 0.14f);
  glossy(c, unite(finger, palm), skin, 2);
  // Two short lines at 0.52w and 0.64w mark the folded fingers. They come after the hand, which
  // would otherwise cover them.
  for (int i = 1; i <= 2; ++i) {
    c.stroke(capsule({w * (0.4f + 0.12f * i), h * 0.52f}, {w * (0.4f + 0.12f * i), h * 0.6f}, 1),
             1.2f, {0.6f, 0.4f, 0.3f, 0.7f});
  }
}

void lookPadlock(Canvas& c, const Picture& p, TextPainter&) {
  const float w = W(c), h = H(c);
  const Rgba colour = colourOf(p, "gold");
  // Cutting the band from 0.5h to 0.7h leaves only the upper bow, with a flat lower edge at 0.5h.
  // The lock body starts at 0.38h and is drawn next, so it hides that edge; swapping the two calls
  // would show it.
  c.stroke(subtract(roundRect(w / 2, h * 0.38f, w * 0.28f, h * 0.3f, w * 0.28f),
                    roundRect(w / 2, h * 0.6f, w, h * 0.1f, 0)),
           std::max(3.0f, w * 0.1f), darker(colour, 0.2f));
  glossy(c, roundRect(w / 2, h * 0.68f, w * 0.44f, h * 0.3f, w * 0.12f), colour);
  c.fill(circle(w / 2, h * 0.66f, w * 0.08f), darker(colour, 0.6f));
}

void lookShackle(Canvas& c, const Picture& p, TextPainter&) {
  const float w = W(c), h = H(c);
  // The cut removes everything from 0.78h down. Unlike in lookPadlock no body follows, so the
  // lower edge of the bow stays visible.
  c.stroke(subtract(roundRect(w / 2, h * 0.55f, w * 0.35f, h * 0.4f, w * 0.35f),
                    roundRect(w / 2, h * 0.9f, w, h * 0.12f, 0)),
           std::max(4.0f, w * 0.12f), darker(colourOf(p, "gold"), 0.15f));
}

void lookGate(Canvas& c, const Picture& p, TextPainter& text) {
  const float w = W(c), h = H(c);
  const Rgba colour = colourOf(p, "steel");
  const Shape arch = unite(roundRect(w / 2, h * 0.6f, w / 2 - 4, h * 0.38f, 10),
                           circle(w / 2, h * 0.35f, w / 2 - 4));
  glossy(c, arch, colour, 3);
  // Gives five bars, at 0.2, 0.35, 0.5, 0.65 and 0.8 of the width. Each is cut to the arch shrunk
  // by 6, so that no bar crosses the rim.
  for (float x = w * 0.2f; x < w * 0.85f; x += w * 0.15f)
    c.fill(intersect(capsule({x, 10}, {x, h - 10}, 4), inflate(arch, -6)), darker(colour, 0.35f));
  // The padlock comes last because the middle bars run behind it.
  drawInset(c, text, "padlock", {{"colour", "gold"}}, static_cast<int>(w * 0.3f),
            static_cast<int>(h * 0.42f), static_cast<int>(w * 0.4f), static_cast<int>(h * 0.4f));
}

void lookTile(Canvas& c, const Picture& p, TextPainter& text) {
  box(c, colourOf(p, "red"), 22, 4, 3);
  const std::string kind = p.option("kind", "heart");
  // Only "level" needs translating, to the star; other kinds are used directly as the name of the
  // look to inset, so a new kind must match an existing look. Its colour will be yellow unless it
  // is listed below.
  const std::string look = kind == "level" ? "star" : kind;
  drawInset(c, text, look,
            {{"colour", kind == "heart"  ? "red"
                        : kind == "coin" ? "gold"
                        : kind == "gem"  ? "cyan"
                                         : "yellow"}},
            static_cast<int>(W(c) / 2 - 24), 6, 48, 46);
}

void lookLevelIcon(Canvas& c, const Picture& p, TextPainter& text) {
  // The index is a state here: 0 to 3 is the number of stars won and 4 means locked. The colours
  // are fixed by that state, and the picture's own colour option is not read.
  const bool locked = p.index == 4;
  const Rgba colour = locked ? colourNamed("grey") : colourNamed("skyblue");
  const float w = W(c), h = H(c);
  glossy(c, roundRect(w / 2, h / 2, w / 2 - 5, h / 2 - 5, 24), colour, 3);
  if (locked) {
    drawInset(c, text, "padlock", {{"colour", "silver"}}, static_cast<int>(w * 0.3f),
              static_cast<int>(h * 0.22f), static_cast<int>(w * 0.4f), static_cast<int>(h * 0.5f));
    // A locked level shows neither stars nor candy.
    return;
  }
  for (int i = 0; i < 3; ++i) {
    // With index 2 the first two stars are gold and the third stays dark. The middle star sits
    // 0.04h higher than its neighbours, which gives the row a slight arc.
    const bool won = i < p.index;
    const float x = w * (0.22f + 0.28f * static_cast<float>(i)), y = h * (i == 1 ? 0.7f : 0.74f);
    const Shape s = star(x, y, w * 0.13f, w * 0.055f, 5);
    c.fill(s, won ? colourNamed("gold") : withAlpha(darker(colour, 0.4f), 0.7f));
    c.stroke(s, 1.5f, {0.4f, 0.25f, 0.1f, 0.8f});
  }
  // The candy is pink as long as no star has been won and orange from the first star on.
  glossy(c, candyShape("round", w / 2, h * 0.38f, w * 0.2f),
         colourNamed(p.index == 0 ? "pink" : "orange"));
}

void lookObjective(Canvas& c, const Picture& p, TextPainter& text) {
  // Icons by number: 0 time, 1 moves, 2 candies, 3 score, 4 star candies, 5 life,
  // 6 giant, 7 frozen, 8 ninja, 9 rocks, 10 let through, 11 mummy.
  static const char* const kLooks[] = {"clock", "steps", "candy", "star", "pin",   "heart",
                                       "candy", "ice",   "ninja", "rock", "arrow", "wrap"};
  static const char* const kColours[] = {"skyblue", "orange", "pink", "gold", "yellow", "red",
                                         "purple",  "blue",   "grey", "grey", "green",  "cream"};
  // The clamp keeps the table access in range: -1 is drawn like 0, and 12 like 11.
  const int i = std::clamp(p.index, 0, 11);
  const float w = W(c), h = H(c);
  glossy(c, circle(w / 2, h / 2, minSide(c) / 2 - 2), colourNamed(kColours[i]), 2);
  const std::string look = kLooks[i];
  // A short side of 100 gives a margin of 18 and a size of 64. The inset is placed from the top
  // left corner but the disc from the centre, so they line up only on a square canvas.
  const int in = static_cast<int>(minSide(c) * 0.18f), size = static_cast<int>(minSide(c)) - 2 * in;
  if (look == "clock") {
    c.fill(circle(w / 2, h / 2, size / 2.0f), {1, 1, 1, 1});
    c.fill(capsule({w / 2, h / 2}, {w / 2, h / 2 - size * 0.35f}, 2), {0.2f, 0.2f, 0.3f, 1});
    c.fill(capsule({w / 2, h / 2}, {w / 2 + size * 0.28f, h / 2}, 2), {0.2f, 0.2f, 0.3f, 1});
  } else if (look == "steps") {
    label(c, text, "123", w / 2, h / 2, size * 1.2f, size * 0.7f);
  } else {
    // One set of options serves every inset: the hexagon is for entry 6 and the downward direction
    // for the arrow. Entry 2 gets a red candy because its own table colour would be the same pink
    // as the disc behind it.
    std::map<std::string, std::string> opts{{"shape", i == 6 ? "hex" : "round"},
                                            {"colour", i == 2 ? "red" : kColours[i]},
                                            {"dir", "down"}};
    if (look == "pin") opts["colour"] = "gold";
    drawInset(c, text, look == "pin" ? "star" : look, opts, in, in, size, size);
    // The plus tells entry 6 from the other candy entry, and is drawn over the inset's upper right
    // part.
    if (i == 6) label(c, text, "+", w * 0.78f, h * 0.25f, w * 0.3f, h * 0.3f);
  }
}

void lookMascot(Canvas& c, const Picture& p, TextPainter&) {
  const float w = W(c), h = H(c);
  const Rgba colour = colourOf(p, "pink");
  glossy(c, circle(w / 2, h * 0.55f, minSide(c) * 0.42f), colour);
  for (float side : {-1.0f, 1.0f}) {
    c.fill(circle(w / 2 + side * w * 0.15f, h * 0.5f, w * 0.07f), {1, 1, 1, 1});
    // The pupils sit slightly nearer the middle than the whites, 0.14w against 0.15w, and a little
    // lower.
    c.fill(circle(w / 2 + side * w * 0.14f, h * 0.51f, w * 0.035f), {0.15f, 0.1f, 0.1f, 1});
  }
  // The band from 0.67h to 0.83h keeps only the lowest part of the circle, whose outline makes the
  // smile.
  c.stroke(
      intersect(circle(w / 2, h * 0.6f, w * 0.14f), roundRect(w / 2, h * 0.75f, w, h * 0.08f, 0)),
      2.5f, {0.5f, 0.15f, 0.2f, 1});
  c.fill(polygon({{w * 0.3f, h * 0.25f}, {w * 0.42f, h * 0.05f}, {w * 0.5f, h * 0.2f}}),
         darker(colour, 0.2f));
}

void lookBubble(Canvas& c, const Picture& p, TextPainter&) {
  const float w = W(c), h = H(c);
  // The tail's upper side lies inside the body, which ends at 0.85h. Because the two are united
  // before the stroke, no line is drawn between them.
  const Shape bubble =
      unite(roundRect(w / 2, h * 0.45f, w / 2 - 6, h * 0.4f, 30),
            polygon({{w * 0.7f, h * 0.8f}, {w * 0.85f, h - 4}, {w * 0.8f, h * 0.8f}}));
  c.shadow(bubble, 0, 4, 6, 0.3f);
  c.fill(bubble, colourOf(p, "white"));
  c.stroke(bubble, 3, {0.55f, 0.4f, 0.35f, 0.9f});
}

void lookRow(Canvas& c, const Picture& p, TextPainter&) {
  const Rgba colour = colourOf(p, "cream");
  const Shape row = roundRect(W(c) / 2, H(c) / 2, W(c) / 2 - 2, H(c) / 2 - 3, 12);
  // The lower shade is darkened only slightly, so the row stays light enough to carry content on
  // top.
  c.fill(row, vertical(lighter(colour, 0.3f), darker(colour, 0.08f), 0, H(c)));
  c.stroke(row, 2, withAlpha(darker(colour, 0.35f), 0.8f));
}

void lookMedal(Canvas& c, const Picture& p, TextPainter&) {
  const float w = W(c), h = H(c);
  c.fill(polygon({{w * 0.3f, 0}, {w * 0.45f, 0}, {w * 0.5f, h * 0.4f}, {w * 0.35f, h * 0.4f}}),
         colourNamed("red"));
  c.fill(polygon({{w * 0.55f, 0}, {w * 0.7f, 0}, {w * 0.65f, h * 0.4f}, {w * 0.5f, h * 0.4f}}),
         colourNamed("blue"));
  // The disc goes on last to cover the lower ends of both ribbons, which reach 0.4h; on a square
  // canvas its top is at 0.28h.
  glossy(c, circle(w / 2, h * 0.62f, minSide(c) * 0.34f), colourOf(p, "gold"));
}

void lookAvatar(Canvas& c, const Picture& p, TextPainter&) {
  const float w = W(c), h = H(c);
  const Rgba colour = colourOf(p, "skyblue");
  glossy(c, roundRect(w / 2, h / 2, w / 2 - 2, h / 2 - 2, 14), colour);
  c.fill(circle(w / 2, h * 0.4f, w * 0.18f), {1, 1, 1, 0.85f});
  // The shoulders would run down to 1.22h, so they are cut to a plate two pixels smaller all round
  // than the glossy one.
  c.fill(intersect(ellipse(w / 2, h * 0.92f, w * 0.32f, h * 0.3f),
                   roundRect(w / 2, h / 2, w / 2 - 4, h / 2 - 4, 12)),
         {1, 1, 1, 0.85f});
}

void lookPage(Canvas& c, const Picture& p, TextPainter& text) {
  // The panel brings its own title ribbon and language mark, and must come first because it fills
  // the area the rows are drawn on.
  lookPanel(c, p, text);
  for (int i = 0; i < 6; ++i) {
    // Six rows run from 0.22 to 0.77 of the height, 0.11 apart. The candy is 36 high and starts 18
    // above y, so it is centred on its bar. Neighbouring candies overlap if the page is lower than
    // about 328.
    const float y = H(c) * (0.22f + 0.11f * static_cast<float>(i));
    c.fill(roundRect(W(c) / 2, y, W(c) * 0.34f, 7, 7), {0.55f, 0.42f, 0.35f, 0.35f});
    drawInset(c, text, "candy",
              {{"shape", i % 2 ? "hex" : "round"}, {"colour", i % 2 ? "blue" : "pink"}},
              static_cast<int>(W(c) * 0.08f), static_cast<int>(y - 18), 36, 36);
  }
}

void lookMapPage(Canvas& c, const Picture& p, TextPainter& text) {
  const float w = W(c), h = H(c);
  const Rgba colour = colourOf(p, "green");
  const Shape island = roundRect(w / 2, h / 2, w / 2 - 6, h / 2 - 6, 60);
  c.shadow(island, 0, 6, 10, 0.35f);
  c.fill(island, vertical(lighter(colour, 0.45f), darker(colour, 0.1f), 0, h));
  c.stroke(island, 5, withAlpha(darker(colour, 0.4f), 0.9f));
  // a winding candy path across the page
  for (int i = 0; i < 9; ++i) {
    // t goes from 0 to 1 across the nine dots, and 6.3 is about one full turn in radians, so the
    // path makes a single wave. At i 2, t is 0.25, the sine is about 1 and the dot lands at 0.31w,
    // 0.74h.
    const float t = static_cast<float>(i) / 8;
    const float x = w * (0.12f + 0.76f * t), y = h * (0.62f + 0.12f * std::sin(t * 6.3f));
    c.fill(circle(x, y, 11), i % 2 ? Rgba{1, 1, 1, 0.85f} : withAlpha(colourNamed("pink"), 0.9f));
  }
  label(c, text, p.option("label"), w / 2, h * 0.3f, w * 0.7f, 40, {1, 1, 1, 0.85f},
        withAlpha(darker(colour, 0.5f), 0.8f));
  languageMark(c, text, p.mark);
}

// The kind sets the base colour, the inner symbol and the sign, each by its own chain of tests. A
// new kind has to be added to all three, or it falls back to pink, a heart and no sign. A grey
// colour option overrides the base and turns the inner colour to silver but leaves the symbol and
// sign alone.
void lookUpgrade(Canvas& c, const Picture& p, TextPainter& text) {
  const std::string kind = p.option("kind");
  const bool grey = p.option("colour") == "grey";
  const float w = W(c), h = H(c);
  const Rgba base = grey ? colourNamed("grey")
                         : colourNamed(kind == "spark"   ? "orange"
                                       : kind == "shake" ? "teal"
                                       : kind == "drop"  ? "purple"
                                                         : "pink");
  glossy(c, roundRect(w / 2, h / 2, w / 2 - 4, h / 2 - 4, 20), base);
  const std::string inner = kind == "spark" ? "bomb" : kind == "drop" ? "tool" : "heart";
  // The same options go to whichever symbol was chosen; the glove is meant for the tool that
  // "drop" shows.
  drawInset(c, text, inner, {{"colour", grey ? "silver" : "red"}, {"kind", "glove"}},
            static_cast<int>(w * 0.2f), static_cast<int>(h * 0.15f), static_cast<int>(w * 0.6f),
            static_cast<int>(h * 0.6f));
  const std::string sign = kind == "heartclock"  ? "+t"
                           : kind == "heartplus" ? "+1"
                           : kind == "shake"     ? "~"
                                                 : "";
  if (!sign.empty()) label(c, text, sign, w * 0.72f, h * 0.75f, w * 0.45f, h * 0.3f);
}

void lookSkin(Canvas& c, const Picture& p, TextPainter& text) {
  const bool grey = p.option("colour") == "grey";
  box(c, grey ? colourNamed("grey") : colourNamed("cream"), 20, 4, 3);
  static const char* const kShapes[] = {"tri", "rect", "pent", "hex", "round"};
  static const char* const kColours[] = {"red", "blue", "green", "yellow", "purple"};
  for (int i = 0; i < 4; ++i) {
    // Takes four neighbouring entries and wraps round after the fifth. Index 3 gives 3, 4, 0, 1:
    // yellow hexagon, purple round, red triangle, blue rectangle. The index must not be negative,
    // since the remainder would be negative too and read before the tables.
    const int k = (p.index + i) % 5;
    // i % 2 picks the column and i / 2 the row. Cells start at 0.12 and 0.5 and are 0.38 wide, so
    // the grid ends at 0.88 and is centred.
    drawInset(c, text, "candy",
              {{"shape", kShapes[k]},
               {"colour", grey ? "grey" : kColours[k]},
               {"skin", std::to_string(p.index)}},
              static_cast<int>(W(c) * (0.12f + 0.38f * static_cast<float>(i % 2))),
              static_cast<int>(H(c) * (0.12f + 0.38f * static_cast<float>(i / 2))),
              static_cast<int>(W(c) * 0.38f), static_cast<int>(H(c) * 0.38f));
  }
}

// Each kind is built from a few shapes laid back to front. An unknown kind ends in the last branch
// and draws the cube, while a missing one draws the glove.
void lookTool(Canvas& c, const Picture& p, TextPainter&) {
  const std::string kind = p.option("kind", "glove");
  const float w = W(c), h = H(c);
  const Rgba wood{0.62f, 0.42f, 0.25f, 1}, steel = colourNamed("steel");
  if (kind == "glove") {
    const Shape palm = roundRect(w * 0.5f, h * 0.6f, w * 0.26f, h * 0.24f, w * 0.14f);
    Shape g = palm;
    // Four fingers stand 0.12w apart, each tip 0.02w to the left of its root. All parts are united
    // before the gloss, so no seams show between fingers, thumb and palm.
    for (int i = 0; i < 4; ++i)
      g = unite(g, capsule({w * (0.32f + 0.12f * i), h * 0.45f},
                           {w * (0.3f + 0.12f * i), h * 0.15f}, w * 0.06f));
    g = unite(g, capsule({w * 0.3f, h * 0.62f}, {w * 0.12f, h * 0.45f}, w * 0.07f));
    glossy(c, g, colourNamed("purple"));
    c.fill(roundRect(w * 0.5f, h * 0.86f, w * 0.28f, h * 0.06f, 4), colourNamed("yellow"));
  } else if (kind == "pickaxe") {
    // The handle comes first so that the head covers its upper end.
    glossy(c, capsule({w * 0.25f, h * 0.85f}, {w * 0.62f, h * 0.3f}, w * 0.06f), wood);
    glossy(c,
           inflate(polygon({{w * 0.2f, h * 0.3f},
                            {w * 0.6f, h * 0.12f},
                            {w * 0.92f, h * 0.45f},
                            {w * 0.62f, h * 0.26f}}),
                   2),
           steel);
  } else if (kind == "detonator") {
    glossy(c, roundRect(w * 0.5f, h * 0.68f, w * 0.36f, h * 0.22f, 8), colourNamed("red"));
    // The rod starts at 0.46h, the top of the box, and ends at 0.18h, where the yellow grip drawn
    // next covers it.
    glossy(c, capsule({w * 0.5f, h * 0.46f}, {w * 0.5f, h * 0.18f}, w * 0.05f), steel);
    glossy(c, roundRect(w * 0.5f, h * 0.16f, w * 0.22f, h * 0.06f, 4), colourNamed("yellow"));
  } else if (kind == "dynamite") {
    // The sticks are 0.18w apart and 0.18w wide, so they touch without overlapping. The strap is a
    // little wider than the bundle.
    for (int i = 0; i < 3; ++i)
      glossy(c, roundRect(w * (0.32f + 0.18f * i), h * 0.6f, w * 0.09f, h * 0.28f, 5),
             colourNamed("red"));
    c.fill(roundRect(w * 0.5f, h * 0.6f, w * 0.32f, h * 0.05f, 2), colourNamed("brown"));
    c.fill(capsule({w * 0.5f, h * 0.32f}, {w * 0.62f, h * 0.14f}, 2), {0.3f, 0.3f, 0.3f, 1});
    c.fill(star(w * 0.64f, h * 0.12f, w * 0.1f, w * 0.04f, 6), colourNamed("yellow"));
  } else if (kind == "hammer") {
    glossy(c, capsule({w * 0.5f, h * 0.9f}, {w * 0.5f, h * 0.35f}, w * 0.06f), wood);
    glossy(c, roundRect(w * 0.5f, h * 0.25f, w * 0.38f, h * 0.15f, 8), colourNamed("orange"));
  } else {  // the mystic cube
    // The three faces meet at 0.55w, 0.35h. Moving that corner in one polygon means moving it in
    // the other two, or a gap opens.
    const Shape front = polygon({{w * 0.15f, h * 0.35f},
                                 {w * 0.55f, h * 0.35f},
                                 {w * 0.55f, h * 0.85f},
                                 {w * 0.15f, h * 0.85f}});
    const Shape top = polygon({{w * 0.15f, h * 0.35f},
                               {w * 0.45f, h * 0.12f},
                               {w * 0.85f, h * 0.12f},
                               {w * 0.55f, h * 0.35f}});
    const Shape side = polygon({{w * 0.55f, h * 0.35f},
                                {w * 0.85f, h * 0.12f},
                                {w * 0.85f, h * 0.62f},
                                {w * 0.55f, h * 0.85f}});
    glossy(c, front, colourNamed("purple"), 2);
    glossy(c, top, colourNamed("pink"), 2);
    glossy(c, side, colourNamed("blue"), 2);
    c.fill(star(w * 0.35f, h * 0.6f, w * 0.12f, w * 0.05f, 5), {1, 1, 1, 0.9f});
  }
}

void lookTarget(Canvas& c, const Picture& p, TextPainter&) {
  const float r = minSide(c) / 2 - 3;
  const Rgba colour = colourOf(p, "red");
  // The faint fill lets the picture underneath show through; the three rings mark the target more
  // strongly.
  c.fill(circle(W(c) / 2, H(c) / 2, r), withAlpha(colour, 0.18f));
  for (float k : {1.0f, 0.66f, 0.33f})
    c.stroke(circle(W(c) / 2, H(c) / 2, r * k), 4, withAlpha(colour, 0.75f));
}

void lookDanger(Canvas& c, const Picture& p, TextPainter&) {
  const Rgba colour = colourOf(p, "red");
  // The alpha falls evenly from 0.7 at the left edge through 0.35 in the middle to 0 at the right.
  // For the warning to come from another side, the picture has to be turned or mirrored by whoever
  // places it.
  c.fill(roundRect(W(c) / 2, H(c) / 2, W(c) / 2, H(c) / 2, 0), [=](float x, float) {
    return withAlpha(colour, 0.7f * (1.0f - x / static_cast<float>(c.width())));
  });
}

void lookLightEdge(Canvas& c, const Picture& p, TextPainter&) {
  const std::string dir = p.option("dir", "top");
  // Anything other than top or bottom, such as left or right, makes a vertical strip.
  const bool horizontal = dir == "top" || dir == "bottom";
  const float along = horizontal ? W(c) : H(c), across = horizontal ? H(c) : W(c);
  const Rgba colour = colourOf(p, "yellow");
  // One index step is a quarter of a turn, so indices 0 to 3 form a loop and 4 looks like 0 again.
  const float phase = static_cast<float>(p.index) * 0.25f;
  for (float t = 0; t < along; t += 40) {
    // k swings between 0 and 1 and sets the alpha of each light between 0.5 and 1. The first light
    // has k 1 at index 1 and k 0 at index 3. Neighbouring lights are one radian apart, so the
    // bright spot seems to wander along the strip.
    const float k = 0.5f + 0.5f * std::sin(t / 40 + phase * 6.28f);
    const float x = horizontal ? t + 20 : across / 2, y = horizontal ? across / 2 : t + 20;
    // The glow fades out at 0.45 of the strip's thickness but the circle ends at 0.35, so each
    // light keeps a faint visible rim.
    c.fill(circle(x, y, across * 0.35f),
           radial(x, y, across * 0.45f, withAlpha(lighter(colour, 0.5f), 0.5f + 0.5f * k),
                  withAlpha(colour, 0)));
  }
}

}  // namespace paint
