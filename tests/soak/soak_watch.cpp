/*
 * Checks after every line that the program still keeps its rules. Before notes whether the line
 * will draw a new array, and After then empties the message queue, checks each demonstration board
 * and compares the windows with one another, returning the first broken rule as text. Between
 * lines the watch keeps, for each board, the sorted drawn values and the last counters, so Before
 * and After must bracket every line and a start resets that memory. The checks on boards and
 * windows begin with the first start and pause once the program has ended.
 */
#include "tests/soak/soak_watch.h"

#include <algorithm>
#include <charconv>

#include "board/integer_text.h"
#include "board/window.h"
#include "board/window_registry.h"
#include "dialogs/tfromn.h"
#include "program/program.h"

namespace {

std::string Named(WindowId window, const std::string& what) {
  return std::string(WindowName(window)) + ": " + what;
}

std::string Tile(int k) {
  return "Image" + std::to_string(k);
}

std::string Join(const std::vector<int>& values) {
  std::string text;
  for (int v : values) text += (text.empty() ? "" : " ") + std::to_string(v);
  return text;
}

bool EndsWith(const std::string& text, std::string_view tail) {
  // The size test must come first: the unsigned subtraction would wrap for a shorter text and
  // compare would throw.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The values read in the order in which the tiles stand from left to right; nothing when the
// tiles 1..N do not stand in the slots 1..N of the row at its Top.
std::optional<std::vector<int>> RowByPosition(const HeadlessHost& host, WindowId window,
                                              const std::vector<int>& values) {
  const BoardParams& params = ParamsOf(window);
  const int n = static_cast<int>(values.size());
  // Slot 0 stays unused so that slot numbers index directly, and -1 marks a slot no tile has taken
  // yet.
  std::vector<int> byPlace(static_cast<std::size_t>(n) + 1, -1);
  for (int k = 1; k <= n; ++k) {
    const ControlRecord* tile = host.Find(window, Tile(k));
    if (tile->top != params.slotTop) return std::nullopt;
    const int offset = tile->left - params.slotOffset;
    // With a slotOffset of 10, a tile at left 110 has offset 100 and stands in slot 2, while left
    // 120 lies between slots and gives nothing. If tile 1 holds 7 at left 110 and tile 2 holds 3
    // at left 60, the row reads 3 7.
    if (offset % 50 != 0 || offset / 50 < 1 || offset / 50 > n) return std::nullopt;
    int& place = byPlace[static_cast<std::size_t>(offset / 50)];
    if (place != -1) return std::nullopt;
    place = values[static_cast<std::size_t>(k) - 1];
  }
  // No -1 can be left over as a mark: n tiles in n different slots fill them all.
  return std::vector<int>(byPlace.begin() + 1, byPlace.end());
}

// The insertion methods and Shell's method take a value out of the array and shift the others
// over its place, so A holds a copy until the value is put back; the other methods always hold
// the whole array (the registry's `holdsWholeRow`). A window holds it between steps: no timer
// runs and no step button but the first one is enabled.
bool HoldsWholeArray(const HeadlessHost& host, WindowId window) {
  if (FactsOf(window).holdsWholeRow) return true;
  const BoardParams& params = ParamsOf(window);
  for (const TimerParams& timer : params.timers) {
    if (host.Find(window, std::string(timer.name))->running) return false;
  }
  for (std::size_t b = 1; b < params.stepButtons.size(); ++b) {
    if (host.Find(window, std::string(params.stepButtons[b].name))->enabled) return false;
  }
  return true;
}

}  // namespace

// Separates the reports the program makes on purpose from any other error text, which
// CheckMessages turns into a failure.
bool IsIntendedMessage(const std::string& text) {
  static const std::string kOwn[] = {
      ElementCountOutOfRangeMessage(),
      "В текстовое поле должно быть введено число!",
      "Введенное число не должно превышать 32000 :-)",
      "Введенное число должно быть не меньше 1 :-)",
  };
  if (std::find(std::begin(kOwn), std::end(kOwn), text) != std::end(kOwn)) return true;
  // The conversion error quotes whatever was typed, so only the opening quote and the ending can
  // be compared: "'12x' is not a valid integer value" passes.
  return text.size() > 1 && text.front() == '\'' &&
         EndsWith(text, "' is not a valid integer value");
}

// An empty caption counts as 0. Otherwise the whole caption must be a number that fits an int:
// "12" gives 12, while "12a", " 12" and "+12" give nothing, since from_chars skips no blanks and
// takes no plus sign.
std::optional<int> CounterValue(const std::string& caption) {
  if (caption.empty()) return 0;
  int value = 0;
  const char* end = caption.data() + caption.size();
  auto [ptr, error] = std::from_chars(caption.data(), end, value);
  if (error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// A window the watch has no memory of, as before the first start, counts as not drawn.
bool SoakWatch::ArrayDrawn(WindowId window) const {
  auto it = boards_.find(window);
  return it != boards_.end() && it->second.arrayDrawn;
}

// Drops the old program's counters and drawn marks, and takes the values the fresh windows hold as
// the baseline, so the array check works even before a new array is drawn.
void SoakWatch::Forget(const HeadlessHost& host) {
  boards_.clear();
  for (WindowId window : kDemoWindows) {
    std::vector<int> values = host.WindowOf(window)->Values();
    std::sort(values.begin(), values.end());
    boards_[window].drawn = std::move(values);
  }
}

void SoakWatch::Before(const HeadlessHost& host, const ScenarioCommand& command) {
  // Cleared for every line, so the leave to reset counters lasts for one command only.
  newArrayFor_.reset();
  // Asked before the run, because a menu item that takes no input draws nothing, and the line may
  // change whether it does.
  if (command.action == Action::Menu && command.name == "N2" &&
      host.TakesInput(command.window, "N2")) {
    newArrayFor_ = command.window;
  }
}

std::optional<std::string> SoakWatch::After(HeadlessHost& host, const ScenarioCommand& command) {
  // Messages are taken first so that those left by a program that has just ended are still judged.
  if (std::optional<std::string> broken = CheckMessages(host)) return broken;
  // This has to follow the run, when the host already holds the fresh program, and precede the
  // board checks, which would otherwise compare it with the old one.
  if (command.action == Action::Start) Forget(host);
  if (boards_.empty() || host.Ended()) return std::nullopt;

  for (WindowId window : kDemoWindows) {
    // An empty newArrayFor_ equals no window, so this is true for at most one board.
    const bool newArray = newArrayFor_ == window;
    if (std::optional<std::string> broken = CheckBoard(host, window, newArray)) return broken;
  }

  // The learner sees the main menu or one window opened from it, and a dialog only as the
  // modal one over it.
  std::vector<std::string> shown;
  for (WindowId window : kCreationOrder) {
    if (host.IsShown(window) && !FactsOf(window).dialog) shown.emplace_back(WindowName(window));
  }
  if (shown.size() != 1) {
    std::string names;
    for (const std::string& name : shown) names += " " + name;
    return "exactly one window shown besides the dialog, found:" +
           (names.empty() ? " none" : names);
  }
  for (const WindowFacts& facts : kWindowRegistry) {
    if (facts.dialog && host.IsShown(facts.id) && host.ModalDialog() != facts.id)
      return std::string(facts.className) + " shown but not modal";
  }

  // The windows that take a count agree on it, and it is one they can hold.
  const WindowId first = kCountTakers.front();
  // The first window that takes a count serves as the yardstick for the others.
  const std::string count = host.Find(first, "LFromN")->caption;
  for (WindowId window : kCountTakers) {
    const std::string mine = host.Find(window, "LFromN")->caption;
    if (mine != count)
      return Named(window, "LFromN \"" + mine + "\", " + std::string(WindowName(first)) +
                               " has \"" + count + "\"");
    // The caption "null" stands for no count, so the label is not compared and the range check
    // below is skipped too.
    if (mine == "null") continue;
    const std::string label = host.Find(window, "LabelN")->caption;
    if (label != "N = " + mine) return Named(window, "LabelN \"" + label + "\" for count " + mine);
  }
  if (count != "null") {
    // The windows read the count with the program's own conversion, blanks and sign included.
    std::optional<int> n;
    // A conversion that throws leaves n empty, and the text is then reported just like a number
    // out of range.
    try {
      n = StrToInt(count);
    } catch (const std::exception&) {
    }
    if (!n || *n < kMinElementCount || *n > kMaxElementCount)
      return "a count outside " + std::to_string(kMinElementCount) + ".." +
             std::to_string(kMaxElementCount) + " handed over: \"" + count + "\"";
  }
  return std::nullopt;
}

std::optional<std::string> SoakWatch::CheckMessages(HeadlessHost& host) {
  // Each message is removed as it is read, and counted before it is judged, so the one that fails
  // the run is in the count.
  while (std::optional<std::string> text = host.TakeMessage()) {
    ++messageCount_;
    if (!IsIntendedMessage(*text)) return "an error report the program does not mean: " + *text;
  }
  return std::nullopt;
}

// After a new array the board must be back in its starting position; the checks further down hold
// after every line. The memory is updated on the way, so the order of the steps matters.
std::optional<std::string> SoakWatch::CheckBoard(const HeadlessHost& host, WindowId window,
                                                 bool newArray) {
  const BoardParams& params = ParamsOf(window);
  const Window& logic = *host.WindowOf(window);
  BoardMemory& memory = boards_[window];
  std::vector<int> values = logic.Values();
  std::vector<int> sorted = values;
  std::sort(sorted.begin(), sorted.end());

  if (newArray) {
    // The baseline changes before the array check below, which would otherwise measure the new
    // values against the old array.
    memory.drawn = sorted;
    memory.arrayDrawn = true;
    for (const TimerParams& timer : params.timers) {
      if (host.Find(window, std::string(timer.name))->running) {
        return Named(window, std::string(timer.name) + " still running after a new array");
      }
    }
    for (int k = 1; k <= params.tileCount; ++k) {
      const ControlRecord* tile = host.Find(window, Tile(k));
      // Tile k starts in slot k: with a slotOffset of 10, tile 3 belongs at left 160.
      // RowByPosition undoes the same sum.
      if (tile->left != 50 * k + params.slotOffset || tile->top != params.slotTop) {
        return Named(window, Tile(k) + " at " + std::to_string(tile->left) + ", " +
                                 std::to_string(tile->top) + " after a new array");
      }
    }
    for (const StepButton& button : params.stepButtons) {
      const ControlRecord* state = host.Find(window, std::string(button.name));
      const bool first = button.name == params.stepButtons.front().name;
      if (state->enabled != first) {
        return Named(window, std::string(button.name) + (first ? " disabled" : " enabled") +
                                 " after a new array");
      }
      if (first && state->caption != button.firstCaption) {
        return Named(window, "BBegin reads \"" + state->caption + "\" after a new array");
      }
    }
    if (host.Find(window, "LRezultVibor")->visible) {
      return Named(window, "banner still shown after a new array");
    }
  }

  // Comparing sorted copies lets values change places but not get lost or doubled: with 1 2 3
  // drawn, 3 1 2 passes and 2 2 3 fails.
  if (HoldsWholeArray(host, window) && sorted != memory.drawn) {
    return Named(window, "values " + Join(values) + " are not the drawn " + Join(memory.drawn));
  }

  const std::optional<int> comparisons = CounterValue(host.Find(window, "LSrav")->caption);
  if (!comparisons) return Named(window, "LSrav reads " + host.Find(window, "LSrav")->caption);
  // A window without an exchange counter stays at 0, so only its comparisons can be seen to fall.
  int exchanges = 0;
  if (params.hasExchangeCounter) {
    const std::optional<int> read = CounterValue(host.Find(window, "LPeres")->caption);
    if (!read) return Named(window, "LPeres reads " + host.Find(window, "LPeres")->caption);
    exchanges = *read;
  }
  // Each counter may stand still or rise until a new array resets both: after 5/2, 5/3 passes and
  // 6/1 fails.
  if (!newArray && (*comparisons < memory.comparisons || exchanges < memory.exchanges)) {
    return Named(window, "counters went down from " + std::to_string(memory.comparisons) + "/" +
                             std::to_string(memory.exchanges) + " to " +
                             std::to_string(*comparisons) + "/" + std::to_string(exchanges));
  }
  memory.comparisons = *comparisons;
  memory.exchanges = exchanges;

  const WindowLayout& layout = logic.Layout();
  const LayoutRow* panel = layout.Find("Panel1");
  for (int k = 1; k <= params.tileCount; ++k) {
    // Tiles are 50 wide and high and may touch the edge: on a panel 500 wide, left 450 passes and
    // 451 fails. This also covers tiles in mid-move, which need not stand in a slot.
    const ControlRecord* tile = host.Find(window, Tile(k));
    if (tile->left < 0 || tile->left + 50 > panel->width || tile->top < 0 ||
        tile->top + 50 > panel->height) {
      return Named(window, Tile(k) + " off Panel1 at " + std::to_string(tile->left) + ", " +
                               std::to_string(tile->top));
    }
  }

  if (host.Find(window, "LRezultVibor")->visible) {
    std::vector<int> row = values;
    // Where a method orders by placing the tiles, the array itself need not be sorted, so the
    // values are read from left to right instead.
    if (FactsOf(window).ordersByPlacing) {
      std::optional<std::vector<int>> placed = RowByPosition(host, window, values);
      if (!placed) return Named(window, "banner shown while the tiles stand out of the row");
      row = *placed;
    }
    // Equal neighbours are in order, so 1 2 2 3 passes.
    if (!std::is_sorted(row.begin(), row.end())) {
      return Named(window, "banner shown over the row " + Join(row));
    }
  }
  return std::nullopt;
}
