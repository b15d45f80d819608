#pragma once
/// Object, the base of everything that others may point at, and Ref<T>, the checked handle they point with.
#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace Engine {

/// Thrown when an empty Ref, or one whose target has gone, is used.
class EmptyRefError : public std::logic_error {
 public:
  explicit EmptyRefError(const std::string& what) : std::logic_error(what) {}
};

class Object;

/// The readable name of a type, for messages.
std::string TypeName(const std::type_info& type);
std::string DemangledName(const char* mangled);
template <typename T>
std::string TypeName() {
  return TypeName(typeid(T));
}

namespace Detail {
/// Shared between an object and every Ref to it; outlives the object while Refs remain.
/// Counted without atomics: objects and Refs belong to the main thread.
struct Anchor {
  Object* target;
  std::uint32_t holders;
};
Anchor* MakeAnchor(Object* target);
void ReleaseAnchor(Anchor* anchor) noexcept;
[[noreturn]] void ThrowEmpty(const std::type_info& type);
}  // namespace Detail

/// Anything a Ref may point at: components, scene objects, assets, services.
/// Its identity lives as long as it does; Refs to it read as empty once it is destroyed.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  Detail::Anchor* GetAnchor() const noexcept { return _anchor; }
  /// How log lines name this object: its type, or its path for things in a scene.
  virtual std::string DebugName() const;

 private:
  Detail::Anchor* _anchor;
};

/// The Object that an interface pointer belongs to; nullptr when it implements no Object.
template <typename T>
Object* ObjectOf(T* pointer) {
  if (pointer == nullptr) return nullptr;
  if constexpr (std::is_base_of_v<Object, T>) {
    return static_cast<Object*>(const_cast<std::remove_const_t<T>*>(pointer));
  } else {
    return dynamic_cast<Object*>(const_cast<std::remove_const_t<T>*>(pointer));
  }
}

/// A checked handle to an Object (or to an interface of one). It reads as empty once its target is
/// destroyed, and using an empty one throws EmptyRefError instead of touching freed memory.
template <typename T>
class Ref {
 public:
  Ref() noexcept = default;
  Ref(std::nullptr_t) noexcept {}
  Ref(T* pointer) { Bind(pointer); }
  Ref(T& object) { Bind(&object); }

  template <typename U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) {
    if (U* target = other.Get()) Bind(static_cast<T*>(target));
  }

  Ref(const Ref& other) noexcept : _anchor(other._anchor), _pointer(other._pointer) {
    if (_anchor != nullptr) ++_anchor->holders;
  }
  Ref(Ref&& other) noexcept
      : _anchor(std::exchange(other._anchor, nullptr)), _pointer(std::exchange(other._pointer, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(_anchor, other._anchor);
    std::swap(_pointer, other._pointer);
    return *this;
  }
  ~Ref() { Reset(); }

  void Reset() noexcept {
    if (_anchor != nullptr) Detail::ReleaseAnchor(_anchor);
    _anchor = nullptr;
    _pointer = nullptr;
  }

  /// The target, or nullptr when empty or gone.
  T* Get() const noexcept { return _anchor != nullptr && _anchor->target != nullptr ? _pointer : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* target = Get();
    if (target == nullptr) Detail::ThrowEmpty(typeid(T));
    return *target;
  }
  explicit operator bool() const noexcept { return Get() != nullptr; }

  /// The same target seen as U, or an empty Ref when it is not one.
  template <typename U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(Get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.Get() == b.Get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.Get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) noexcept { return a.Get() == b; }

 private:
  void Bind(T* pointer) {
    Object* object = ObjectOf(pointer);
    if (object == nullptr) return;
    _anchor = object->GetAnchor();
    _pointer = pointer;
    ++_anchor->holders;
  }

  Detail::Anchor* _anchor = nullptr;
  T* _pointer = nullptr;
};

}  // namespace Engine
