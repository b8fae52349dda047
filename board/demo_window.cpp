#include "board/demo_window.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "board/learner_choices.h"
#include "board/pace_menu.h"

namespace {

const Binding<DemoWindow> kCommands[] = {
    {"N2", EventKind::Click, &DemoWindow::N2Click},
    {"N3", EventKind::Click, &DemoWindow::N3Click},
    {"N4", EventKind::Click, &DemoWindow::N4Click},
    {"N6", EventKind::Click, &DemoWindow::N6Click},
    {"N8", EventKind::Click, &DemoWindow::N8Click},
    {"", EventKind::Close, &DemoWindow::FormClose},
    {"NOwnValues", EventKind::Click, &DemoWindow::NOwnValuesClick},
    {"NAscending", EventKind::Click, &DemoWindow::NAscendingClick},
    {"NDescending", EventKind::Click, &DemoWindow::NDescendingClick},
    {"NFewDistinct", EventKind::Click, &DemoWindow::NFewDistinctClick},
    {"NStepBack", EventKind::Click, &DemoWindow::NStepBackClick},
    {"NSpeedSlow", EventKind::Click, &DemoWindow::NSpeedSlowClick},
    {"NSpeedNormal", EventKind::Click, &DemoWindow::NSpeedNormalClick},
    {"NSpeedFast", EventKind::Click, &DemoWindow::NSpeedFastClick},
    {"NCheck", EventKind::Click, &DemoWindow::NCheckClick},
    {"NSelf", EventKind::Click, &DemoWindow::NSelfClick},
    {"NAlgorithm", EventKind::Click, &DemoWindow::NAlgorithmClick},
    {"NTwins", EventKind::Click, &DemoWindow::NTwinsClick},
    {"NLesson", EventKind::Click, &DemoWindow::NLessonClick},
    {"NJournal", EventKind::Click, &DemoWindow::NJournalClick},
    {"NLangRu", EventKind::Click, &DemoWindow::NLangRuClick},
    {"NLangEn", EventKind::Click, &DemoWindow::NLangEnClick},
    {"BYes", EventKind::Click, &DemoWindow::BYesClick},
    {"BNo", EventKind::Click, &DemoWindow::BNoClick},
};

std::vector<std::string> StepButtonNames(const BoardParams& params) {
  std::vector<std::string> names;
  for (const StepButton& button : params.stepButtons) names.emplace_back(button.name);
  return names;
}

// Values that stand for the few distinct ones of a row with many repeats.
std::int32_t FewDistinct(std::int32_t v) {
  if (v <= 16) return 10;
  if (v <= 33) return 25;
  return 40;
}

// Not part of what a step changes: menu items are commands and program-wide choices, the count
// labels are written by the element count dialog, which no step takes back, and whether the
// algorithm panel and the strip of equal values are shown is the learner's choice for the whole
// program.
bool KeptInSnapshot(const std::string& name, const ControlRecord& control) {
  return control.kind != ControlKind::MenuItem && name != "LFromN" && name != "LabelN" &&
         name != "PanelAlgorithm" && name != "PanelTwins";
}

}  // namespace

DemoWindow::DemoWindow(const BoardParams& params, BoardView& view)
    : detail::RecordedViewHolder(view, params.window,
                                 [this]() -> const WindowLayout& { return Layout(); }),
      Window(recorder),
      board_(params, recorder),
      id_(params.window),
      check_(params.window, recorder, StepButtonNames(board_.params())),
      self_(params.window, recorder, StepButtonNames(board_.params())) {
  KeepInHistory(check_.KeptScore());
  KeepInHistory(self_.KeptProgress());
  KeepInHistory(journal_);
}

// The copy counts from 0 while A counts from 1: A[1] becomes element 0 and A[N] element N - 1.
std::vector<int> DemoWindow::Values() const {
  const std::span<const std::int32_t> row = board_.Row();
  return std::vector<int>(row.begin(), row.end());
}

bool DemoWindow::Handle(EventKind kind, std::string_view source, int key) {
  // Only asking is no step: nothing goes on the history until the answer runs the step.
  if (AskFirst(kind, source)) {
    UpdateStepBack();
    return true;
  }
  const bool step = IsStep(kind, source);
  // The journal names a step by its button's caption before the click.
  const std::string stepCaption = step ? recorder.RecordedOf(source).caption : std::string();
  if (step) RecordStep();
  try {
    const std::size_t kept = history_.size();
    const bool handled =
        HandleMethod(kind, source, key) || HandleCommand(kind, source) || AnswerSelf(kind, source);
    RunByItself();
    if (step) WriteJournal({.step = stepCaption});
    if (decisionLine_) WriteJournal(*std::exchange(decisionLine_, std::nullopt));
    // An answer to "Проверь себя" or a decision of "Сортирую сам" makes the step it was about.
    const bool answered = !step && history_.size() > kept;
    if (kind == EventKind::Click || kind == EventKind::Tick) ShowTwinsState(step || answered);
    check_.ShowBannerScore(BannerShown());
    ReportExercise();
    UpdateStepBack();
    UpdateAccessibleNames(kind == EventKind::Tick);
    return handled;
  } catch (...) {
    // A step that failed half-way (a picture that cannot be loaded) can still be taken back.
    UpdateStepBack();
    throw;
  }
}

// What a screen reader says follows the step: the tiles' values, and as each step button's
// description the hint its pointer handler would show in the comment line now.
void DemoWindow::UpdateAccessibleNames(bool tick) {
  // A travelling tile keeps its name until it has landed; then a screen reader hears where the
  // move put the tiles, once.
  if (!AnyTimerRuns()) {
    std::string landed;
    for (const std::string& name : board_.NameTiles(RowOnScreen()))
      landed += (landed.empty() ? "" : ", ") + name;
    if (tick && !landed.empty()) view_.Announce(id_, landed);
  }
  for (const StepButton& button : board_.params().stepButtons) {
    std::string hint;
    // A disabled button shows no hint: its handler's variables may not stand for its step.
    if (!recorder.RecordedOf(button.name).enabled) {
      view_.SetAccessibleName(Ctl(button.name), "", "");
      continue;
    }
    board_.CaptureComment(&hint);
    try {
      HandleMethod(EventKind::MouseMove, button.name, 0);
    } catch (...) {
      hint.clear();
    }
    board_.CaptureComment(nullptr);
    view_.SetAccessibleName(Ctl(button.name), "", hint);
  }
}

bool DemoWindow::HandleCommand(EventKind kind, std::string_view source) {
  return RunBinding<DemoWindow>(*this, kCommands, kind, source, 0);
}

void DemoWindow::N2Click() {
  RowIsBeingSet();
  board_.NewArray([this] { StartStepMachine(); });
  RowWasSet();
}

// An open question is dropped and its preview markers undone before the window is hidden, so the
// learner does not come back to a half-asked step.
void DemoWindow::N3Click() {
  check_.CloseQuestion();
  PutMarkersBack();
  view_.HideWindow(id_);
  view_.ShowWindow(WindowId::TMainForm);
}

void DemoWindow::N4Click() {
  const DocumentOpening help = view_.OpenDocument(HelpPage(view_.GetLanguage()));
  if (help.opened) return;
  if (!help.exists) {
    view_.ShowMessage("Страница помощи не найдена: " + help.where);
    return;
  }
  view_.ShowMessage(
      "Не удалось открыть страницу помощи: в системе нет программы для ее "
      "просмотра. Откройте ее вручную в браузере: " +
      help.where);
}

void DemoWindow::N6Click() {
  switch (board_.params().exitOrder) {
    case ExitOrder::CloseMainThenSelf:
      view_.CloseWindow(WindowId::TMainForm);
      view_.CloseWindow(id_);
      break;
    case ExitOrder::CloseSelfThenMain:
      view_.CloseWindow(id_);
      view_.CloseWindow(WindowId::TMainForm);
      break;
    case ExitOrder::HideSelfThenCloseMain:
      view_.HideWindow(id_);
      view_.CloseWindow(WindowId::TMainForm);
      break;
  }
}

void DemoWindow::N8Click() {
  view_.ShowModal(WindowId::TFromN);
}

// Only the return to the main menu has to tidy up the question and its markers, since the other
// two cases close the main window.
void DemoWindow::FormClose() {
  switch (board_.params().closeBox) {
    case CloseBox::CloseMain:
      view_.CloseWindow(WindowId::TMainForm);
      break;
    case CloseBox::HideSelfAndCloseMain:
      view_.HideWindow(id_);
      view_.CloseWindow(WindowId::TMainForm);
      break;
    case CloseBox::ReturnToMainMenu:
      check_.CloseQuestion();
      PutMarkersBack();
      view_.ShowWindow(WindowId::TMainForm);
      break;
  }
}

void DemoWindow::NOwnValuesClick() {
  if (ownValues_ == nullptr) throw std::logic_error("the own row dialog is not connected");
  const BoardParams& params = board_.params();
  // A board with a fixed count accepts exactly as many values as it has tiles; the others accept
  // from 2 up to the tile count. With 15 tiles that is 15 to 15, or 2 to 15.
  const RowLength length = params.fixedCount ? RowLength{params.tileCount, params.tileCount}
                                             : RowLength{2, params.tileCount};
  // Ask comes before ShowModal so that the dialog has its limits and its callback when it appears.
  // The callback captures this window, which must still exist when the values arrive.
  ownValues_->Ask(length, [this](const std::vector<int>& values) {
    // The history goes first: a picture that fails to load still leaves a row just set.
    RowIsBeingSet();
    board_.SetRow(values, [this] { StartStepMachine(); });
    RowWasSet();
  });
  view_.ShowModal(WindowId::TOwnValues);
}

void DemoWindow::NAscendingClick() {
  RowIsBeingSet();
  board_.PreparedArray([](std::span<std::int32_t> row) { std::ranges::sort(row); },
                       [this] { StartStepMachine(); });
  RowWasSet();
}

void DemoWindow::NDescendingClick() {
  RowIsBeingSet();
  board_.PreparedArray(
      [](std::span<std::int32_t> row) { std::ranges::sort(row, std::greater<>()); },
      [this] { StartStepMachine(); });
  RowWasSet();
}

void DemoWindow::NFewDistinctClick() {
  RowIsBeingSet();
  board_.PreparedArray(
      [](std::span<std::int32_t> row) { std::ranges::transform(row, row.begin(), FewDistinct); },
      [this] { StartStepMachine(); });
  RowWasSet();
}

void DemoWindow::NStepBackClick() {
  if (history_.empty() || AnyTimerRuns()) return;
  const WindowSnapshot last = std::move(history_.back());
  history_.pop_back();
  Restore(last);
  // Which panels and letters show is the learner's choice, not part of a step.
  ShowLearnerChoices();
  check_.Restored(BannerShown());
  self_.Restored(SelfClickables());
  selfRun_ = SelfRun::AskAnew;
  UpdateStepBack();
}

void DemoWindow::NCheckClick() {
  if (!check_.On() && self_.On()) SwitchSelf(false);
  PutMarkersBack();
  check_.Switch(!check_.On(), BannerShown());
  view_.SetChecked(Ctl("NCheck"), check_.On());
}

// The panel, the letters and the inversions are the program's choices: every demonstration
// window shows or hides them at once.
void DemoWindow::NAlgorithmClick() {
  SwitchLearnerChoice(LearnerChoice::AlgorithmPanel);
}

void DemoWindow::NTwinsClick() {
  SwitchLearnerChoice(LearnerChoice::Twins);
}

// The language is the program's: the host shows every window's texts in it at once, and the
// marks of the language items follow it.
void DemoWindow::NLangRuClick() {
  view_.SetLanguage(Language::Russian);
}

void DemoWindow::NLangEnClick() {
  view_.SetLanguage(Language::English);
}

// The view holds the choice, not this window, so the new value is the opposite of what the view
// reports and is then shown in every window of kDemoWindows.
void DemoWindow::SwitchLearnerChoice(LearnerChoice choice) {
  const bool on = !view_.GetLearnerChoice(choice);
  view_.SetLearnerChoice(choice, on);
  for (WindowId window : kDemoWindows) ShowLearnerChoice(view_, window, choice, on);
}

// Needed after Restore: a snapshot leaves out the two panels but keeps other controls, which may
// come back with the visibility they had before the learner switched a choice.
void DemoWindow::ShowLearnerChoices() {
  for (LearnerChoice choice : kLearnerChoices)
    ShowLearnerChoice(view_, id_, choice, view_.GetLearnerChoice(choice));
}

// The inversions are refreshed on each call, but the stability verdict only when the banner
// appears or disappears. LStability's own visibility serves as the memory of the last banner
// state.
void DemoWindow::ShowTwinsState(bool step) {
  board_.ShowInversions(RowOnScreen(), step);
  const bool banner = BannerShown();
  if (banner == recorder.RecordedOf("LStability").visible) return;
  // The caption is written before the label becomes visible, so an earlier row's verdict is not
  // shown.
  if (banner)
    view_.SetCaption(Ctl("LStability"), StabilityVerdict(RowOnScreen(), board_.Letters()));
  view_.SetVisible(Ctl("LStability"), banner);
}

void DemoWindow::BYesClick() {
  Answer(true);
}

void DemoWindow::BNoClick() {
  Answer(false);
}

// Returns true only if a question was put, and Handle then stops without running the step. Clicks
// that lead to no comparison, and clicks made while a question is already open, go through the
// normal path.
bool DemoWindow::AskFirst(EventKind kind, std::string_view source) {
  if (kind != EventKind::Click || !check_.On() || check_.QuestionOpen()) return false;
  const std::optional<Comparison> comparison = ComparisonOf(source);
  if (!comparison) return false;
  std::vector<std::string> enabled;
  for (const StepButton& button : board_.params().stepButtons)
    if (recorder.RecordedOf(button.name).enabled) enabled.emplace_back(button.name);
  // The enabled buttons are collected before Ask. Ask in turn comes before ShowMarkersOfStep,
  // whose snapshot then includes what Ask changed on the window, so that restoring it does not
  // wipe out the question.
  check_.Ask(std::string(source), *comparison, std::move(enabled));
  ShowMarkersOfStep(source);
  return true;
}

// Finds out where the step would put the markers by running it, reading their records and
// restoring the window. It calls HandleMethod directly, not Handle, so the trial adds nothing to
// the history and asks no second question.
void DemoWindow::ShowMarkersOfStep(std::string_view button) {
  ControlRecords before;
  for (std::string_view name : board_.MarkerNames())
    before.emplace(name, recorder.RecordedOf(name));
  // The step is made and taken back whole; only where it put the markers stays.
  const WindowSnapshot window = Snapshot();
  ControlRecords after;
  try {
    HandleMethod(EventKind::Click, button, 0);
    for (const auto& [name, record] : before) after.emplace(name, recorder.RecordedOf(name));
  } catch (...) {
    // A step that cannot be made now (a picture that cannot be read) leaves the markers be;
    // the answer makes it and reports why it fails.
    after.clear();
  }
  // Runs whether the trial succeeded or threw. The marker records in `after` are applied only
  // later, since this call would overwrite them.
  Restore(window);
  if (after.empty()) return;
  markersBeforeQuestion_ = std::move(before);
  recorder.Restore(after);
}

// Can be called at any time: without saved markers it does nothing, and the reset makes a second
// call harmless. Leaving the saved records in place would let a later call move the markers to
// positions from an old step.
void DemoWindow::PutMarkersBack() {
  if (!markersBeforeQuestion_) return;
  recorder.Restore(*markersBeforeQuestion_);
  markersBeforeQuestion_.reset();
}

// The answer puts the window back as it was before the question, so the step goes on the
// history and runs exactly as a click in the normal mode; the verdict follows it.
void DemoWindow::Answer(bool yes) {
  const std::optional<CheckMode::Answer> answer = check_.TakeAnswer(yes);
  if (!answer) return;
  PutMarkersBack();
  RecordStep();
  const std::string caption = recorder.RecordedOf(answer->button).caption;
  try {
    HandleMethod(EventKind::Click, answer->button, 0);
  } catch (...) {
    // A picture that cannot be loaded stops the step where the normal click would stop; the
    // answer still counts.
    check_.Judge(*answer);
    throw;
  }
  check_.Judge(*answer);
  WriteJournal({.step = caption,
                .answer = yes ? "Да" : "Нет",
                .verdict = recorder.RecordedOf("LQuestion").caption});
}

// The recorded visibility of the banner is the only sign used here that the sort is finished; no
// separate flag has to be kept in step with it.
bool DemoWindow::BannerShown() const {
  return recorder.RecordedOf("LRezultVibor").visible;
}

void DemoWindow::NSpeedSlowClick() {
  ChoosePace(TimerPace::Slow);
}

void DemoWindow::NSpeedNormalClick() {
  ChoosePace(TimerPace::Normal);
}

void DemoWindow::NSpeedFastClick() {
  ChoosePace(TimerPace::Fast);
}

// The pace is the program's: every demonstration window's menu shows the same choice.
void DemoWindow::ChoosePace(TimerPace pace) {
  view_.SetTimerPace(pace);
  for (WindowId window : kDemoWindows) ShowPaceInMenu(view_, window, pace);
}

WindowSnapshot DemoWindow::Snapshot() const {
  // The parts are saved in the order of parts_, and SameState and Restore match them by index. A
  // part registered later therefore has no entry in snapshots taken earlier.
  WindowSnapshot snapshot{.board = board_.SaveState()};
  for (const auto& [name, control] : recorder.Recorded()) {
    if (KeptInSnapshot(name, control)) snapshot.controls.emplace(name, control);
  }
  for (const KeptPart& part : parts_) snapshot.parts.push_back(part.save());
  return snapshot;
}

// The part counts are compared before the loop, which indexes both snapshots by the positions of
// parts_.
bool DemoWindow::SameState(const WindowSnapshot& a, const WindowSnapshot& b) const {
  if (a.controls != b.controls || a.board != b.board || a.parts.size() != parts_.size() ||
      b.parts.size() != parts_.size())
    return false;
  for (std::size_t p = 0; p < parts_.size(); ++p) {
    if (!parts_[p].same(a.parts[p], b.parts[p])) return false;
  }
  return true;
}

// Controls that KeptInSnapshot leaves out are not in the snapshot and are not set here. NStepBack
// is a menu item and so one of them, which is why UpdateStepBack has to follow a step back.
void DemoWindow::Restore(const WindowSnapshot& snapshot) {
  board_.RestoreState(snapshot.board);
  for (std::size_t p = 0; p < parts_.size() && p < snapshot.parts.size(); ++p)
    parts_[p].restore(snapshot.parts[p]);
  recorder.Restore(snapshot.controls);
}

bool DemoWindow::IsStep(EventKind kind, std::string_view source) const {
  if (kind != EventKind::Click) return false;
  const std::vector<StepButton>& buttons = board_.params().stepButtons;
  return std::ranges::any_of(buttons, [&](const StepButton& b) { return b.name == source; });
}

// Each step adds a full snapshot and nothing here limits their number; the history shrinks by a
// step back or when a row is set.
void DemoWindow::RecordStep() {
  history_.push_back(Snapshot());
}

void DemoWindow::RowIsBeingSet() {
  exerciseRuns_ = false;
  PutMarkersBack();
  history_.clear();
  check_.RowWasSet();
  self_.RowWasSet();
  selfRun_ = SelfRun::UpToADecision;
}

void DemoWindow::RowWasSet() {
  history_.clear();
  journal_ = Journal{.method = std::string(Layout().caption), .firstRow = RowAsShown()};
  // The dialog of an own row sets it from its own event, so the window asks here.
  selfRun_ = SelfRun::AskAnew;
  RunByItself();
  ShowTwinsState(false);
  UpdateStepBack();
  UpdateAccessibleNames(false);
}

// Each timer named in the parameters needs a control record; TimerRows creates the layout rows
// under the same names.
bool DemoWindow::AnyTimerRuns() const {
  const std::vector<TimerParams>& timers = board_.params().timers;
  return std::ranges::any_of(
      timers, [&](const TimerParams& t) { return recorder.RecordedOf(t.name).running; });
}

// Handle calls this after every event it finishes, ticks included, so the item becomes available
// again once the tick that stops the last timer is done. The view is called only when the state
// really changes.
void DemoWindow::UpdateStepBack() {
  const bool enabled = !history_.empty() && !AnyTimerRuns() && !check_.QuestionOpen();
  if (recorder.RecordedOf("NStepBack").enabled != enabled)
    view_.SetEnabled(Ctl("NStepBack"), enabled);
}
