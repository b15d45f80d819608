#pragma once
/// ButtonCall: one action that content wires to a button: which object, which of its components by type name, the
/// action's name, and the value handed to it, if it takes one.
#include <string>

#include "engine/scene/scene_object.h"
#include "engine/scene/type.h"

namespace Engine {

/// Any value of content, kept as it is written, for an action to read as the type it takes.
struct ActionArgument {
  Value value;
};

template <>
struct FieldCodec<ActionArgument> {
  static constexpr std::string_view expected = "any value";
  static void Read(ActionArgument& field, const Value& value, LoadContext& /*context*/) { field.value = value; }
  static Value Write(const ActionArgument& field) { return field.value; }
};

struct ButtonCall {
  static void Describe(Type<ButtonCall>& type) {
    type.Field("target", &ButtonCall::target)
        .Field("component", &ButtonCall::component)
        .Field("action", &ButtonCall::action)
        .Field("argument", &ButtonCall::argument);
  }

  Ref<SceneObject> target;
  /// The registered type name of the component on target.
  std::string component;
  std::string action;
  /// Null for an action that takes nothing.
  ActionArgument argument;

  /// Runs the action; a target, component or action that is not there is logged as an error naming them.
  void Run(const std::string& button) const;
};

}  // namespace Engine
