#pragma once
/// Type descriptions: which members content may set, which are injected and which may be called by name.
/// Loading, copying, injection, delayed calls, button wiring and authoring actions all work from them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/value.h"

namespace Engine {

class LoadContext;
class RefRemap;
class TypeRegistry;

/// A member that content may set. The functions take a pointer to the described type.
struct FieldInfo {
  std::string name;
  std::string expected;  ///< What the content must give, for fault messages ("a number", "a path to Switch").
  std::function<void(void*, const Value&, LoadContext&)> read;
  std::function<Value(const void*)> write;
  std::function<void(void*, const void*)> copy;
  std::function<void(void*, const RefRemap&)> remap;  ///< Points references into a copied hierarchy at the copy.
};

/// A member that the container fills (a list takes every binding of its element type), or a method that it
/// calls with one service for each parameter.
struct InjectInfo {
  struct Parameter {
    std::type_index type;
    std::string typeName;
  };
  std::type_index type;
  std::string typeName;
  bool optional = false;
  bool list = false;
  std::function<void(void*, const std::vector<Object*>&)> set;
  std::vector<Parameter> parameters;  ///< A method's, in order; empty for a member.
};

/// An operation that may be called by name, with no argument or one from content.
struct ActionInfo {
  std::string name;
  bool takesArgument = false;
  std::function<void(void*, const Value&)> call;
};

enum class TypeKind { Component, Asset, Struct, Service };

/// Bits of the frame phases a component type takes part in; found out lazily from the callbacks it overrides.
enum class Phase : unsigned { PhysicsStep = 1, Frame = 2, LateFrame = 4 };

class TypeInfo {
 public:
  TypeInfo(std::string name, std::type_index id, TypeKind kind) : _name(std::move(name)), _id(id), _kind(kind) {}

  const std::string& Name() const { return _name; }
  std::type_index Id() const { return _id; }
  TypeKind Kind() const { return _kind; }
  int ExecutionOrder() const { return _executionOrder; }

  const std::vector<FieldInfo>& Fields() const { return _fields; }
  const std::vector<InjectInfo>& Injections() const { return _injections; }
  const FieldInfo* FindField(std::string_view name) const;
  const ActionInfo* FindAction(std::string_view name) const;

  /// A new default instance of a component, asset or service type; nullptr for a plain struct.
  std::unique_ptr<Object> Create() const { return _create ? _create() : nullptr; }
  /// Copies every described field of source into target (both of this type).
  void CopyFields(void* target, const void* source) const;

  /// Whether instances skip this phase: set once the base class's empty callback has been reached.
  bool Skips(Phase phase) const { return (_skipped & static_cast<unsigned>(phase)) != 0; }
  void MarkSkipped(Phase phase) const { _skipped |= static_cast<unsigned>(phase); }

 private:
  template <typename T>
  friend class Type;
  friend class TypeRegistry;

  std::string _name;
  std::type_index _id;
  TypeKind _kind;
  int _executionOrder = 0;
  std::vector<FieldInfo> _fields;
  std::vector<InjectInfo> _injections;
  std::vector<ActionInfo> _actions;
  std::function<std::unique_ptr<Object>()> _create;
  mutable unsigned _skipped = 0;
};

/// The builder that a type's static Describe(Type<T>&) fills in.
template <typename T>
class Type {
 public:
  Type(TypeInfo& info, TypeRegistry& registry) : _info(&info), _registry(&registry) {}

  /// Content may set this member under name.
  template <typename M>
  Type& Field(std::string name, M T::*member);

  /// The container fills this member: a Ref<S> with the binding of S, or a std::vector<Ref<S>> with all of them.
  template <typename M>
  requires(!std::is_function_v<M>) Type& Inject(M T::*member);
  /// The container calls this method with the binding of each parameter (Ref<S>, S& or S*), in order.
  template <typename... Args>
  Type& Inject(void (T::*method)(Args...));
  /// As Inject, but a missing binding leaves the member empty instead of failing.
  template <typename M>
  requires(!std::is_function_v<M>) Type& InjectOptional(M T::*member);

  /// May be called by name: delayed calls, buttons, authoring actions.
  Type& Action(std::string name, void (T::*method)());
  template <typename A>
  Type& Action(std::string name, void (T::*method)(A));

  /// Runs before (negative) or after (positive) components of the default order 0, in every phase.
  Type& Order(int executionOrder) {
    _info->_executionOrder = executionOrder;
    return *this;
  }

  /// Takes over everything that base B describes: its fields, injections, actions and order.
  template <typename B>
  Type& Base();

 private:
  TypeInfo* _info;
  TypeRegistry* _registry;
};

/// Every described type of one Application, by name and by C++ type.
class TypeRegistry {
 public:
  /// Describes T under name; the same type registered again is known by both names. Throws std::logic_error
  /// when another type already has the name.
  template <typename T>
  const TypeInfo& Register(std::string name);

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index id) const;
  template <typename T>
  const TypeInfo* Find() const {
    return Find(std::type_index(typeid(T)));
  }
  /// Throws std::logic_error naming the type when it was never registered.
  const TypeInfo& Get(std::type_index id) const;
  /// Registered names, sorted.
  std::vector<std::string> Names() const;

 private:
  std::vector<std::unique_ptr<TypeInfo>> _types;
  std::map<std::string, TypeInfo*, std::less<>> _byName;
  std::map<std::type_index, TypeInfo*> _byId;
};

}  // namespace Engine

#include "engine/scene/type_impl.h"
