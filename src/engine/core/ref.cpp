#include "engine/core/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {
namespace Detail {

void ReleaseAnchor(Anchor* anchor) noexcept {
  if (--anchor->holders == 0) delete anchor;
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

Object::Object() : _anchor(new Detail::Anchor{this, 1}) {}

Object::~Object() {
  _anchor->target = nullptr;
  Detail::ReleaseAnchor(_anchor);
}

}  // namespace Engine
