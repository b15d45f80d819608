/*
 * Dispatches calls by name to functions registered at run time. A bridge finds a class, the class
 * answers an object through a static method, and the object runs the method with its Values. Names
 * are matched by linear search, and an unknown one throws NativeCallError at whichever level it is
 * missed.
 */
#include "engine/device/native_bridge.h"

#include <fmt/format.h>

#include <algorithm>

namespace Engine {

namespace {

template <typename Entry>
auto FindNamed(const std::vector<Entry>& entries, std::string_view name) {
  return std::find_if(entries.begin(), entries.end(), [name](const Entry& entry) { return entry.first == name; });
}

// Replacing in place keeps each name unique in the list, so FindNamed has a single match to find.
template <typename Entry, typename F>
void Put(std::vector<Entry>& entries, std::string name, F function) {
  auto found =
      std::find_if(entries.begin(), entries.end(), [&name](const Entry& entry) { return entry.first == name; });
  if (found != entries.end()) {
    found->second = std::move(function);
  } else {
    entries.emplace_back(std::move(name), std::move(function));
  }
}

}  // namespace

NativeObject& NativeObject::Define(std::string name, Method method) {
  Put(_methods, std::move(name), std::move(method));
  return *this;
}

Value NativeObject::Call(std::string_view method, const ValueArray& arguments) const {
  auto found = FindNamed(_methods, method);
  if (found == _methods.end()) throw NativeCallError(fmt::format("{} has no method \"{}\"", _className, method));
  return found->second(arguments);
}

// The object sits behind a unique_ptr, so the returned reference stays valid as _objects grows.
// Defining the same name again points it at a new object, while the earlier one stays in _objects.
NativeObject& NativeClass::DefineInstance(std::string name) {
  NativeObject& instance = *_objects.emplace_back(std::make_unique<NativeObject>(_name));
  Put(_objectStatics, std::move(name),
      ObjectMethod([held = Ref<NativeObject>(instance)](const ValueArray&) { return held; }));
  return instance;
}

Ref<NativeObject> NativeClass::CallStaticObject(std::string_view method, const ValueArray& arguments) const {
  auto found = FindNamed(_objectStatics, method);
  if (found == _objectStatics.end()) {
    throw NativeCallError(fmt::format("{} has no static method \"{}\" that answers an object", _name, method));
  }
  return found->second(arguments);
}

// The platform is copied here, so a later SetPlatform on the device does not reach this bridge.
NativeBridge::NativeBridge(const DeviceServices& device) : _platform(device.GetPlatform()) {}

NativeClass& NativeBridge::DefineClass(std::string name) {
  // The old class is destroyed here, so references to it or to its objects must not be used after
  // a redefinition.
  std::erase_if(_classes, [&name](const auto& known) { return known->Name() == name; });
  return *_classes.emplace_back(std::make_unique<NativeClass>(std::move(name)));
}

NativeClass& NativeBridge::Class(std::string_view name) const {
  for (const auto& known : _classes) {
    if (known->Name() == name) return *known;
  }
  throw NativeCallError(fmt::format("The native side has no class \"{}\"", name));
}

// Only a value stored as an integer passes: 3.0 is refused, although AsInteger alone would convert
// it. The message counts from one, so index 0 is reported as argument 1.
std::int64_t IntegerArgument(const ValueArray& arguments, std::size_t index, std::string_view method) {
  if (index >= arguments.size() || !arguments[index].IsInteger()) {
    throw NativeCallError(fmt::format("\"{}\" takes a whole number as argument {}", method, index + 1));
  }
  return arguments[index].AsInteger();
}

}  // namespace Engine
