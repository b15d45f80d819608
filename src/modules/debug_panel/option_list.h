#pragma once
/// OptionList: what a debug options panel shows: named operations and read-only values, each under a category
/// with a sort number, listed grouped by category.
#include <functional>
#include <string>
#include <vector>

namespace DebugPanel {

/// One entry: an operation the panel's button runs, or a value it shows, read each time the panel opens.
struct Option {
  std::string name;
  std::string category;
  int sortOrder = 0;
  std::function<void()> invoke;       ///< Set for an operation.
  std::function<std::string()> read;  ///< Set for a value.
};

/// The entries of one category, in sort order.
struct OptionGroup {
  std::string category;
  std::vector<const Option*> options;
};

class OptionList {
 public:
  void AddAction(std::string name, std::string category, int sortOrder, std::function<void()> invoke);
  void AddValue(std::string name, std::string category, int sortOrder, std::function<std::string()> read);

  const std::vector<Option>& Options() const { return _options; }
  /// Categories ordered by the smallest sort number among their entries, then by name; within one, entries by sort
  /// number, equal ones in the order they were added. The pointers last as long as this list is not changed.
  std::vector<OptionGroup> Grouped() const;

 private:
  std::vector<Option> _options;
};

}  // namespace DebugPanel
