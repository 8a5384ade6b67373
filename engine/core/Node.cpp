/*
 * Implements the scene-graph node: a retained child list sorted by z, raw back pointers to the
 * parent, a cached local transform, and the way on and off the stage. Drawing passes transforms
 * down the tree, while world transforms and displayed colours are worked out by climbing it.
 * Actions and timers live in the Director's ActionManager and Scheduler, keyed by this node. They
 * are handed paused_ when added, so work started on a paused node waits until resume, which
 * onEnter calls. List, parent pointer and retain count must change together, as addChild and
 * detachChild do.
 */
#include "engine/core/Node.h"

#include <cmath>

#include "engine/core/Action.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Scheduler.h"

namespace engine {

namespace {
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.f;

unsigned nextOrderOfArrival() {
  static unsigned counter = 0;
  return ++counter;
}

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actionManager() { return Director::getInstance()->getActionManager(); }

uint8_t scaleChannel(uint8_t own, uint8_t parent) {
  // Multiplies two channels as fractions of 255 and rounds to nearest: 200 under 100 gives (20000
  // + 127) / 255 = 78. A parent of 255 leaves the channel unchanged.
  return static_cast<uint8_t>((static_cast<unsigned>(own) * parent + 127) / 255);
}
}  // namespace

Node::Node() = default;

Node::~Node() {
  // Whatever still refers to this node must let go before it is gone.
  Director* director = Director::getInstance();
  director->getActionManager()->removeAllActionsFromTarget(this);
  director->getScheduler()->unscheduleAllForTarget(this);
  director->getEventDispatcher()->removeEventListenersForTarget(this);
  for (Node* child : children_) {
    // A child retained elsewhere outlives this node, so its back pointer is cleared before the
    // release, which may destroy the child.
    child->parent_ = nullptr;
    child->release();
  }
}

Node* Node::create() {
  auto* node = new Node();
  return autoreleasedIf(node, node->init());
}

bool Node::init() { return true; }

// --- children ---------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
  if (!child) return;
  // A node has at most one parent; to move it, remove it from the old one first.
  if (child->parent_) {
    log("Node::addChild: the child already has a parent");
    return;
  }
  child->retain();
  child->parent_ = this;
  insertChild(child, localZOrder);
  // Comes last, so onEnter already finds the parent set and the child in its place. Under a parent
  // that is not running, the child waits for the parent's own onEnter.
  if (running_) child->onEnter();
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  if (!child) return;
  child->setTag(tag);
  addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (!child) return;
  child->setName(name);
  addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int localZOrder) {
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = nextOrderOfArrival();
  // Children stay sorted by z; a newcomer goes after every equal z. Most
  // newcomers go last: search from the back.
  auto it = children_.end();
  while (it != children_.begin() && (*(it - 1))->localZOrder_ > localZOrder) --it;
  // With children at z 0, 0 and 5, a newcomer of z 0 lands at index 2 and is drawn over the other
  // two zeros. visit and collectDrawOrder rely on this sorting.
  children_.insert(it, child);
}

std::size_t Node::indexOfChild(const Node* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i] == child) return i;
  }
  // The list size stands for "not found", and callers compare against it.
  return children_.size();
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  const std::size_t index = indexOfChild(child);
  // Null or a node that is not a child of this one is ignored.
  if (index < children_.size()) detachChild(index, cleanup);
}

void Node::detachChild(std::size_t index, bool cleanup) {
  Node* child = children_[index];
  // The child may be released below; keep it alive through its own exit.
  child->retain();
  // Exit comes before the unlinking, so onExit can still reach the parent and the scene.
  if (child->running_) child->onExit();
  // Without cleanup, actions and timers stay registered. Those of a child that was running have
  // been paused by onExit and go on when it is added to a running parent again.
  if (cleanup) child->cleanup();
  // onExit may have removed other children: look the child up again.
  const std::size_t now = indexOfChild(child);
  // If onExit already removed this child, the nested call has done the unlinking and given up the
  // list's reference, which must not be released twice.
  if (now < children_.size()) {
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(now));
    child->parent_ = nullptr;
    child->release();
  }
  // Gives up the reference taken at the top; the child may be destroyed here.
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

// Takes the last child each round, so the erase has nothing to shift, and reads the list anew
// because exit callbacks may change it.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
  while (!children_.empty()) detachChild(children_.size() - 1, cleanup);
}

Node* Node::getChildByTag(int tag) const {
  // Searches direct children only; among equal tags the first in z order wins.
  for (Node* child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

Scene* Node::getScene() const {
  const Node* node = this;
  while (node->parent_) node = node->parent_;
  // Null when the topmost node is not a Scene, as in a tree that is not attached to one.
  return dynamic_cast<Scene*>(const_cast<Node*>(node));
}

void Node::reorderChild(Node* child, int localZOrder) {
  const std::size_t index = indexOfChild(child);
  if (index >= children_.size()) return;
  // The child keeps its retain and parent while it moves. Since insertChild puts it after its
  // equals, setting the same z again still brings it in front of siblings with that z.
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  insertChild(child, localZOrder);
}

void Node::setLocalZOrder(int z) {
  if (parent_) {
    parent_->reorderChild(this, z);
  } else {
    // Without a parent there is no list to keep sorted; addChild without a z picks this value up
    // later.
    localZOrder_ = z;
  }
}

// --- transform --------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
  position_ = position;
  markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchor_ = anchor;
  markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
  return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
  contentSize_ = size;
  // The size matters to the transform because the anchor is a fraction of it.
  markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  markTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
void Node::setScaleY(float scaleY) { setScale(scaleX_, scaleY); }

void Node::setRotation(float degreesClockwise) {
  rotation_ = degreesClockwise;
  markTransformDirty();
}

void Node::setSkewX(float degrees) {
  skewX_ = degrees;
  markTransformDirty();
}

void Node::setSkewY(float degrees) {
  skewY_ = degrees;
  markTransformDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
  // Only the local transform is cached. World transforms are multiplied up on demand, so a change
  // to a node need not mark its descendants.
  if (!transformDirty_) return transform_;
  // parent = translate(position) * rotate(clockwise) * skew * scale * translate(-anchor)
  const float radians = -rotation_ * kDegreesToRadians;
  const float cosR = std::cos(radians);
  const float sinR = std::sin(radians);
  const AffineTransform rotate{cosR, sinR, -sinR, cosR, 0.f, 0.f};
  const AffineTransform skew{
      1.f, std::tan(skewY_ * kDegreesToRadians), std::tan(skewX_ * kDegreesToRadians), 1.f, 0.f,
      0.f};
  const AffineTransform scale{scaleX_, 0.f, 0.f, scaleY_, 0.f, 0.f};
  const Vec2 anchor = getAnchorPointInPoints();
  const AffineTransform toAnchor{1.f, 0.f, 0.f, 1.f, -anchor.x, -anchor.y};
  const AffineTransform toPosition{1.f, 0.f, 0.f, 1.f, position_.x, position_.y};
  // The rightmost factor applies first, which brings the anchor point to position_. For a size of
  // 100 x 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the corner (0, 0) goes to (-50,
  // -25), then (-100, -50), then (100, 50).
  transform_ = toPosition * rotate * skew * scale * toAnchor;
  transformDirty_ = false;
  return transform_;
}

AffineTransform Node::getParentToNodeTransform() const {
  return getNodeToParentTransform().inverted();
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Each ancestor multiplies from the left, so it applies after everything below it.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform() * t;
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
  return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  // Here the point counts from the anchor and not from the node's origin: for a 100 x 50 node
  // anchored at its centre, (0, 0) means (50, 25).
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
  const AffineTransform t = getNodeToParentTransform();
  const float w = contentSize_.width;
  const float h = contentSize_.height;
  // All four corners are needed, since rotation, skew or a negative scale can make another corner
  // the extreme one. The box is in the parent's space: 100 x 50 turned by 90 degrees measures 50 x
  // 100.
  const Vec2 corners[4] = {t.apply({0.f, 0.f}), t.apply({w, 0.f}), t.apply({0.f, h}),
                           t.apply({w, h})};
  float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
  for (const Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

// --- look -------------------------------------------------------------------

void Node::setVisible(bool visible) { visible_ = visible; }
void Node::setOpacity(uint8_t opacity) { opacity_ = opacity; }
void Node::setColor(const Color3B& color) { color_ = color; }

uint8_t Node::getDisplayedOpacity() const {
  // The parent's flag decides, and the climb ends at the first parent that does not cascade. An
  // opacity of 128 under a displayed 128 gives 64.
  if (parent_ && parent_->cascadeOpacity_) {
    return scaleChannel(opacity_, parent_->getDisplayedOpacity());
  }
  return opacity_;
}

Color3B Node::getDisplayedColor() const {
  if (parent_ && parent_->cascadeColor_) {
    const Color3B p = parent_->getDisplayedColor();
    return {scaleChannel(color_.r, p.r), scaleChannel(color_.g, p.g), scaleChannel(color_.b, p.b)};
  }
  return color_;
}

// --- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  actionManager()->addAction(action, this, paused_);
  return action;
}

void Node::stopAllActions() { actionManager()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
  // Leaves an action alone that was started on another node.
  if (action && action->getOriginalTarget() == this) actionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) { actionManager()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return actionManager()->getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
  return actionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- schedules --------------------------------------------------------------

void Node::scheduleUpdate() {
  // The lambda holds a bare pointer to this node; the destructor's unscheduleAllForTarget keeps
  // the scheduler from calling it later.
  scheduler()->scheduleUpdate(
      this, [this](float dt) { update(dt); }, paused_);
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::update(float /*dt*/) {}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
  scheduler()->schedule(std::move(fn), this, interval, paused_, key);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key) {
  scheduler()->scheduleOnce(std::move(fn), this, delay, paused_, key);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }

void Node::unscheduleAllCallbacks() { scheduler()->unscheduleAllForTarget(this); }

void Node::pause() {
  paused_ = true;
  scheduler()->pauseTarget(this);
  actionManager()->pauseTarget(this);
}

void Node::resume() {
  paused_ = false;
  scheduler()->resumeTarget(this);
  actionManager()->resumeTarget(this);
}

// --- life on stage ----------------------------------------------------------

RefVector<Node> Node::retainedChildren() const {
  RefVector<Node> snapshot;
  for (Node* child : children_) snapshot.pushBack(child);
  return snapshot;
}

void Node::onEnter() {
  // Set before the children enter, so that a child added by one of their callbacks is entered by
  // addChild.
  running_ = true;
  // A child's onEnter may add or remove siblings: walk a retained snapshot.
  const RefVector<Node> snapshot = retainedChildren();
  for (Node* child : snapshot) {
    // Skips a child that was removed meanwhile, or removed and added again, in which case addChild
    // has already entered it.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
  resume();
}

void Node::onExit() {
  // Actions and timers are paused and not removed, so a later onEnter can continue them; removing
  // them is left to cleanup.
  pause();
  running_ = false;
  const RefVector<Node> snapshot = retainedChildren();
  for (Node* child : snapshot) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  const RefVector<Node> snapshot = retainedChildren();
  // Covers the whole subtree. Event listeners stay registered here; they go when removed
  // explicitly or when their node is destroyed.
  for (Node* child : snapshot) child->cleanup();
}

// --- drawing ----------------------------------------------------------------

void Node::draw(Renderer& /*renderer*/, const AffineTransform& /*nodeToWorld*/) {}

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
  // Hides the whole subtree, as the children are visited from here.
  if (!visible_) return;
  const AffineTransform toWorld = parentToWorld * getNodeToParentTransform();
  std::size_t i = 0;
  // Stops at the first child with z 0 or more, which is enough because the list is sorted. The
  // node then draws itself over these children and under the rest.
  for (; i < children_.size() && children_[i]->localZOrder_ < 0; ++i) {
    children_[i]->visit(renderer, toWorld);
  }
  draw(renderer, toWorld);
  for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld);
}

}  // namespace engine
