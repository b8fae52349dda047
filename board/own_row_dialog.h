#pragma once

#include <functional>
#include <vector>

// How many values a learner's own row must have: from `least` to `most` (equal in the Shell's
// method window, which always works on 19).
struct RowLength {
  int least;
  int most;
};

// The dialog in which the learner types a row of their own, as a demonstration window asks it:
// it says how many values it takes and what to do with an accepted row, then shows the dialog.
// The dialog itself lives above the board, with the program's other dialog.
class OwnRowDialog {
 public:
  using Accept = std::function<void(const std::vector<int>&)>;

  virtual ~OwnRowDialog() = default;
  // Prepares the dialog for a window that takes `length` values; the caller then shows it.
  virtual void Ask(RowLength length, Accept accept) = 0;
};
