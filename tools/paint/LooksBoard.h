/*
 * Declares functions that draw board pieces, plus two helpers that build a Shape and draw nothing
 * themselves, since they get no Canvas. Each look returns nothing and takes the same three
 * arguments, so one function pointer type can hold them all. candyShape is also called by
 * lookLevelIcon in LooksUi.cpp, which glosses the outline it gets back, so a change to how it
 * treats its centre or radius shows on the level icons too.
 */
#pragma once
// Looks of the pieces on the board (see LooksBoard.cpp).

#include <string>

#include "tools/paint/Canvas.h"
#include "tools/paint/Manifest.h"
#include "tools/paint/TextPainter.h"

namespace paint {

/// The outline of a colour candy: "tri", "rect", "pent", "hex" or round.
Shape candyShape(const std::string& kind, float cx, float cy, float r);
Shape tintDot(float cx, float cy, float r, Rgba colour);

// Canvas and TextPainter come as non-const references because drawing may change them; the Picture
// is const, so a look cannot alter the description it reads.
void lookCandy(Canvas&, const Picture&, TextPainter&);
void lookWrap(Canvas&, const Picture&, TextPainter&);
void lookRock(Canvas&, const Picture&, TextPainter&);
void lookGem(Canvas&, const Picture&, TextPainter&);
void lookIce(Canvas&, const Picture&, TextPainter&);
void lookNinja(Canvas&, const Picture&, TextPainter&);
void lookPin(Canvas&, const Picture&, TextPainter&);
void lookBomb(Canvas&, const Picture&, TextPainter&);
void lookBurst(Canvas&, const Picture&, TextPainter&);
void lookStar(Canvas&, const Picture&, TextPainter&);
void lookCoin(Canvas&, const Picture&, TextPainter&);
void lookHeart(Canvas&, const Picture&, TextPainter&);
void lookJoint(Canvas&, const Picture&, TextPainter&);
void lookSegment(Canvas&, const Picture&, TextPainter&);
void lookRing(Canvas&, const Picture&, TextPainter&);
void lookCrumble(Canvas&, const Picture&, TextPainter&);
void lookDigit(Canvas&, const Picture&, TextPainter&);
void lookPlatform(Canvas&, const Picture&, TextPainter&);
void lookPlatformFront(Canvas&, const Picture&, TextPainter&);
void lookRail(Canvas&, const Picture&, TextPainter&);
void lookBarrier(Canvas&, const Picture&, TextPainter&);
void lookTower(Canvas&, const Picture&, TextPainter&);
void lookWave(Canvas&, const Picture&, TextPainter&);
void lookWaterBody(Canvas&, const Picture&, TextPainter&);
void lookDot(Canvas&, const Picture&, TextPainter&);
void lookGlow(Canvas&, const Picture&, TextPainter&);

}  // namespace paint
