#pragma once
// One finger on the screen, in world (frame) pixels, bottom-left origin.

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class Touch : public Ref {
 public:
  Touch() = default;

  int getID() const { return id_; }
  Vec2 getLocation() const { return location_; }
  Vec2 getPreviousLocation() const { return previous_; }
  Vec2 getStartLocation() const { return start_; }
  Vec2 getDelta() const { return location_ - previous_; }

  /// Input side: a new touch starts at p.
  void begin(int id, const Vec2& p) {
    id_ = id;
    start_ = previous_ = location_ = p;
  }
  /// Input side: the touch moved (or lifted) at p.
  void moveTo(const Vec2& p) {
    previous_ = location_;
    location_ = p;
  }

 private:
  int id_ = 0;
  Vec2 location_;
  Vec2 previous_;
  Vec2 start_;
};

}  // namespace engine
