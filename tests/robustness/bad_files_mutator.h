#pragma once
/// Damages a file the way disks, editors and hostile hands do: cut short, flipped and stray bytes, JSON values of the
/// wrong type, extreme numbers, nesting far past any limit, templates that place themselves and paths that climb.
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace BadFiles {

/// What a file holds, which decides the damage that makes sense for it.
enum class Shape { Json, Lines, Binary };

struct Mutation {
  std::string bytes;
  std::string how;  ///< A few words on the damage, for messages.
};

/// One damaged version of original, the same for the same random state. selfPath is the path a template is placed
/// by ("templates/drone"), or empty when the file is no template.
Mutation Mutate(std::string_view original, Shape shape, std::string_view selfPath, std::mt19937_64& random);

}  // namespace BadFiles
