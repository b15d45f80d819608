/*
 * Looks up type descriptions and applies them to untyped instances through the functions stored in
 * each field. The void pointers must point to the type described, as nothing here checks them.
 */
#include "engine/scene/type.h"

#include <stdexcept>

namespace Engine {

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  for (const auto& field : _fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

const ActionInfo* TypeInfo::FindAction(std::string_view name) const {
  for (const auto& action : _actions) {
    if (action.name == name) return &action;
  }
  return nullptr;
}

void TypeInfo::CopyFields(void* target, const void* source) const {
  for (const auto& field : _fields) field.copy(target, source);
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  // The map's std::less<> lets a string_view be looked up without building a string.
  auto found = _byName.find(name);
  return found == _byName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index id) const {
  auto found = _byId.find(id);
  return found == _byId.end() ? nullptr : found->second;
}

const TypeInfo& TypeRegistry::Get(std::type_index id) const {
  if (const TypeInfo* info = Find(id)) return *info;
  throw std::logic_error("The type " + DemangledName(id.name()) + " was never registered");
}

std::vector<std::string> TypeRegistry::Names() const {
  std::vector<std::string> names;
  names.reserve(_byName.size());
  for (const auto& [name, info] : _byName) names.push_back(name);
  return names;
}

// Fields absent from value are not touched and keep what the instance already holds.
void ReadFields(const TypeInfo& type, void* instance, const Value& value, LoadContext& context) {
  for (const auto& [name, member] : value.Members()) {
    const FieldInfo* field = type.FindField(name);
    // Fail must not return, because field is dereferenced next.
    if (field == nullptr) context.Fail("one of the fields of " + type.Name() + ", not \"" + name + "\"");
    field->read(instance, member, context);
  }
}

Value WriteFields(const TypeInfo& type, const void* instance) {
  Value object = Value::Object();
  for (const auto& field : type.Fields()) object[field.name] = field.write(instance);
  return object;
}

TypeRegistry& StructTypes() {
  // Built on the first call and shared by all callers, unlike a registry that belongs to one
  // Application.
  static TypeRegistry registry;
  return registry;
}

}  // namespace Engine
