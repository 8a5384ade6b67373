#pragma once
// The six tools (play/PlayCodes.h): the play scene's command code, picture, price in
// diamonds and the text that tells what the tool does. The same index is used
// by the saved counts, the level's own stock, the tool bar and the shop.

#include <array>

#include "play/PlayCodes.h"

namespace tools {

/// Command code of tool 0 (tool i has kFirstToolCode + i).
constexpr int kFirstToolCode = 600;
constexpr int codeOf(int tool) { return kFirstToolCode + tool; }

struct ToolInfo {
  const char* picture;
  int diamondPrice;
  int textIndex;  // LocalText::my_Text entry describing the tool
};

constexpr std::array<ToolInfo, Tool::kCount> kTools = {{
    {"playtool0.png", 20, 17},
    {"playtool1.png", 10, 18},
    {"playtool2.png", 5, 19},
    {"playtool3.png", 20, 20},
    {"playtool4.png", 10, 21},
    {"playtool5.png", 30, 22},
}};

constexpr bool isTool(int tool) { return tool >= 0 && tool < Tool::kCount; }

}  // namespace tools
