#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/layout.h"
#include "board/recording_view.h"

// One decision of a method that the learner makes in "Сортирую сам" by clicking a tile (or, in
// the counting window, the number of a place). A window states it where its step carries the
// decision out, from the same variables the step acts on.
struct SelfDecision {
  std::string task;    // LTask: the question
  std::string hint;    // the method's rule, shown after a wrong click
  std::string answer;  // the right answer in words, shown when the window makes the move itself
  int position = 0;    // the right tile: the one that stands at this position of the row when asked
  std::string label;   // or, when set, this label
};

// What a step button's click means to "Сортирую сам": a decision of the learner's begins with it
// (the window stops before it and asks), and it carries a decision out (the window asks before
// the click that begins the decision what this click will do).
struct SelfStepRole {
  bool begins = false;
  std::optional<SelfDecision> closes;
};

// Decisions made since the row was set: those right at the first click of the learner's, and all.
struct SelfScore {
  int right = 0;
  int made = 0;
  friend bool operator==(const SelfScore&, const SelfScore&) = default;
};

// How far the row's decisions have come, as the step history keeps it and "Шаг назад" puts it
// back: a decision made again after a step back is not graded again.
struct SelfProgress {
  int made = 0;
  friend bool operator==(const SelfProgress&, const SelfProgress&) = default;
};

// "A[k] = v", as the questions and answers name an element.
std::string ElementWithValue(int k, int value);

// "Верных ходов: R из T"
std::string SelfScoreText(const SelfScore& score);
// "Сортировка выполнена. Верных ходов: R из T"
std::string SelfFinalText(const SelfScore& score);

// "Сортирую сам" in one demonstration window: whether the mode is on, the decision waiting for
// the learner's click, the wrong clicks on it and the score since the row was set. It drives the
// panel `PanelSelf` (`LTask`, `LVerdict`, `LSelfScore`), keeps the step buttons disabled on the
// screen and the tiles clickable while on, and never runs a step itself: the window carries the
// decision out.
class SelfMode {
 public:
  static constexpr int kWrongClicksAllowed = 3;

  // `stepButtons`: every step button of the window, shown disabled while the mode is on.
  SelfMode(WindowId window, RecordingView& view, std::vector<std::string> stepButtons);

  bool On() const { return on_; }
  bool Asking() const { return open_.has_value(); }
  const SelfScore& Score() const { return score_; }

  // The item "Сортирую сам". `clickable`: the tiles and labels the learner answers with.
  void Switch(bool on, const std::vector<std::string>& clickable);
  // The decision the window stands before; `right` is the control that answers it.
  void Ask(const SelfDecision& decision, std::string right);

  enum class Verdict {
    Ignored,  // no decision waits, or the click was on nothing that answers one
    Wrong,    // the learner may try again
    Right,    // the window carries the decision out
    GivenUp,  // the last wrong click allowed: the window carries the decision out itself
  };
  // A click on a tile or label while a decision waits: the verdict shows in LVerdict, and a
  // decision that is carried out is graded (once: one made again after a step back is not).
  Verdict Answer(std::string_view clicked);
  // The banner: LTask shows the final score.
  void ShowFinal();
  // The window stands where the learner has nothing to decide (no row yet).
  void ShowNothingToDo();
  // A row is being set: the score starts again.
  void RowWasSet();
  // After "Шаг назад" has put back the window: the panel, the step buttons and the tiles follow
  // the mode as it is now, and the window asks again.
  void Restored(const std::vector<std::string>& clickable);
  // The progress, as the step history keeps it.
  SelfProgress& KeptProgress() { return progress_; }

 private:
  Control Named(std::string_view name) const { return Control(window_, std::string(name)); }
  void ShowMode(const std::vector<std::string>& clickable);
  void ShowScore();

  struct Open {
    SelfDecision decision;
    std::string right;
    int wrongClicks = 0;
  };

  WindowId window_;
  RecordingView& view_;
  std::vector<std::string> stepButtons_;
  bool on_ = false;
  std::optional<Open> open_;
  SelfScore score_;
  SelfProgress progress_;
  // Decisions of the row graded so far; those up to here are not graded again.
  int graded_ = 0;
};

// The panel's rows: the strip of the check panel, which it replaces while on (the two modes
// exclude each other), hidden while the mode is off.
std::vector<LayoutRow> SelfPanelRows(int top, int width);
