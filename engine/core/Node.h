#pragma once
// The scene-graph node: transform, colour, children, actions and schedules.
//
// A parent retains its children. Rotation is in degrees clockwise, the anchor
// point is normalised to the content size, positions are in the parent's
// space (bottom-left origin, y up). See engine/README.md for the frame order
// and the lifetime rules.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Renderer.h"
#include "engine/core/Types.h"

namespace engine {

class Action;
class Scene;

class Node : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  static Node* create();
  virtual bool init();

  // --- children ---------------------------------------------------------
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  void removeFromParent();
  void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  void removeAllChildren();
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  /// Children in drawing order: by z, equal z in the order of adding.
  const std::vector<Node*>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  Node* getParent() const { return parent_; }
  /// The scene this node is in (walking up the parents), or null.
  Scene* getScene() const;
  virtual void reorderChild(Node* child, int localZOrder);

  // --- transform ----------------------------------------------------------
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchor_; }
  Vec2 getAnchorPointInPoints() const;
  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }
  virtual void setScale(float scale);
  virtual void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  /// The x scale (the uniform scale when x and y agree).
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }
  virtual void setRotation(float degreesClockwise);
  float getRotation() const { return rotation_; }
  virtual void setSkewX(float degrees);
  virtual void setSkewY(float degrees);
  float getSkewX() const { return skewX_; }
  float getSkewY() const { return skewY_; }

  AffineTransform getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  /// As above, with node points measured from the anchor point.
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  /// The content rectangle transformed into the parent's space (axis-aligned hull).
  Rect getBoundingBox() const;

  // --- look -----------------------------------------------------------------
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }
  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return opacity_; }
  /// Own opacity times the parent's displayed opacity when the parent cascades.
  uint8_t getDisplayedOpacity() const;
  void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return color_; }
  /// Own colour times the parent's displayed colour when the parent cascades.
  Color3B getDisplayedColor() const;
  void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
  bool isCascadeColorEnabled() const { return cascadeColor_; }

  // --- order and identity ---------------------------------------------------
  virtual void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }
  void setUserData(void* data) { userData_ = data; }
  void* getUserData() const { return userData_; }

  // --- actions --------------------------------------------------------------
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // --- schedules ------------------------------------------------------------
  /// Calls update(dt) once per frame while the node runs and is not paused.
  void scheduleUpdate();
  void unscheduleUpdate();
  virtual void update(float dt);
  /// Calls fn every `interval` seconds (0: every frame) under `key`.
  void schedule(std::function<void(float)> fn, float interval, const std::string& key);
  /// Calls fn once, `delay` seconds from now, under `key`.
  void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();

  /// Pauses / resumes this node's actions and schedules (not its children's).
  virtual void pause();
  virtual void resume();
  bool isPaused() const { return paused_; }

  // --- life on stage --------------------------------------------------------
  virtual void onEnter();
  virtual void onExit();
  bool isRunning() const { return running_; }
  /// Stops actions and schedules of this node and all its descendants.
  virtual void cleanup();

  // --- drawing --------------------------------------------------------------
  /// Draws this node alone; the default draws nothing.
  virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);
  /// Draws the subtree: children with z < 0, this node, then the others.
  virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld);

  /// Grows with every add or reorder: equal z draw in this order.
  unsigned getOrderOfArrival() const { return orderOfArrival_; }

 protected:
  Node();
  ~Node() override;

 private:
  void insertChild(Node* child, int localZOrder);
  void detachChild(std::size_t index, bool cleanup);
  std::size_t indexOfChild(const Node* child) const;
  void markTransformDirty() { transformDirty_ = true; }
  /// Children retained, safe to walk while callbacks change the list.
  RefVector<Node> retainedChildren() const;

  // Fields that actions touch every frame come first, on one cache line.
  Vec2 position_;
  mutable bool transformDirty_ = true;
  bool running_ = false;
  bool paused_ = true;  // off stage until onEnter
  float rotation_ = 0.f;
  float scaleX_ = 1.f;
  float scaleY_ = 1.f;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;

  Vec2 anchor_;
  Size contentSize_;
  float skewX_ = 0.f;
  float skewY_ = 0.f;
  mutable AffineTransform transform_;

  bool visible_ = true;
  uint8_t opacity_ = 255;
  Color3B color_;
  bool cascadeOpacity_ = false;
  bool cascadeColor_ = false;

  int localZOrder_ = 0;
  unsigned orderOfArrival_ = 0;
  int tag_ = kInvalidTag;
  std::string name_;
  void* userData_ = nullptr;
};

}  // namespace engine
