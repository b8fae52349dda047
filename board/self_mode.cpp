/*
 * Runs the question-and-answer cycle in which the learner makes a sorting method's decisions. The
 * window calls Ask, passes clicks to Answer, and carries out the move itself on Right or GivenUp.
 * Output goes through the RecordingView, so captions and visibility enter the window's records,
 * while the mode, the open question and the score live here and have to be shown again after a
 * restore.
 */
#include "board/self_mode.h"

#include <algorithm>
#include <utility>

#include "board/check_mode.h"
#include "board/layout_fonts.h"

std::string ElementWithValue(int k, int value) {
  return "A[" + std::to_string(k) + "] = " + std::to_string(value);
}

std::string SelfScoreText(const SelfScore& score) {
  return "Верных ходов: " + std::to_string(score.right) + " из " + std::to_string(score.made);
}

std::string SelfFinalText(const SelfScore& score) {
  return "Сортировка выполнена. " + SelfScoreText(score);
}

SelfMode::SelfMode(WindowId window, RecordingView& view, std::vector<std::string> stepButtons)
    : window_(window), view_(view), stepButtons_(std::move(stepButtons)) {}

// The score is kept across switching off and on; only RowWasSet clears it.
void SelfMode::Switch(bool on, const std::vector<std::string>& clickable) {
  if (on == on_) return;
  on_ = on;
  open_.reset();
  ShowMode(clickable);
  if (!on) return;
  view_.SetCaption(Named("LTask"), "");
  view_.SetCaption(Named("LVerdict"), "");
  ShowScore();
}

void SelfMode::ShowMode(const std::vector<std::string>& clickable) {
  view_.SetVisible(Named("PanelSelf"), on_);
  view_.HoldDisabled(stepButtons_, on_);
  for (const std::string& name : clickable) view_.SetClickable(Named(name), on_);
}

// Replaces any decision still waiting, and the count of wrong clicks starts again at 0.
void SelfMode::Ask(const SelfDecision& decision, std::string right) {
  open_ = Open{.decision = decision, .right = std::move(right)};
  view_.SetCaption(Named("LTask"), decision.task);
}

// While a decision waits, any name other than the right one counts as a wrong click.
SelfMode::Verdict SelfMode::Answer(std::string_view clicked) {
  if (!open_) return Verdict::Ignored;
  Verdict verdict = Verdict::Right;
  if (clicked == open_->right) {
    view_.SetCaption(Named("LVerdict"), "Верно.");
  } else if (++open_->wrongClicks < kWrongClicksAllowed) {
    view_.SetCaption(Named("LVerdict"), "Не так. " + open_->decision.hint);
    return Verdict::Wrong;
  } else {
    verdict = Verdict::GivenUp;
    view_.SetCaption(Named("LVerdict"),
                     "Не так. Ход сделан за вас: " + open_->decision.answer + ".");
  }
  ++progress_.made;
  // A step back lowers `progress_.made` but not `graded_`. After 5 graded decisions and a step
  // back to 4, the repeated one reaches 5 and is skipped; the next reaches 6 and is graded.
  if (progress_.made > graded_) {
    graded_ = progress_.made;
    ++score_.made;
    if (verdict == Verdict::Right && open_->wrongClicks == 0) ++score_.right;
  }
  open_.reset();
  ShowScore();
  return verdict;
}

void SelfMode::ShowFinal() {
  open_.reset();
  view_.SetCaption(Named("LTask"), SelfFinalText(score_));
}

void SelfMode::ShowNothingToDo() {
  open_.reset();
  view_.SetCaption(Named("LTask"), "Задайте массив: \"Новый массив\" в меню.");
}

void SelfMode::RowWasSet() {
  open_.reset();
  score_ = {};
  progress_ = {};
  // Cleared along with the progress, or the new row's first decisions would pass as already
  // graded.
  graded_ = 0;
  if (!on_) return;
  view_.SetCaption(Named("LVerdict"), "");
  ShowScore();
}

// The restored records may carry an older panel state and score text, so both are written again
// from the current members.
void SelfMode::Restored(const std::vector<std::string>& clickable) {
  open_.reset();
  ShowMode(clickable);
  if (on_) ShowScore();
}

void SelfMode::ShowScore() {
  view_.SetCaption(Named("LSelfScore"), SelfScoreText(score_));
}

// Only the panel uses `top`; the labels' positions do not include it. For a width of 600, LTask
// spans 10 to 380 and LSelfScore 385 to 590.
std::vector<LayoutRow> SelfPanelRows(int top, int width) {
  // clang-format off
  return {
      {.name = "PanelSelf", .kind = ControlKind::Panel, .left = 0, .top = top, .width = width, .height = kCheckPanelHeight, .visible = false, .border = Border::Single},
      {.name = "LTask", .parent = "PanelSelf", .caption = "", .left = 10, .top = 8, .width = width - 230, .height = 26, .font = kTimes17Regular, .live = true},
      {.name = "LSelfScore", .parent = "PanelSelf", .caption = "Верных ходов: 0 из 0", .left = width - 215, .top = 8, .width = 205, .height = 26, .font = kTimes19, .live = true},
      {.name = "LVerdict", .parent = "PanelSelf", .caption = "", .left = 10, .top = 42, .width = width - 20, .height = 26, .font = kTimes17Regular, .live = true},
  };
  // clang-format on
}
