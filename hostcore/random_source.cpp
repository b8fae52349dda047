#include "hostcore/random_source.h"

#include <stdexcept>
#include <string>

void RandomSource::Script(std::span<const int> values) {
  scripted_.insert(scripted_.end(), values.begin(), values.end());
}

void RandomSource::Seed(std::uint64_t seed) {
  std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
  engine_.seed(sequence);
}

int RandomSource::Next(int from, int to) {
  if (!scripted_.empty()) {
    const int value = scripted_.front();
    scripted_.pop_front();
    return value;
  }
  if (to < from) {
    throw std::logic_error("random range [" + std::to_string(from) + ", " + std::to_string(to) +
                           "] is empty");
  }
  // Plain modulo rather than a standard distribution: its results do not depend on the
  // standard library, and the bias over a 32-bit engine is negligible for these ranges.
  const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{to} - from) + 1;
  return static_cast<int>(from + static_cast<std::int64_t>(engine_() % span));
}
