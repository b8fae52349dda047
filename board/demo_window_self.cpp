// "Сортирую сам" in a demonstration window: the mode, the learner's clicks, and the window making
// its own steps up to each decision.
#include <algorithm>
#include <string>
#include <utility>

#include "board/demo_window.h"

void DemoWindow::NSelfClick() {
  const bool on = !self_.On();
  if (on && check_.On()) {
    PutMarkersBack();
    check_.Switch(false, BannerShown());
    view_.SetChecked(Ctl("NCheck"), false);
  }
  SwitchSelf(on);
}

// Nothing of the row, the counters or the step machine changes: the mode takes effect from the
// window's next decision, which it asks about at once when no tile travels.
void DemoWindow::SwitchSelf(bool on) {
  self_.Switch(on, SelfClickables());
  view_.SetChecked(Ctl("NSelf"), on);
  selfRun_ = on ? SelfRun::AskAnew : SelfRun::UpToADecision;
  RunByItself();
}

std::vector<std::string> DemoWindow::SelfClickables() const {
  std::vector<std::string> names;
  for (std::size_t k = 1; k < board_.tiles.size(); ++k) names.push_back(board_.tiles[k].name);
  for (std::string& label : SelfLabels()) names.push_back(std::move(label));
  return names;
}

bool DemoWindow::AnswerSelf(EventKind kind, std::string_view source) {
  if (kind != EventKind::Click || !self_.On() || !self_.Asking()) return false;
  const std::vector<std::string> clickable = SelfClickables();
  if (std::ranges::find(clickable, source) == clickable.end()) return false;
  // Every step of the decision goes on the history as one.
  const WindowSnapshot before = Snapshot();
  const std::string task = recorder.RecordedOf("LTask").caption;
  const SelfMode::Verdict verdict = self_.Answer(source);
  if (verdict == SelfMode::Verdict::Ignored) return true;
  JournalLine line{.step = task,
                   .answer = AnswerName(source),
                   .verdict = recorder.RecordedOf("LVerdict").caption};
  if (verdict == SelfMode::Verdict::Wrong) {
    WriteJournal(std::move(line));
    return true;
  }
  history_.push_back(before);
  selfRun_ = SelfRun::Carrying;
  // Written once the window has carried the decision out, as it then stands.
  decisionLine_ = std::move(line);
  return true;
}

std::string DemoWindow::AnswerName(std::string_view clicked) const {
  const std::vector<std::string> labels = SelfLabels();
  if (std::ranges::find(labels, clicked) != labels.end())
    return "место " + recorder.RecordedOf(clicked).caption;
  const int left = recorder.RecordedOf(clicked).left;
  for (int k = 1; k <= board_.N(); ++k)
    if (board_.SlotLeft(k) == left) return "A[" + std::to_string(k) + "]";
  return std::string(clicked);
}

std::optional<std::string> DemoWindow::NextStep() const {
  for (const StepButton& button : board_.params().stepButtons)
    if (recorder.RecordedOf(button.name).enabled) return std::string(button.name);
  return std::nullopt;
}

void DemoWindow::RunByItself() {
  // Bounded: every method ends within far fewer steps than this.
  constexpr int kStepLimit = 100000;
  for (int steps = 0; steps < kStepLimit; ++steps) {
    if (!self_.On() || self_.Asking() || AnyTimerRuns()) return;
    const std::optional<std::string> next = NextStep();
    if (!next) {
      if (BannerShown()) {
        self_.ShowFinal();
      } else {
        self_.ShowNothingToDo();
      }
      if (selfRun_ == SelfRun::AskAnew) selfRun_ = SelfRun::UpToADecision;
      return;
    }
    const SelfStepRole role = SelfRoleOf(*next);
    if (selfRun_ == SelfRun::AskAnew || (selfRun_ == SelfRun::UpToADecision && role.begins)) {
      if (const std::optional<SelfDecision> decision = DecisionAhead()) {
        selfRun_ = SelfRun::UpToADecision;
        self_.Ask(*decision, decision->label.empty() ? board_.TileStandingAt(decision->position)
                                                     : decision->label);
        return;
      }
      // No decision is left: the method ends the sort by itself.
      selfRun_ = SelfRun::ToTheEnd;
    }
    if (selfRun_ == SelfRun::Carrying && role.closes) selfRun_ = SelfRun::UpToADecision;
    HandleMethod(EventKind::Click, *next, 0);
  }
}

std::optional<SelfDecision> DemoWindow::DecisionAhead() {
  constexpr int kEventLimit = 100000;
  const WindowSnapshot here = Snapshot();
  std::optional<SelfDecision> found;
  try {
    for (int events = 0; events < kEventLimit && !found; ++events) {
      bool ticked = false;
      for (const TimerParams& timer : board_.params().timers) {
        if (!recorder.RecordedOf(timer.name).running) continue;
        HandleMethod(EventKind::Tick, timer.name, 0);
        ticked = true;
      }
      if (ticked) continue;
      const std::optional<std::string> next = NextStep();
      if (!next) break;
      found = SelfRoleOf(*next).closes;
      if (!found) HandleMethod(EventKind::Click, *next, 0);
    }
  } catch (...) {
    // A step that cannot be made (a picture that cannot be read) hides what lies beyond it; the
    // window makes the step itself and reports why it fails.
    found.reset();
  }
  Restore(here);
  return found;
}
