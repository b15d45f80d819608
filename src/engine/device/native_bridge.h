#pragma once
/// NativeBridge: calls into the platform's native classes by name, as the game's plugins expect of a phone: static
/// methods of a class and methods of its objects, each taking and answering Values.
#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/value.h"
#include "engine/device/device_services.h"

namespace Engine {

/// Thrown for a class or method the native side does not have, and for arguments a method cannot take.
class NativeCallError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One object of the native side, answering its methods by name.
class NativeObject final : public Object {
 public:
  using Method = std::function<Value(const ValueArray& arguments)>;

  explicit NativeObject(std::string className) : _className(std::move(className)) {}

  /// Adds or replaces a method.
  NativeObject& Define(std::string name, Method method);
  /// Throws NativeCallError when there is no such method; what the method throws passes through.
  Value Call(std::string_view method, const ValueArray& arguments = {}) const;

  std::string DebugName() const override { return _className; }

 private:
  std::string _className;
  std::vector<std::pair<std::string, Method>> _methods;
};

/// A class of the native side: static methods that answer one of the objects it keeps, and those objects, which
/// live as long as the class.
class NativeClass {
 public:
  using ObjectMethod = std::function<Ref<NativeObject>(const ValueArray& arguments)>;

  explicit NativeClass(std::string name) : _name(std::move(name)) {}
  NativeClass(const NativeClass&) = delete;
  NativeClass& operator=(const NativeClass&) = delete;

  const std::string& Name() const { return _name; }
  /// A static method that always answers the same object, made now and kept by the class: the plugin's usual
  /// "Instance".
  NativeObject& DefineInstance(std::string name);

  /// Throws NativeCallError when the class has no such static method.
  Ref<NativeObject> CallStaticObject(std::string_view method, const ValueArray& arguments = {}) const;

 private:
  std::string _name;
  std::vector<std::pair<std::string, ObjectMethod>> _objectStatics;
  std::vector<std::unique_ptr<NativeObject>> _objects;
};

/// The application's way into native code: the classes the native side defines, by name. On a phone the platform
/// defines them; on the desktop the game answers its plugins' classes itself (with DesktopDevices), and a test may
/// define its own.
class NativeBridge final : public Object {
 public:
  explicit NativeBridge(const DeviceServices& device);
  /// For Application::Service<NativeBridge>(), which makes it from the application and its device.
  template <typename App>
  requires requires(App& app) {
    { app.Device() } -> std::convertible_to<const DeviceServices&>;
  }
  explicit NativeBridge(App& app) : NativeBridge(app.Device()) {}

  /// The platform whose native side this is.
  Platform GetPlatform() const { return _platform; }

  /// A new class, replacing one of the same name (whose objects go with it).
  NativeClass& DefineClass(std::string name);
  /// Throws NativeCallError when the native side has no class of that name.
  NativeClass& Class(std::string_view name) const;

 private:
  Platform _platform;
  std::vector<std::unique_ptr<NativeClass>> _classes;
};

/// The integer argument at index, for a method's own checks; throws NativeCallError naming the method.
std::int64_t IntegerArgument(const ValueArray& arguments, std::size_t index, std::string_view method);

}  // namespace Engine
