#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace Engine {
namespace Detail {

namespace {
/// Anchors are made and dropped as often as objects: keep the freed ones for reuse. Each thread keeps its own.
struct AnchorPool {
  /// Room for every anchor the pool keeps, made at once, so that keeping one never allocates.
  AnchorPool() { free.reserve(4096); }
  ~AnchorPool();

  std::vector<Anchor*> free;
};
thread_local AnchorPool pool;
thread_local bool poolGone = false;  // objects that outlive the pool at exit free their anchors directly

AnchorPool::~AnchorPool() {
  poolGone = true;
  for (Anchor* anchor : free) delete anchor;
}

Anchor* NewAnchor(Object* target) {
  if (poolGone || pool.free.empty()) return new Anchor{target, 1};
  Anchor* anchor = pool.free.back();
  pool.free.pop_back();
  *anchor = Anchor{target, 1};
  return anchor;
}
}  // namespace

Anchor* MakeAnchor(Object* target) { return NewAnchor(target); }

void ReleaseAnchor(Anchor* anchor) noexcept {
  if (--anchor->holders != 0) return;
  if (!poolGone && pool.free.size() < pool.free.capacity()) {
    pool.free.push_back(anchor);
    return;
  }
  delete anchor;
}

void ThrowEmpty(const std::type_info& type) {
  throw EmptyRefError("Ref to " + TypeName(type) + " is empty: its target is missing or destroyed");
}

}  // namespace Detail

std::string DemangledName(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

std::string TypeName(const std::type_info& type) { return DemangledName(type.name()); }

std::string Object::DebugName() const { return TypeName(typeid(*this)); }

Object::Object() : _anchor(Detail::MakeAnchor(this)) {}

Object::~Object() {
  _anchor->target = nullptr;
  Detail::ReleaseAnchor(_anchor);
}

}  // namespace Engine
