/*
 * Declares the looks that draw backgrounds and scenery, all with one signature, so that a caller
 * can choose any of them through a single function pointer type and pass the same arguments.
 */
#pragma once
// Looks of backgrounds and scenery (see LooksScene.cpp).

#include "tools/paint/Canvas.h"
#include "tools/paint/Manifest.h"
#include "tools/paint/TextPainter.h"

namespace paint {

void lookBack(Canvas&, const Picture&, TextPainter&);
void lookCloud(Canvas&, const Picture&, TextPainter&);
void lookBalloon(Canvas&, const Picture&, TextPainter&);
void lookTree(Canvas&, const Picture&, TextPainter&);
void lookHill(Canvas&, const Picture&, TextPainter&);
void lookLogo(Canvas&, const Picture&, TextPainter&);
void lookEnemy(Canvas&, const Picture&, TextPainter&);
void lookTear(Canvas&, const Picture&, TextPainter&);

}  // namespace paint
