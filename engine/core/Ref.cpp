/*
 * Counts references and keeps one program-wide list of postponed releases, where each entry stands
 * for one reference to give up later.
 */
#include "engine/core/Ref.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <vector>

namespace engine {

namespace {
std::vector<Ref*>& pool() {
  static std::vector<Ref*> objects;
  return objects;
}
}  // namespace

Ref::~Ref() = default;

void Ref::release() {
  assert(refCount_ > 0);
  if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
  AutoreleasePool::add(this);
  return this;
}

void AutoreleasePool::add(Ref* object) { pool().push_back(object); }

void AutoreleasePool::drain() {
  // Releasing may destroy objects whose destructors autorelease more objects:
  // keep draining until the pool stays empty.
  while (!pool().empty()) {
    std::vector<Ref*> batch;
    // Swapping first lets destructors append to the pool without invalidating the loop below.
    batch.swap(pool());
    for (Ref* r : batch) r->release();
  }
}

bool AutoreleasePool::releaseNow(Ref* object) {
  auto& objects = pool();
  // Searches from the newest entry; an object pooled twice loses one entry and one reference here.
  const auto it = std::find(objects.rbegin(), objects.rend(), object);
  if (it == objects.rend()) return false;
  objects.erase(std::next(it).base());
  object->release();
  return true;
}

std::size_t AutoreleasePool::pendingCount() { return pool().size(); }

}  // namespace engine
