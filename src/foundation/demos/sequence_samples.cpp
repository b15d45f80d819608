/*
 * Runs once at start and logs each step of a chain: a list of boxed items is shuffled, extended,
 * filtered down to plain ints and shuffled again. The final list is then queried around the value
 * 12.
 */
#include "foundation/demos/sequence_samples.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "foundation/utils/cast_extensions.h"
#include "foundation/utils/query_extensions.h"
#include "foundation/utils/sequence_extensions.h"

namespace Vexmoor::Utils::Samples {

namespace {

void Write(std::string_view text, std::string_view value) { Engine::Log::Info("Sequence Sample: {}{}", text, value); }

/// The logging action of one result: its text after text.
template <typename T>
auto Logger(std::string_view text) {
  // The lambda keeps only a view of the text, so the characters must outlive it; the string
  // literals passed below do.
  return [text](const T& value) { Write(text, CastExtensions::ToText(value)); };
}

}  // namespace

void SequenceSamples::OnStart() {
  using CastExtensions::ToText;
  const std::vector<std::any> collection{5, 12, std::any{}, 3};
  SequenceExtensions::SequenceForEach(
      collection, [](const std::any& item) { Write("For each for test collection, item: ", ToText(item)); });
  // ToSequence stores the shuffled items in a vector, so the steps below work on one fixed order.
  std::vector<std::any> randomized = CastExtensions::ToSequence(SequenceExtensions::RandomOrder(collection));
  Write("Randomized order collection: ", SequenceExtensions::ToJoinedString(randomized));

  auto grown = SequenceExtensions::ConcatOne(SequenceExtensions::ConcatOne(randomized, 15), 18);
  Write("Added 15 & 18 to the collection: ", SequenceExtensions::ToJoinedString(grown));

  auto aboveFive = SequenceExtensions::SelectNotNull(grown, [](const std::any& item) -> std::optional<int> {
    int value = 0;
    // The unboxing fails for the empty item, and 5 and 3 are not above five, so 12, 15 and 18 are
    // left.
    if (CastExtensions::TryUnboxToInt(item, value) && value > 5) return value;
    return std::nullopt;
  });
  const std::vector<int> numbers = CastExtensions::ToSequence(SequenceExtensions::RandomOrder(aboveFive));
  Write("Removed nulls and numbers under six + new random order: ", SequenceExtensions::ToJoinedString(numbers));

  auto isTwelve = [](int item) { return item == 12; };
  // If the order is 15, 12, 18, the index is 1, the previous element 15 and the next 18.
  QueryExtensions::Also(SequenceExtensions::IndexOf(numbers, 12), Logger<std::ptrdiff_t>("Index of 12: "));
  QueryExtensions::Also(SequenceExtensions::PreviousFrom(numbers, isTwelve), Logger<int>("Previous element of 12: "));
  QueryExtensions::Also(SequenceExtensions::NextFrom(numbers, isTwelve), Logger<int>("Next element of 12: "));
  QueryExtensions::Also(SequenceExtensions::GetRandomElement(numbers), Logger<int>("Random element: "));
  QueryExtensions::Also(QueryExtensions::In(12, numbers), Logger<bool>("Is value 12 in the list: "));
  QueryExtensions::Also(QueryExtensions::Let(12, [](int value) { return value * 12; }), Logger<int>("Result of let: "));
}

}  // namespace Vexmoor::Utils::Samples
