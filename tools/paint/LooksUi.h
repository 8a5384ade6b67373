/*
 * Declares the drawing functions for interface pictures, all with one signature: the canvas to
 * work on, the Picture to draw and a text painter. The Picture carries what the manifest parser
 * filled in: size, options, range number and language mark. Because the signature is shared, all
 * of these functions fit one function pointer type, and a new one has to keep the same parameters
 * to fit it too.
 */
#pragma once
// Looks of panels, buttons, icons and texts (see LooksUi.cpp).

#include "tools/paint/Canvas.h"
#include "tools/paint/Manifest.h"
#include "tools/paint/TextPainter.h"

namespace paint {

// The Picture is const, while the canvas and the text painter are plain references that a look may
// change. Nothing is returned, so the caller gets no status back; for a missing option,
// Picture::option and Picture::number take a fallback.
void lookClear(Canvas&, const Picture&, TextPainter&);
void lookPanel(Canvas&, const Picture&, TextPainter&);
void lookButton(Canvas&, const Picture&, TextPainter&);
void lookRoundButton(Canvas&, const Picture&, TextPainter&);
void lookBadge(Canvas&, const Picture&, TextPainter&);
void lookPill(Canvas&, const Picture&, TextPainter&);
void lookFrame(Canvas&, const Picture&, TextPainter&);
void lookTab(Canvas&, const Picture&, TextPainter&);
void lookText(Canvas&, const Picture&, TextPainter&);
void lookStamp(Canvas&, const Picture&, TextPainter&);
void lookOffer(Canvas&, const Picture&, TextPainter&);
void lookCard(Canvas&, const Picture&, TextPainter&);
void lookBar(Canvas&, const Picture&, TextPainter&);
void lookTopBar(Canvas&, const Picture&, TextPainter&);
void lookClose(Canvas&, const Picture&, TextPainter&);
void lookCheck(Canvas&, const Picture&, TextPainter&);
void lookArrow(Canvas&, const Picture&, TextPainter&);
void lookHand(Canvas&, const Picture&, TextPainter&);
void lookPadlock(Canvas&, const Picture&, TextPainter&);
void lookShackle(Canvas&, const Picture&, TextPainter&);
void lookGate(Canvas&, const Picture&, TextPainter&);
void lookTile(Canvas&, const Picture&, TextPainter&);
void lookLevelIcon(Canvas&, const Picture&, TextPainter&);
void lookObjective(Canvas&, const Picture&, TextPainter&);
void lookMascot(Canvas&, const Picture&, TextPainter&);
void lookBubble(Canvas&, const Picture&, TextPainter&);
void lookRow(Canvas&, const Picture&, TextPainter&);
void lookMedal(Canvas&, const Picture&, TextPainter&);
void lookAvatar(Canvas&, const Picture&, TextPainter&);
void lookPage(Canvas&, const Picture&, TextPainter&);
void lookMapPage(Canvas&, const Picture&, TextPainter&);
void lookUpgrade(Canvas&, const Picture&, TextPainter&);
void lookSkin(Canvas&, const Picture&, TextPainter&);
void lookTool(Canvas&, const Picture&, TextPainter&);
void lookTarget(Canvas&, const Picture&, TextPainter&);
void lookDanger(Canvas&, const Picture&, TextPainter&);
void lookLightEdge(Canvas&, const Picture&, TextPainter&);

}  // namespace paint
