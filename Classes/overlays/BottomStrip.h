#pragma once
// The black strip with a message that rises from under the play screen's
// lower edge, stays a moment, drops away and removes itself: the tools'
// refusals, the tool buy popup's shortage and the lives panel's share notes.

#include <string>

namespace engine {
class Node;
class LayerColor;
}  // namespace engine

struct BottomStripLook {
  int z = 0;
  float rise = 60.f;  // design units the strip moves up in 0.1 s
  float stay = 2.f;   // seconds
};

/// Adds the strip to the parent; with an icon picture the icon stands left of
/// the text and the pair is centred.
engine::LayerColor* showBottomStrip(engine::Node* parent, const std::string& text,
                                    const BottomStripLook& look, const char* icon = nullptr);
