/*
 * Runs the self-check dialogue of one window. Ask locks the step buttons and puts up a question,
 * TakeAnswer closes it and hands back the step to run, and Judge scores the answer once that step
 * has run. The optional question is the central state: while it is set, the panel holds the text
 * and buttons that Close must put back.
 */
#include "board/check_mode.h"

#include <utility>

#include "board/layout_fonts.h"

CheckMode::CheckMode(WindowId window, BoardView& view, std::vector<std::string> stepButtons)
    : window_(window), view_(view), stepButtons_(std::move(stepButtons)) {}

void CheckMode::Switch(bool on, bool banner) {
  if (on == on_) return;
  // Closing comes first, so the step buttons are enabled again even when the panel is about to be
  // hidden.
  if (question_) Close();
  on_ = on;
  view_.SetVisible(Named("PanelCheck"), on);
  if (!on) return;
  ShowScore();
  view_.SetCaption(Named("LQuestion"), "");
  finalShown_ = false;
  ShowBannerScore(banner);
}

void CheckMode::Ask(const std::string& button, const Comparison& comparison,
                    std::vector<std::string> enabled) {
  for (const std::string& name : stepButtons_) view_.SetEnabled(Named(name), false);
  // The old caption is read here, before the question overwrites it. A second Ask without a close
  // would save the first question's text instead.
  question_ = Question{.button = button,
                       .comparison = comparison,
                       .enabled = std::move(enabled),
                       .shownBefore = view_.GetCaption(Named("LQuestion"))};
  view_.SetCaption(Named("LQuestion"), QuestionText(comparison));
  view_.SetVisible(Named("BYes"), true);
  view_.SetVisible(Named("BNo"), true);
}

std::optional<CheckMode::Answer> CheckMode::TakeAnswer(bool yes) {
  if (!question_) return std::nullopt;
  // Copied out before Close, which destroys the question.
  Answer answer{.button = question_->button, .comparison = question_->comparison, .yes = yes};
  Close();
  return answer;
}

void CheckMode::Judge(const Answer& answer) {
  ++score_.asked;
  // Answering no to a comparison that does not hold is right too: 3 of 4 becomes 4 of 5.
  if (answer.yes == answer.comparison.holds) ++score_.right;
  ShowScore();
  view_.SetCaption(Named("LQuestion"), VerdictText(answer.comparison, answer.yes));
  // Lets the final score replace this verdict if the step brought up the banner.
  finalShown_ = false;
}

void CheckMode::CloseQuestion() {
  if (question_) Close();
}

void CheckMode::RowWasSet() {
  // The new row sets the step buttons itself.
  if (question_) {
    view_.SetVisible(Named("BYes"), false);
    view_.SetVisible(Named("BNo"), false);
    question_.reset();
  }
  score_ = {};
  finalShown_ = false;
  if (!on_) return;
  ShowScore();
  view_.SetCaption(Named("LQuestion"), "");
}

void CheckMode::Restored(bool banner) {
  view_.SetVisible(Named("PanelCheck"), on_);
  finalShown_ = false;
  if (!on_) return;
  ShowScore();
  ShowBannerScore(banner);
}

void CheckMode::ShowBannerScore(bool banner) {
  // The flag keeps repeated calls from rewriting the caption until something clears it.
  if (!on_ || question_ || !banner || finalShown_) return;
  view_.SetCaption(Named("LQuestion"), FinalScoreText(score_));
  finalShown_ = true;
}

void CheckMode::Close() {
  view_.SetCaption(Named("LQuestion"), question_->shownBefore);
  view_.SetVisible(Named("BYes"), false);
  view_.SetVisible(Named("BNo"), false);
  for (const std::string& name : question_->enabled) view_.SetEnabled(Named(name), true);
  // Reset last, because the lines above still read the question.
  question_.reset();
}

void CheckMode::ShowScore() {
  view_.SetCaption(Named("LScore"), ScoreText(score_));
}

// With width 800 the question spans 10 to 590 and the score 600 to 790.
std::vector<LayoutRow> CheckPanelRows(int top, int width) {
  // clang-format off
  return {
      {.name = "PanelCheck", .kind = ControlKind::Panel, .left = 0, .top = top, .width = width, .height = kCheckPanelHeight, .visible = false, .border = Border::Single},
      {.name = "LQuestion", .parent = "PanelCheck", .caption = "", .left = 10, .top = 6, .width = width - 220, .height = 26, .font = kTimes19, .live = true},
      {.name = "LScore", .parent = "PanelCheck", .caption = "Верно: 0 из 0", .left = width - 200, .top = 6, .width = 190, .height = 26, .font = kTimes19, .live = true},
      {.name = "BYes", .kind = ControlKind::Button, .parent = "PanelCheck", .caption = "Да", .left = 10, .top = 36, .width = 100, .height = 32, .font = kComic19, .visible = false, .tabOrder = 10},
      {.name = "BNo", .kind = ControlKind::Button, .parent = "PanelCheck", .caption = "Нет", .left = 120, .top = 36, .width = 100, .height = 32, .font = kComic19, .visible = false, .tabOrder = 11},
  };
  // clang-format on
}
