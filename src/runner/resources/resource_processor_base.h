#pragma once
/// ResourceProcessorBase: chooses which of a runner's collected resources to show.
#include <vector>

#include "engine/scene/assets.h"
#include "runner/resources/resource_entity.h"

namespace Ostwick::Runner {

class ResourceProcessorBase : public Engine::Asset {
 public:
  static void Describe(Engine::Type<ResourceProcessorBase>&) {}

  /// One of entities, or nullptr for none.
  virtual const ResourceEntity* ProcessResources(const std::vector<ResourceEntity>& entities) const = 0;
};

/// Chooses the largest amount above zero, the earlier of equal ones; none when no amount is above zero.
class ResourceProcessor_Max final : public ResourceProcessorBase {
 public:
  static void Describe(Engine::Type<ResourceProcessor_Max>& type) { type.Base<ResourceProcessorBase>(); }

  const ResourceEntity* ProcessResources(const std::vector<ResourceEntity>& entities) const override {
    const ResourceEntity* best = nullptr;
    float top = 0;
    for (const ResourceEntity& entity : entities) {
      if (entity.Value() > top) {
        best = &entity;
        top = entity.Value();
      }
    }
    return best;
  }
};

}  // namespace Ostwick::Runner
