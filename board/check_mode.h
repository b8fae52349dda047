#pragma once

#include <optional>
#include <string>
#include <vector>

#include "board/board_view.h"
#include "board/check_question.h"
#include "board/layout.h"

// "Проверь себя" in one demonstration window: whether the mode is on, the question waiting for
// an answer, if any, and the score since the row was set. It drives the panel `PanelCheck`
// (`LQuestion`, `BYes`, `BNo`, `LScore`) and never touches the row, the step machine or the
// counters: the window runs the step itself once the question is answered.
class CheckMode {
 public:
  // `stepButtons`: every step button of the window, which an open question keeps disabled.
  CheckMode(WindowId window, BoardView& view, std::vector<std::string> stepButtons);

  bool On() const { return on_; }
  bool QuestionOpen() const { return question_.has_value(); }
  const CheckScore& Score() const { return score_; }

  // The item "Проверь себя": shows or hides the panel; an open question closes unanswered.
  // `banner`: whether the window shows its banner now.
  void Switch(bool on, bool banner);
  // Instead of a comparing step: the question, with every step button disabled. `enabled` names
  // the step buttons that were enabled, which an answer or a closing enables again.
  void Ask(const std::string& button, const Comparison& comparison,
           std::vector<std::string> enabled);

  struct Answer {
    std::string button;  // the step to run now
    Comparison comparison;
    bool yes = false;
  };
  // `BYes` / `BNo`: closes the question, leaving the window exactly as it was before the click
  // that asked it, so that the window runs the step as a click in the normal mode would.
  std::optional<Answer> TakeAnswer(bool yes);
  // After the answered step has run: counts the answer and shows the verdict.
  void Judge(const Answer& answer);
  // A trip to the main menu: the question closes unanswered and uncounted.
  void CloseQuestion();
  // A row is being set: the question closes unanswered, leaving the step buttons to the new
  // row, and the score starts again.
  void RowWasSet();
  // The score, as the step history keeps it and "Шаг назад" puts it back.
  CheckScore& KeptScore() { return score_; }
  // After "Шаг назад" has put back the window and the score: the panel follows the mode as it
  // is now, whatever it was when the step was taken.
  void Restored(bool banner);
  // After every event: at the banner the panel shows the final score.
  void ShowBannerScore(bool banner);

 private:
  struct Question {
    std::string button;
    Comparison comparison;
    std::vector<std::string> enabled;
    std::string shownBefore;  // what LQuestion showed before the question
  };

  Control Named(std::string_view name) const { return Control(window_, std::string(name)); }
  // Puts the panel and the step buttons back as they were before the question.
  void Close();
  void ShowScore();

  WindowId window_;
  BoardView& view_;
  std::vector<std::string> stepButtons_;
  bool on_ = false;
  std::optional<Question> question_;
  CheckScore score_;
  bool finalShown_ = false;
};

// The check panel's rows: a strip of the window's full width below everything the window
// moves, hidden while the mode is off. `top` is where the window's own controls end.
std::vector<LayoutRow> CheckPanelRows(int top, int width);
inline constexpr int kCheckPanelHeight = 76;
