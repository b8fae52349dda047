#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "board/window.h"
#include "board/window_id.h"
#include "testing/headless_host.h"

// Draws the events of one seeded run as scenario lines, from the state the program is in: a
// learner's clicks, keys, texts and menu commands (most of them on the window the run is about),
// timer ticks, and a `start` whenever the program is not running. The same seed and the same
// states give the same lines.
class SoakEventSource {
 public:
  SoakEventSource(WindowId focus, std::uint32_t seed) : focus_(focus), random_(seed) {}

  std::string Next(const HeadlessHost& host);

  // The array values the demonstration windows will draw, in runs of all kinds: with many
  // repeats, ascending, descending and plain random.
  std::vector<int> DrawnValues(int count);

 private:
  int Uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
  bool Chance(int percent) { return Uniform(0, 999) < percent * 10; }
  // Per mille, for the rare commands.
  bool Rare(int perMille) { return Uniform(0, 999) < perMille; }
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
  }

  std::string CountText();
  std::string CompareText();
  WindowId FocusOrAny();
  std::string DialogEvent();
  std::string MainMenuEvent();
  std::string CompareEvent(const HeadlessHost& host);
  std::string TickOf(WindowId window);
  std::string ProgressEvent(const HeadlessHost& host, WindowId w);
  std::string DemoEvent(const HeadlessHost& host, WindowId w);

  WindowId focus_;
  std::mt19937 random_;
  bool started_ = false;
};
