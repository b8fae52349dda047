#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "board/window_id.h"

// The program's name as its windows show it: the main menu's caption, the title of its message
// boxes and of a dialog without a caption of its own.
inline constexpr std::string_view kProgramTitle = "Обучающая программа сортировок";

// What the program knows about each of its windows, read from their rows (board/window_rows.h).
// The board, the element count dialog, the main menu, the soak and the tests read their facts
// here.
struct WindowFacts {
  WindowId id;
  std::string_view className;        // the window's name everywhere: layouts, scenarios, objectName
  std::string_view method;           // what the window teaches
  bool demonstration = false;        // a demonstration board with its tile row (BoardParams)
  bool takesCount = false;           // takes the element count from "Изменить N"
  std::string_view mainMenuButton;   // the main menu's button that opens it; empty: none
  int mainMenuRow = 0;               // that button's place from the top, 1..7; 0: none
  std::string_view mainMenuCaption;  // that button's caption
  int mainMenuTabOrder = 0;          // that button's place in the main menu's keyboard order
  int tileCount = 0;                 // the tiles of its board; 0: no board
  bool dialog = false;               // a modal dialog shown over the window that opened it
  bool holdsWholeRow = false;        // A[1..N] always holds the whole row: its method exchanges
                                     // or counts values, and takes none out of the array
  bool ordersByPlacing = false;      // the sorted row is where the tiles stand, not in A
};

inline constexpr WindowFacts kWindowRegistry[] = {
#define SORT_WINDOW_FACTS(name, ...) \
  WindowFacts{.id = WindowId::name, .className = #name __VA_OPT__(, ) __VA_ARGS__},
    SORT_PROGRAM_WINDOWS(SORT_WINDOW_FACTS)
#undef SORT_WINDOW_FACTS
};

inline constexpr std::size_t kWindowCount = std::size(kWindowRegistry);

// The windows in the order start-up creates them.
inline constexpr std::array<WindowId, kWindowCount> kCreationOrder = [] {
  std::array<WindowId, kWindowCount> order{};
  for (std::size_t n = 0; n < kWindowCount; ++n) order[n] = kWindowRegistry[n].id;
  return order;
}();

constexpr const WindowFacts& FactsOf(WindowId id) {
  for (const WindowFacts& row : kWindowRegistry)
    if (row.id == id) return row;
  return kWindowRegistry[0];  // unreachable: every WindowId has its row (checked below)
}

// The most tiles any board holds.
inline constexpr int kBoardCapacity = [] {
  int most = 0;
  for (const WindowFacts& row : kWindowRegistry) most = std::max(most, row.tileCount);
  return most;
}();

// The element counts the count dialog accepts: at least two elements for a step machine, at
// most what the smallest board that takes a count can hold.
inline constexpr int kMinElementCount = 2;
inline constexpr int kMaxElementCount = [] {
  int fewest = kBoardCapacity;
  for (const WindowFacts& row : kWindowRegistry)
    if (row.takesCount) fewest = std::min(fewest, row.tileCount);
  return fewest;
}();

// The windows that qualify, in the order of the main menu's buttons, top to bottom.
template <class Pred>
constexpr auto WindowsInMainMenuOrder(Pred pred) {
  std::array<WindowId, kWindowCount> ids{};
  std::size_t count = 0;
  for (int row = 1; row <= static_cast<int>(kWindowCount); ++row)
    for (const WindowFacts& facts : kWindowRegistry)
      if (facts.mainMenuRow == row && pred(facts)) ids[count++] = facts.id;
  return std::pair{ids, count};
}

// The windows the main menu opens, and the demonstration windows, in main menu order.
inline constexpr auto kMainMenuWindows = [] {
  constexpr auto found = WindowsInMainMenuOrder([](const WindowFacts&) { return true; });
  std::array<WindowId, found.second> ids{};
  for (std::size_t n = 0; n < found.second; ++n) ids[n] = found.first[n];
  return ids;
}();
inline constexpr auto kDemoWindows = [] {
  constexpr auto found =
      WindowsInMainMenuOrder([](const WindowFacts& facts) { return facts.demonstration; });
  std::array<WindowId, found.second> ids{};
  for (std::size_t n = 0; n < found.second; ++n) ids[n] = found.first[n];
  return ids;
}();

// The windows that take the element count, in creation order (the order the dialog hands the
// count over).
inline constexpr auto kCountTakers = [] {
  constexpr std::size_t count = static_cast<std::size_t>(
      std::count_if(std::begin(kWindowRegistry), std::end(kWindowRegistry),
                    [](const WindowFacts& facts) { return facts.takesCount; }));
  std::array<WindowId, count> ids{};
  std::size_t n = 0;
  for (const WindowFacts& facts : kWindowRegistry)
    if (facts.takesCount) ids[n++] = facts.id;
  return ids;
}();

// The window the main menu's button opens; nothing for any other control.
constexpr std::optional<WindowId> WindowOpenedBy(std::string_view button) {
  for (const WindowFacts& facts : kWindowRegistry)
    if (!facts.mainMenuButton.empty() && facts.mainMenuButton == button) return facts.id;
  return std::nullopt;
}

// One row for every window, the main menu window first, a board wherever tiles are shown, no
// dialog among the windows the main menu opens, the facts of a tile row only on a board, and a
// main menu button with a caption on each of the rows 1, 2, ... with no gap.
static_assert([] {
  int buttons = 0;
  for (std::size_t n = 0; n < kWindowCount; ++n) {
    const WindowFacts& row = kWindowRegistry[n];
    if (&FactsOf(row.id) != &row) return false;
    if (row.demonstration != (row.tileCount > 0)) return false;
    if (row.dialog && (row.demonstration || row.mainMenuRow != 0)) return false;
    if ((row.holdsWholeRow || row.ordersByPlacing) && !row.demonstration) return false;
    if (row.mainMenuButton.empty() != (row.mainMenuRow == 0)) return false;
    if (row.mainMenuButton.empty() != row.mainMenuCaption.empty()) return false;
    if (row.mainMenuRow != 0) ++buttons;
  }
  for (int place = 1; place <= buttons; ++place)
    if (WindowsInMainMenuOrder([place](const WindowFacts& facts) {
          return facts.mainMenuRow == place;
        }).second != 1)
      return false;
  return kWindowRegistry[0].id == WindowId::TMainForm;
}());
