#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/window_id.h"
#include "board/window_registry.h"
#include "testing/headless_host.h"
#include "testing/scenario_line.h"

// What a learner would notice going wrong, checked after every event of a randomized run:
// error reports the program does not mean to show, a new array that leaves an animation running
// or a tile out of its slot, values that change while being sorted, counters that go down, tiles
// off the panel, a banner over an unsorted row, windows shown together that never should be, and
// element counts that disagree between the windows.
class SoakWatch {
 public:
  // Remembers what the event will find: whether a new array will reach its window.
  void Before(const HeadlessHost& host, const ScenarioCommand& command);
  // Takes the message boxes the event showed and checks every invariant; the first one broken.
  std::optional<std::string> After(HeadlessHost& host, const ScenarioCommand& command);

  // Whether the learner has made an array in the window since the program started.
  bool ArrayDrawn(WindowId window) const;
  int MessageCount() const { return messageCount_; }

 private:
  struct BoardMemory {
    std::vector<int> drawn;  // sorted
    int comparisons = 0;
    int exchanges = 0;
    bool arrayDrawn = false;
  };

  void Forget(const HeadlessHost& host);
  std::optional<std::string> CheckBoard(const HeadlessHost& host, WindowId window, bool newArray);
  std::optional<std::string> CheckMessages(HeadlessHost& host);

  std::map<WindowId, BoardMemory> boards_;
  std::optional<WindowId> newArrayFor_;
  int messageCount_ = 0;
};

// Whether the message box text is one of the error reports the program means to show.
bool IsIntendedMessage(const std::string& text);

// A counter label's caption as a number (empty reads 0); nothing when it is not a number.
std::optional<int> CounterValue(const std::string& caption);
