/*
 * Stores the amounts in a plain vector searched from the front, which keeps the order of
 * insertion. Set and Add look a resource up first and append only when it is absent, so they never
 * create a second entry for it.
 */
#include "arcade_idle/resource/resource_table.h"

#include <algorithm>
#include <utility>

namespace ArcadeIdle::Resource {

ResourceTable::ResourceTable(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries) {
    // Entries without a resource are dropped; for a repeated one the later amount wins but the
    // first position stays.
    if (entry.resource) Set(*entry.resource, entry.amount);
  }
}

const ResourceTable::Entry* ResourceTable::FindEntry(const ResourceData& resource) const {
  // Matches by the object's address, not by resourceId, so two assets with equal ids have separate
  // entries.
  const auto found = std::find_if(_entries.begin(), _entries.end(),
                                  [&](const Entry& entry) { return entry.resource.Get() == &resource; });
  return found == _entries.end() ? nullptr : &*found;
}

ResourceTable::Entry* ResourceTable::FindEntry(const ResourceData& resource) {
  // The cast is sound because this overload runs on a table that is not const.
  return const_cast<Entry*>(std::as_const(*this).FindEntry(resource));
}

std::optional<float> ResourceTable::Find(const ResourceData& resource) const {
  const Entry* entry = FindEntry(resource);
  return entry == nullptr ? std::nullopt : std::optional<float>(entry->amount);
}

void ResourceTable::Set(ResourceData& resource, float amount) {
  if (Entry* entry = FindEntry(resource)) {
    entry->amount = amount;
    return;
  }
  _entries.push_back(Entry{Engine::Ref<ResourceData>(resource), amount});
}

void ResourceTable::Add(ResourceData& resource, float value) {
  if (Entry* entry = FindEntry(resource)) {
    entry->amount += value;
    return;
  }
  _entries.push_back(Entry{Engine::Ref<ResourceData>(resource), value});
}

bool ResourceTable::Remove(const ResourceData& resource) {
  return std::erase_if(_entries, [&](const Entry& entry) { return entry.resource.Get() == &resource; }) > 0;
}

}  // namespace ArcadeIdle::Resource
