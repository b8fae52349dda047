#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <span>

// A window's random source: values a scenario scripted come first, in order; after them, draws
// from the engine, which starts from a fixed seed (so every run of a scenario sees the same
// numbers) until the program seeds it from the clock.
class RandomSource {
 public:
  static constexpr std::uint32_t kSeed = 20240601;

  void Script(std::span<const int> values);
  void Seed(std::uint64_t seed);
  // A value in [from, to]; a scripted value is returned as scripted, even outside the range,
  // so scenarios can feed the logic values it must cope with.
  int Next(int from, int to);

 private:
  std::deque<int> scripted_;
  std::mt19937 engine_{kSeed};
};
