/*
 * Stores entries in the order they are added and sorts only when asked for groups, leaving the
 * stored order alone. Which of its two functions is set tells an operation from a value. Groups
 * hold pointers to the stored entries, not copies.
 */
#include "modules/debug_panel/option_list.h"

#include <algorithm>

namespace DebugPanel {

void OptionList::AddAction(std::string name, std::string category, int sortOrder, std::function<void()> invoke) {
  _options.push_back(Option{std::move(name), std::move(category), sortOrder, std::move(invoke), {}});
}

void OptionList::AddValue(std::string name, std::string category, int sortOrder, std::function<std::string()> read) {
  _options.push_back(Option{std::move(name), std::move(category), sortOrder, {}, std::move(read)});
}

std::vector<OptionGroup> OptionList::Grouped() const {
  std::vector<OptionGroup> groups;
  for (const Option& option : _options) {
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const OptionGroup& known) { return known.category == option.category; });
    // A group is made only when its first entry is at hand, so none is ever empty and front()
    // below is valid.
    if (group == groups.end()) group = groups.insert(groups.end(), OptionGroup{option.category, {}});
    group->options.push_back(&option);
  }
  for (OptionGroup& group : groups) {
    std::stable_sort(group.options.begin(), group.options.end(),
                     [](const Option* a, const Option* b) { return a->sortOrder < b->sortOrder; });
  }
  // Must follow the sorting inside the groups, which brings the smallest number to the front:
  // entries numbered 5 and 1 rank their category by 1, ahead of one whose only entry has 3.
  std::sort(groups.begin(), groups.end(), [](const OptionGroup& a, const OptionGroup& b) {
    const int first = a.options.front()->sortOrder;
    const int second = b.options.front()->sortOrder;
    if (first != second) return first < second;
    return a.category < b.category;
  });
  return groups;
}

}  // namespace DebugPanel
