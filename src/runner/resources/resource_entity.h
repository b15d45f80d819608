#pragma once
/// ResourceEntity: the amount a runner holds of one kind of resource, by the kind's id.
#include <cmath>

namespace Ostwick::Runner {

class ResourceEntity {
 public:
  ResourceEntity(int id, float value) : id(id), _value(value) {}

  int id;

  float Value() const { return _value; }
  void SetValue(float value) { _value = value; }
  /// The amount rounded up to a whole number.
  int CurrentInt() const { return static_cast<int>(std::ceil(_value)); }
  void Gain(float amount) { _value += amount; }
  void Drop(float amount) { _value -= amount; }

 private:
  float _value;
};

}  // namespace Ostwick::Runner
