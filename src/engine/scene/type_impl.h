/*
 * Turns the members a type lists in its static Describe into functions that read, write, copy and
 * remap them through an untyped instance pointer. Control runs from TypeRegistry::Register or
 * StructType into T::Describe, whose calls to Field, Inject, Action and Base each append to the
 * one TypeInfo behind the builder. Field picks a FieldCodec by the member's C++ type, and codecs
 * call each other for nested values. Bad input is reported through LoadContext, whose Fail never
 * returns. References may be filled in after Read has returned, so a member must stay at its
 * address until the loader has set it.
 */
#pragma once
// How described members are read from content, written, copied and remapped; included by type.h.
#include <array>
#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

class Asset;
class SceneObject;

/// Thrown for a fault in content: names the file, the object, the field and what was expected.
class ContentFault : public std::runtime_error {
 public:
  explicit ContentFault(const std::string& what) : std::runtime_error(what) {}
};

/// What a reference in content points at.
enum class ReferenceKind { Asset, SceneObject, Component };

// A reference waiting to be resolved: what to look for, a test for whether a found object fits,
// and a setter that stores it. FieldCodec<Ref<T>> builds set around the address of the field, so
// the field must neither move nor die before set has run.
struct ReferenceRequest {
  ReferenceKind kind;
  std::string typeName;
  std::function<bool(Object*)> accepts;
  std::function<void(Object*)> set;
};

/// The loader's side of reading fields: faults, references and the registry.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  /// Throws a ContentFault saying where the loader is and what was expected instead.
  [[noreturn]] virtual void Fail(std::string_view expected) const = 0;
  /// Assets resolve at once; objects and components once every object of the file exists.
  virtual void Reference(const Value& value, ReferenceRequest request) = 0;
  virtual TypeRegistry& Types() = 0;
};

/// Maps objects of a copied hierarchy to their copies.
class RefRemap {
 public:
  virtual ~RefRemap() = default;
  /// The copy of source, or nullptr when source lies outside the copied hierarchy.
  virtual Object* Find(const Object* source) const = 0;
};

/// Names for the values of an enumeration, for content: specialise with
/// static constexpr std::array<std::pair<E, std::string_view>, N> values.
template <typename E>
struct EnumNames;

// An enumeration without an EnumNames specialisation matches none of the codecs here, so
// describing such a member fails to compile instead of quietly falling back to bare numbers.
template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires {
  EnumNames<T>::values;
};

// Types derived from Object are kept out, so an object can't be nested by value inside a field; a
// member reaches one through a Ref.
template <typename T>
concept DescribedStruct = !std::is_base_of_v<Object, T> && requires(Type<T> & type) {
  T::Describe(type);
};

/// The description of a plain described struct; made once, on first use, and never changed.
template <DescribedStruct T>
const TypeInfo& StructType();

// Lets InjectParameter tell a Ref parameter from a pointer or a reference.
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
  using Target = T;
};

/// Reads, writes and remaps one kind of member. Specialise it for further kinds of value.
template <typename T>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
  static constexpr std::string_view expected = "true or false";
  static void Read(bool& field, const Value& value, LoadContext& context) {
    if (!value.IsBool()) context.Fail(expected);
    field = value.AsBool();
  }
  static Value Write(bool field) { return field; }
};

template <typename T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct FieldCodec<T> {
  static constexpr std::string_view expected = "a whole number";
  static void Read(T& field, const Value& value, LoadContext& context) {
    if (!value.IsNumber()) context.Fail(expected);
    std::int64_t number = 0;
    // An exception from AsInteger becomes a fault with the loader's position, worded as for a
    // value that is no number at all.
    try {
      number = value.AsInteger();
    } catch (const std::exception&) {
      context.Fail(expected);
    }
    // The upper bound is compared as unsigned, because the maximum of a 64-bit unsigned type would
    // turn into -1 if cast to int64. For std::uint8_t, 300 fails since 300 > 255, and -1 fails
    // since -1 < 0.
    if (number < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        (number > 0 &&
         static_cast<std::uint64_t>(number) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))) {
      context.Fail("a whole number in range");
    }
    field = static_cast<T>(number);
  }
  static Value Write(T field) { return static_cast<std::int64_t>(field); }
};

template <std::floating_point T>
struct FieldCodec<T> {
  static constexpr std::string_view expected = "a number";
  static void Read(T& field, const Value& value, LoadContext& context) {
    if (!value.IsNumber()) context.Fail(expected);
    field = static_cast<T>(value.AsNumber());
  }
  static Value Write(T field) { return static_cast<double>(field); }
};

template <>
struct FieldCodec<std::string> {
  static constexpr std::string_view expected = "a text";
  static void Read(std::string& field, const Value& value, LoadContext& context) {
    if (!value.IsString()) context.Fail(expected);
    field = value.AsString();
  }
  static Value Write(const std::string& field) { return field; }
};

template <NamedEnum T>
struct FieldCodec<T> {
  static constexpr std::string_view expected = "one of the enumeration's names";
  static void Read(T& field, const Value& value, LoadContext& context) {
    // A bare integer is taken as well as a name, because Write falls back to a number for a value
    // that has no name; such a value then reads back unchanged.
    if (value.IsString()) {
      for (const auto& [item, name] : EnumNames<T>::values) {
        if (name == value.AsString()) {
          field = item;
          return;
        }
      }
    } else if (value.IsInteger()) {
      field = static_cast<T>(value.AsInteger());
      return;
    }
    // Reached by a text that matches no name and by values that are neither text nor integer. The
    // fault lists the accepted names, for example "one of Red, Green".
    std::string names;
    for (const auto& [item, name] : EnumNames<T>::values) names += (names.empty() ? "" : ", ") + std::string(name);
    context.Fail("one of " + names);
  }
  static Value Write(T field) {
    for (const auto& [item, name] : EnumNames<T>::values) {
      if (item == field) return std::string(name);
    }
    return static_cast<std::int64_t>(field);
  }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  using Vector = glm::vec<N, float, glm::defaultp>;
  static constexpr std::string_view expected = "an array of numbers";
  static void Read(Vector& field, const Value& value, LoadContext& context) {
    // The length must match exactly: a vec3 given two or four numbers is a fault and is neither
    // padded nor cut.
    if (!value.IsArray() || value.Size() != static_cast<std::size_t>(N)) {
      context.Fail("an array of " + std::to_string(N) + " numbers");
    }
    for (int i = 0; i < N; ++i) {
      const Value& element = value.AsArray()[static_cast<std::size_t>(i)];
      // Components are stored as they are checked, so a fault at the third element leaves the
      // first two already changed.
      if (!element.IsNumber()) context.Fail("an array of " + std::to_string(N) + " numbers");
      field[i] = static_cast<float>(element.AsNumber());
    }
  }
  static Value Write(const Vector& field) {
    Value array = Value::Array();
    for (int i = 0; i < N; ++i) array.Push(static_cast<double>(field[i]));
    return array;
  }
};

template <typename T>
struct FieldCodec<Ref<T>> {
  // Chosen at compile time: types derived from Asset first, then SceneObject itself, then
  // everything else as a component. T must be a complete type where this is instantiated, since
  // the base class test needs its definition.
  static constexpr ReferenceKind kind = std::is_base_of_v<Asset, T>      ? ReferenceKind::Asset
                                        : std::is_same_v<T, SceneObject> ? ReferenceKind::SceneObject
                                                                         : ReferenceKind::Component;
  static constexpr std::string_view expected =
      kind == ReferenceKind::Asset ? "the path of an asset" : "the path of an object";
  static void Read(Ref<T>& field, const Value& value, LoadContext& context) {
    // Null clears the reference at once and makes no request to the loader.
    if (value.IsNull()) {
      field.Reset();
      return;
    }
    // accepts and set use the same cast, so an object that passes accepts also gives a non-null
    // reference. The setter captures the field itself and not a copy, because the target may turn
    // up only after Read has returned.
    context.Reference(value, ReferenceRequest{
                                 kind,
                                 TypeName<T>(),
                                 [](Object* object) { return dynamic_cast<T*>(object) != nullptr; },
                                 [&field](Object* object) { field = Ref<T>(dynamic_cast<T*>(object)); },
                             });
  }
  // A reference is written as null whatever it holds. Copying a hierarchy carries references over
  // through FieldInfo::copy and Remap, not through the written form.
  static Value Write(const Ref<T>&) { return nullptr; }
  // Changes only a reference whose target was copied too. If A refers to B and both are copied,
  // the copy of A ends up on the copy of B; for a target outside the hierarchy Find gives nullptr
  // and the reference stays on the original.
  static void Remap(Ref<T>& field, const RefRemap& remap) {
    if (T* target = field.Get()) {
      if (Object* copy = remap.Find(ObjectOf(target))) field = Ref<T>(dynamic_cast<T*>(copy));
    }
  }
};

template <typename T>
struct FieldCodec<std::optional<T>> {
  static constexpr std::string_view expected = FieldCodec<T>::expected;
  static void Read(std::optional<T>& field, const Value& value, LoadContext& context) {
    // Null means no value here and never reaches the inner codec, so an optional Ref becomes an
    // empty optional and not an optional holding a null Ref.
    if (value.IsNull()) {
      field.reset();
      return;
    }
    // The value is created in place before it is read, so that a reference resolved later points
    // at the optional's own storage and not at a temporary.
    field.emplace();
    FieldCodec<T>::Read(*field, value, context);
  }
  static Value Write(const std::optional<T>& field) { return field ? FieldCodec<T>::Write(*field) : Value(); }
  static void Remap(std::optional<T>& field, const RefRemap& remap) {
    // Codecs that hold no references, such as those for numbers and texts, have no Remap; for them
    // this function is empty.
    if constexpr (requires(T & item) { FieldCodec<T>::Remap(item, remap); }) {
      if (field) FieldCodec<T>::Remap(*field, remap);
    }
  }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static constexpr std::string_view expected = "an array";
  static void Read(std::vector<T>& field, const Value& value, LoadContext& context) {
    if (!value.IsArray()) context.Fail(expected);
    field.clear();
    field.resize(value.Size());  // sized first: references resolved later point into stable elements
    // Each element must bind to a T&, which std::vector<bool> can't offer, so a member of that
    // type doesn't compile.
    for (std::size_t i = 0; i < value.Size(); ++i) FieldCodec<T>::Read(field[i], value.AsArray()[i], context);
  }
  static Value Write(const std::vector<T>& field) {
    Value array = Value::Array();
    for (const auto& item : field) array.Push(FieldCodec<T>::Write(item));
    return array;
  }
  static void Remap(std::vector<T>& field, const RefRemap& remap) {
    if constexpr (requires(T & item) { FieldCodec<T>::Remap(item, remap); }) {
      for (auto& item : field) FieldCodec<T>::Remap(item, remap);
    }
  }
};

// Lets described structs nest, also inside vectors and optionals, by running the same field walk
// on the inner type. Read and Write are defined further down because they need ReadFields and
// WriteFields.
template <DescribedStruct T>
struct FieldCodec<T> {
  static constexpr std::string_view expected = "an object";
  static void Read(T& field, const Value& value, LoadContext& context);
  static Value Write(const T& field);
  static void Remap(T& field, const RefRemap& remap) {
    for (const auto& info : StructType<T>().Fields()) {
      // remap is empty for members whose codec has none, so it must be tested before the call.
      if (info.remap) info.remap(&field, remap);
    }
  }
};

/// Reads the members of value into an instance of a described type, field by field; unknown names are faults.
void ReadFields(const TypeInfo& type, void* instance, const Value& value, LoadContext& context);
/// Every described field as an object.
Value WriteFields(const TypeInfo& type, const void* instance);

template <DescribedStruct T>
void FieldCodec<T>::Read(T& field, const Value& value, LoadContext& context) {
  if (!value.IsObject()) context.Fail(expected);
  // The pointer handed on as void* must come from exactly a T*, because the functions stored by
  // Field cast it straight back to T*.
  ReadFields(StructType<T>(), &field, value, context);
}

template <DescribedStruct T>
Value FieldCodec<T>::Write(const T& field) {
  return WriteFields(StructType<T>(), &field);
}

// Adds one member to the description with its type erased into functions. M alone selects the
// codec, so a member type without one fails to compile here. Fields keep the order in which
// Describe names them.
template <typename T>
template <typename M>
Type<T>& Type<T>::Field(std::string name, M T::*member) {
  using Codec = FieldCodec<M>;
  FieldInfo info;
  info.name = std::move(name);
  info.expected = std::string(Codec::expected);
  info.read = [member](void* instance, const Value& value, LoadContext& context) {
    Codec::Read(static_cast<T*>(instance)->*member, value, context);
  };
  info.write = [member](const void* instance) { return Codec::Write(static_cast<const T*>(instance)->*member); };
  // Uses the member's own assignment, so a copied Ref still points at the source's target until
  // remap has run on the copy.
  info.copy = [member](void* target, const void* source) {
    static_cast<T*>(target)->*member = static_cast<const T*>(source)->*member;
  };
  if constexpr (requires(M & field, const RefRemap& remap) { Codec::Remap(field, remap); }) {
    info.remap = [member](void* instance, const RefRemap& remap) {
      Codec::Remap(static_cast<T*>(instance)->*member, remap);
    };
  }
  _info->_fields.push_back(std::move(info));
  return *this;
}

namespace Detail {
// Works out from a member's type which service it wants and whether it takes one or all. Only
// Ref<S> and std::vector<Ref<S>> are defined, so injecting into a member of another type doesn't
// compile.
template <typename M>
struct InjectTarget;
template <typename S>
struct InjectTarget<Ref<S>> {
  using Service = S;
  static constexpr bool list = false;
  // An empty result clears the member; otherwise the first object counts and the rest are ignored.
  static void Set(Ref<S>& member, const std::vector<Object*>& found) {
    member = found.empty() ? Ref<S>() : Ref<S>(dynamic_cast<S*>(found.front()));
  }
};
template <typename S>
struct InjectTarget<std::vector<Ref<S>>> {
  using Service = S;
  static constexpr bool list = true;
  static void Set(std::vector<Ref<S>>& member, const std::vector<Object*>& found) {
    // Cleared first, so injecting again replaces the list instead of growing it.
    member.clear();
    for (Object* object : found) member.emplace_back(dynamic_cast<S*>(object));
  }
};
}  // namespace Detail

namespace Detail {
/// The service type that a method's parameter asks for, and how the parameter is made from it.
template <typename P>
struct ServiceOf {
  using Type = std::remove_pointer_t<P>;
};
template <typename S>
struct ServiceOf<Ref<S>> {
  using Type = S;
};

// Strips const and references from the parameter before looking for the service, so const Ref<S>&,
// S* and S& all ask for S.
template <typename A>
struct InjectParameter {
  using Plain = std::remove_cvref_t<A>;
  using Service = typename ServiceOf<Plain>::Type;
  // decltype(auto) keeps the last branch a reference to the service itself; plain auto would try
  // to return a copy.
  static decltype(auto) From(Object* object) {
    Service* service = dynamic_cast<Service*>(object);
    if constexpr (IsRef<Plain>::value) {
      return Plain(service);
    } else if constexpr (std::is_pointer_v<Plain>) {
      return service;
    } else {
      // A reference can't be null, so a missing service throws here, while the Ref and pointer
      // forms pass null on to the method.
      if (service == nullptr) throw std::logic_error("No service for a parameter of " + TypeName<Service>());
      return *service;
    }
  }
};
}  // namespace Detail

template <typename T>
template <typename... Args>
Type<T>& Type<T>::Inject(void (T::*method)(Args...)) {
  // The whole method is one injection. Its own type is void, and the services it needs stand in
  // parameters, one entry for each argument in the order of the signature.
  InjectInfo info{std::type_index(typeid(void)), "", false, false, {}, {}};
  (info.parameters.push_back(
       InjectInfo::Parameter{std::type_index(typeid(typename Detail::InjectParameter<Args>::Service)),
                             TypeName<typename Detail::InjectParameter<Args>::Service>()}),
   ...);
  // found must follow the order of parameters, and at() throws if it is too short. For a method
  // taking (A&, Ref<B>), found[0] becomes the A& and found[1] the Ref<B>.
  info.set = [method](void* instance, const std::vector<Object*>& found) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      (static_cast<T*>(instance)->*method)(Detail::InjectParameter<Args>::From(found.at(I))...);
    }
    (std::index_sequence_for<Args...>{});
  };
  _info->_injections.push_back(std::move(info));
  return *this;
}

// A pointer to a member function also matches M T::*, with M as a function type; the constraint
// leaves those to the overload for methods.
template <typename T>
template <typename M>
requires(!std::is_function_v<M>) Type<T>
&Type<T>::Inject(M T::*member) {
  using Target = Detail::InjectTarget<M>;
  _info->_injections.push_back(InjectInfo{
      std::type_index(typeid(typename Target::Service)),
      TypeName<typename Target::Service>(),
      false,
      Target::list,
      [member](void* instance, const std::vector<Object*>& found) {
        Target::Set(static_cast<T*>(instance)->*member, found);
      },
  });
  return *this;
}

template <typename T>
template <typename M>
requires(!std::is_function_v<M>) Type<T>
&Type<T>::InjectOptional(M T::*member) {
  // Inject appends exactly one entry, so the last one is the entry to mark.
  Inject(member);
  _info->_injections.back().optional = true;
  return *this;
}

template <typename T>
Type<T>& Type<T>::Action(std::string name, void (T::*method)()) {
  // The false records that no argument is taken; a value passed to the call is ignored.
  _info->_actions.push_back(ActionInfo{
      std::move(name), false, [method](void* instance, const Value&) { (static_cast<T*>(instance)->*method)(); }});
  return *this;
}

template <typename T>
template <typename A>
Type<T>& Type<T>::Action(std::string name, void (T::*method)(A)) {
  using Argument = std::remove_cvref_t<A>;
  // Reads the argument with the codecs used for content, under a context that turns faults into
  // std::invalid_argument. An action taking an int that is called with a text throws "the argument
  // must be a whole number".
  _info->_actions.push_back(ActionInfo{std::move(name), true, [method](void* instance, const Value& value) {
                                         struct Strict final : LoadContext {
                                           [[noreturn]] void Fail(std::string_view expected) const override {
                                             throw std::invalid_argument("the argument must be " +
                                                                         std::string(expected));
                                           }
                                           // The argument is used as soon as it is read, so there
                                           // is no later moment at which a reference could be
                                           // filled in.
                                           void Reference(const Value&, ReferenceRequest) override {
                                             Fail("a plain value");
                                           }
                                           TypeRegistry& Types() override {
                                             throw std::invalid_argument("the argument must be a plain value");
                                           }
                                         } context;
                                         // The argument type must be default constructible. The
                                         // method runs only if Read has not thrown.
                                         Argument argument{};
                                         FieldCodec<Argument>::Read(argument, value, context);
                                         (static_cast<T*>(instance)->*method)(argument);
                                       }});
  return *this;
}

// Describes B into a temporary TypeInfo and appends its entries to T's with their functions
// wrapped. Calling Base first in Describe therefore puts the inherited fields before T's own.
template <typename T>
template <typename B>
Type<T>& Type<T>::Base() {
  static_assert(std::is_base_of_v<B, T>);
  TypeInfo base(TypeName<B>(), std::type_index(typeid(B)), _info->_kind);
  Type<B> builder(base, *_registry);
  // If B's description calls Base as well, its entries arrive already wrapped and are wrapped once
  // more, one pointer conversion for each level.
  B::Describe(builder);
  // The base's functions take a B*; ours are handed a T*.
  auto adapt = [](void* instance) { return static_cast<void*>(static_cast<B*>(static_cast<T*>(instance))); };
  // The cast goes through T* because B may start at an offset inside T when T has several bases,
  // and only the step from T* to B* applies that offset.
  auto adaptConst = [](const void* instance) {
    return static_cast<const void*>(static_cast<const B*>(static_cast<const T*>(instance)));
  };
  for (auto& field : base._fields) {
    // The copy keeps the name and the expected text; the functions are replaced below.
    FieldInfo info = field;
    info.read = [read = field.read, adapt](void* instance, const Value& value, LoadContext& context) {
      read(adapt(instance), value, context);
    };
    info.write = [write = field.write, adaptConst](const void* instance) { return write(adaptConst(instance)); };
    info.copy = [copy = field.copy, adapt, adaptConst](void* target, const void* source) {
      copy(adapt(target), adaptConst(source));
    };
    // An empty remap must stay empty. Wrapped, it would pass the test its callers make and then
    // call through an empty function.
    if (field.remap) {
      info.remap = [remap = field.remap, adapt](void* instance, const RefRemap& map) { remap(adapt(instance), map); };
    }
    _info->_fields.push_back(std::move(info));
  }
  for (auto& injection : base._injections) {
    InjectInfo info = injection;
    info.set = [set = injection.set, adapt](void* instance, const std::vector<Object*>& found) {
      set(adapt(instance), found);
    };
    _info->_injections.push_back(std::move(info));
  }
  for (auto& action : base._actions) {
    ActionInfo info = action;
    info.call = [call = action.call, adapt](void* instance, const Value& value) { call(adapt(instance), value); };
    _info->_actions.push_back(std::move(info));
  }
  // Zero counts as not set. A type with order 5 keeps it over a base with -10, while a type still
  // at 0 takes the -10.
  if (_info->_executionOrder == 0) _info->_executionOrder = base._executionOrder;
  return *this;
}

// Describes T on the first call and returns that same description on later ones, whichever name
// they give.
template <typename T>
const TypeInfo& TypeRegistry::Register(std::string name) {
  // A name may stand for one type only; repeating it for the same T is allowed and falls through
  // to the next test.
  if (const TypeInfo* taken = Find(std::string_view(name)); taken != nullptr && taken->Id() != typeid(T)) {
    throw std::logic_error("Two types are registered as \"" + name + "\": " + DemangledName(taken->Id().name()) +
                           " and " + TypeName<T>());
  }
  if (const TypeInfo* known = Find<T>()) {
    // The same type under a further name: content may use either.
    _byName.emplace(std::move(name), const_cast<TypeInfo*>(known));
    return *known;
  }
  // Later tests override earlier ones: a type derived from Object is a service unless it declares
  // IsComponentType or IsAssetType, and a type outside Object stays a struct.
  TypeKind kind = TypeKind::Struct;
  if constexpr (std::is_base_of_v<Object, T>) {
    kind = TypeKind::Service;
    if constexpr (requires { T::IsComponentType; }) kind = TypeKind::Component;
    if constexpr (requires { T::IsAssetType; }) kind = TypeKind::Asset;
  }
  auto info = std::make_unique<TypeInfo>(std::move(name), std::type_index(typeid(T)), kind);
  // Abstract types and types without a default constructor can still be described, but get no
  // _create.
  if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
    info->_create = [] { return std::unique_ptr<Object>(std::make_unique<T>()); };
  }
  // Refers to the heap object and not to the pointer, so it stays valid after info has been moved
  // into _types.
  TypeInfo& placed = *info;
  _types.push_back(std::move(info));
  _byName.emplace(placed.Name(), &placed);
  _byId.emplace(placed.Id(), &placed);
  // Runs after the type has been entered in the maps, so a description that asks for T again finds
  // this entry instead of starting over.
  if constexpr (requires(Type<T> & type) { T::Describe(type); }) {
    Type<T> builder(placed, *this);
    T::Describe(builder);
  }
  return placed;
}

TypeRegistry& StructTypes();

template <DescribedStruct T>
const TypeInfo& StructType() {
  // Field only stores functions and asks for no nested StructType, so a struct holding a vector of
  // its own type doesn't re-enter this initialisation, which would be undefined behaviour.
  static const TypeInfo& info = StructTypes().Register<T>(TypeName<T>());
  return info;
}

}  // namespace Engine
