/*
 * Finds a singleton type's entry by linear search, adding an empty one when the type is new.
 */
#include "framework/services/singleton_behaviour.h"

namespace Vexmoor::Lite::AntiPattern {

SingletonInstances::Entry& SingletonInstances::For(std::type_index type) {
  for (auto& [known, entry] : _entries) {
    if (known == type) return entry;
  }
  return _entries.emplace_back(type, Entry{}).second;
}

}  // namespace Vexmoor::Lite::AntiPattern
