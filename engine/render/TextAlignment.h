#pragma once
// Where text sits inside a label's box.

#include <cstdint>

namespace engine {

enum class TextHAlignment : uint8_t { Left, Center, Right };
enum class TextVAlignment : uint8_t { Top, Center, Bottom };

}  // namespace engine
