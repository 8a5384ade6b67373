#pragma once
// Reference counting for engine objects (nodes, actions, textures).
//
// An object starts with one reference. `autorelease()` hands that reference to
// the frame's pool, which releases it when the frame ends: a node made by a
// factory lives at least to the end of the frame unless something retains it.
// Reference counts are main-thread only.

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class Ref {
 public:
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;

  void retain() { ++refCount_; }
  void release();
  Ref* autorelease();
  unsigned getReferenceCount() const { return refCount_; }

 protected:
  Ref() = default;
  virtual ~Ref();

 private:
  unsigned refCount_ = 1;
};

/// The pool of autoreleased objects; the director drains it at the end of
/// every frame. Tests may drain it directly.
class AutoreleasePool {
 public:
  static void add(Ref* object);
  static void drain();
  /// Takes one pending release of object out of the pool and does it now;
  /// false when the object was not in the pool.
  static bool releaseNow(Ref* object);
  static std::size_t pendingCount();
};

/// Hands a freshly made object to the pool and returns it with its own type.
template <typename T>
T* autoreleased(T* object) {
  object->autorelease();
  return object;
}

/// The end of a factory: the object when its set-up succeeded (autoreleased),
/// else null (and the object is gone).
template <typename T>
T* autoreleasedIf(T* object, bool setUpSucceeded) {
  if (!setUpSucceeded) {
    object->release();
    return nullptr;
  }
  return autoreleased(object);
}

/// Owning smart pointer over a Ref (retains on copy, releases on reset).
template <typename T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {
    if (p_) p_->retain();
  }  // NOLINT(google-explicit-constructor)
  RefPtr(const RefPtr& o) : p_(o.p_) {
    if (p_) p_->retain();
  }
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  ~RefPtr() {
    if (p_) p_->release();
  }
  RefPtr& operator=(RefPtr o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { RefPtr().swap(*this); }
  void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

 private:
  T* p_ = nullptr;
};

/// A vector that retains what it holds, for the game's lists of nodes.
template <typename T>
class RefVector {
 public:
  RefVector() = default;
  RefVector(const RefVector& o) : items_(o.items_) {
    for (T* p : items_) p->retain();
  }
  RefVector& operator=(const RefVector& o) {
    if (this != &o) {
      RefVector copy(o);
      std::swap(items_, copy.items_);
    }
    return *this;
  }
  ~RefVector() { clear(); }

  void pushBack(T* p) {
    if (!p) return;
    p->retain();
    items_.push_back(p);
  }
  void insert(std::size_t index, T* p) {
    if (!p) return;
    p->retain();
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(std::min(index, items_.size())), p);
  }
  /// Removes the first occurrence of p; returns whether it was there.
  bool eraseObject(T* p) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
      if (*it == p) {
        items_.erase(it);
        p->release();
        return true;
      }
    }
    return false;
  }
  void erase(std::size_t index) {
    if (index >= items_.size()) return;
    T* p = items_[index];
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    p->release();
  }
  void clear() {
    std::vector<T*> old;
    old.swap(items_);
    for (T* p : old) p->release();
  }
  bool contains(const T* p) const {
    for (T* q : items_)
      if (q == p) return true;
    return false;
  }
  long getIndex(const T* p) const {
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (items_[i] == p) return static_cast<long>(i);
    return -1;
  }

  T* at(std::size_t i) const { return items_.at(i); }
  T* operator[](std::size_t i) const { return items_[i]; }
  T* front() const { return items_.front(); }
  T* back() const { return items_.back(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  /// A plain snapshot, safe to iterate while the vector changes.
  std::vector<T*> snapshot() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
