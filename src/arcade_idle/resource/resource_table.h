#pragma once
/// ResourceTable: an amount for each resource of a storage, kept in the order in which the resources were first
/// put in, so that saved records and listeners see the same order on every run.
#include <initializer_list>
#include <optional>
#include <vector>

#include "arcade_idle/resource/resource_data.h"
#include "engine/core/ref.h"

namespace ArcadeIdle::Resource {

class ResourceTable {
 public:
  struct Entry {
    Engine::Ref<ResourceData> resource;
    float amount = 0;

    friend bool operator==(const Entry&, const Entry&) = default;
  };

  ResourceTable() = default;
  ResourceTable(std::initializer_list<Entry> entries);

  bool Contains(const ResourceData& resource) const { return FindEntry(resource) != nullptr; }
  /// The amount, or nothing when the resource is not in the table.
  std::optional<float> Find(const ResourceData& resource) const;
  /// The amount, or 0 when the resource is not in the table.
  float Amount(const ResourceData& resource) const { return Find(resource).value_or(0.0f); }
  /// Sets the amount, putting the resource at the end when it is not in the table yet.
  void Set(ResourceData& resource, float amount);
  /// Adds to the amount, putting the resource in with value when it is not in the table yet.
  void Add(ResourceData& resource, float value);
  /// Whether the resource was there.
  bool Remove(const ResourceData& resource);
  void Clear() { _entries.clear(); }

  std::size_t Size() const { return _entries.size(); }
  bool Empty() const { return _entries.empty(); }
  std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
  std::vector<Entry>::const_iterator end() const { return _entries.end(); }

  friend bool operator==(const ResourceTable&, const ResourceTable&) = default;

 private:
  const Entry* FindEntry(const ResourceData& resource) const;
  Entry* FindEntry(const ResourceData& resource);

  std::vector<Entry> _entries;
};

}  // namespace ArcadeIdle::Resource
