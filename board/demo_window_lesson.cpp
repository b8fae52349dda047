// A demonstration window's part in lessons: the exercise a lesson sets up, its result, and the
// learner's journal of the row.
#include <stdexcept>
#include <string>
#include <utility>

#include "board/demo_window.h"
#include "language/translator.h"

std::string_view DemoWindow::ModeName() const {
  if (self_.On()) return kSelfModeName;
  if (check_.On()) return kCheckModeName;
  return kWatchModeName;
}

// The row as the learner sees it, "12 18 42": an exchange found by a comparison is not yet made.
std::string DemoWindow::RowAsShown() const {
  std::string row;
  for (const ElementInRow& e : RowOnScreen())
    row += (row.empty() ? "" : " ") + std::to_string(e.value);
  return row;
}

// The caller supplies what it knows of the step; the rest is read from the recorded captions, so
// this must run after the step has changed them.
void DemoWindow::WriteJournal(JournalLine line) {
  if (journal_.Empty()) return;
  const WindowLayout& layout = Layout();
  line.comment = recorder.RecordedOf("LComment").caption;
  line.row = RowAsShown();
  line.comparisons = recorder.RecordedOf("LSrav").caption;
  if (layout.Find("LPeres") != nullptr) line.exchanges = recorder.RecordedOf("LPeres").caption;
  journal_.UseMode(ModeName());
  // The journal is part of every snapshot, so restoring one taken before the step also removes
  // this line and any mode it introduced.
  journal_.lines.push_back(std::move(line));
}

void DemoWindow::StartExercise(const Exercise& exercise) {
  const bool check = exercise.mode == Exercise::Mode::Check;
  const bool self = exercise.mode == Exercise::Mode::Self;
  // Both handlers toggle, so each is called only on a difference. Going from self to check,
  // NCheckClick already turns the self mode off, and the second test finds nothing to do. The
  // modes precede the row because RowWasSet may already run steps under them.
  if (check != check_.On()) NCheckClick();
  if (self != self_.On()) NSelfClick();
  const std::pair<LearnerChoice, bool> choices[] = {
      {LearnerChoice::AlgorithmPanel, exercise.algorithm}, {LearnerChoice::Twins, exercise.twins}};
  for (const auto& [choice, on] : choices)
    if (view_.GetLearnerChoice(choice) != on) SwitchLearnerChoice(choice);
  // The board uses the count from its next new array on, so this must precede setting the row.
  if (exercise.count && board_.params().hasChangeN) {
    const std::string typed = std::to_string(*exercise.count);
    view_.SetCaption(Ctl("LFromN"), typed);
    view_.SetCaption(Ctl("LabelN"), "N = " + typed);
    board_.TakeCount(*exercise.count, typed);
  }
  switch (exercise.row) {
    case Exercise::Row::Values:
      RowIsBeingSet();
      board_.SetRow(exercise.values, [this] { StartStepMachine(); });
      RowWasSet();
      break;
    case Exercise::Row::Random:
      N2Click();
      break;
    case Exercise::Row::Ascending:
      NAscendingClick();
      break;
    case Exercise::Row::Descending:
      NDescendingClick();
      break;
    case Exercise::Row::FewDistinct:
      NFewDistinctClick();
      break;
  }
  // Must come last: RowIsBeingSet clears the flag on each path above, and a row that throws leaves
  // it cleared.
  exerciseRuns_ = true;
}

void DemoWindow::ReportExercise() {
  if (!exerciseRuns_ || !BannerShown() || AnyTimerRuns() || lessons_ == nullptr) return;
  // Cleared first, or later events at the same banner would report again. The flag is outside the
  // snapshots, so stepping back and finishing anew sends no second result.
  exerciseRuns_ = false;
  std::string result = "выполнено";
  // The mode that is on at the banner decides the wording: 3 right of 4 gives "3 из 4", plain
  // watching "выполнено".
  if (self_.On()) {
    result = std::to_string(self_.Score().right) + " из " + std::to_string(self_.Score().made);
  } else if (check_.On()) {
    result = std::to_string(check_.Score().right) + " из " + std::to_string(check_.Score().asked);
  }
  lessons_->ExerciseDone(id_, result);
}

void DemoWindow::NLessonClick() {
  if (lessons_ == nullptr) throw std::logic_error("the lesson window is not connected");
  lessons_->ChooseLessonFile(id_);
}

// The modes are those the steps were made in; with no step yet, the mode the window is in.
Journal DemoWindow::JournalToSave() const {
  // A copy, so saving before the first step does not fix a mode the learner may still change.
  Journal journal = journal_;
  if (journal.modes.empty()) journal.UseMode(ModeName());
  return journal;
}

// The journal is written in the language the window shows.
JournalWording DemoWindow::JournalWords() const {
  if (view_.GetLanguage() == Language::Russian) return {};
  return [](std::string_view text) { return EnglishCatalogue().Translate(text); };
}

void DemoWindow::NJournalClick() {
  if (journal_.Empty()) {
    view_.ShowMessage("Журнал пуст: сначала задайте массив.");
    return;
  }
  // The text is composed at the click, and journal_ stays untouched, so a failed save can be
  // repeated.
  view_.SaveFile(id_,
                 {.title = "Сохранить журнал",
                  .suggestedName = "журнал.txt",
                  .filter = "Текст (*.txt)",
                  .bytes = JournalText(JournalToSave(), view_.LocalDateTime(), JournalWords())},
                 [this](const SavedFile& saved) {
                   if (saved.error.empty()) return;
                   view_.ShowMessage("Журнал не сохранен в " + saved.where + ": " + saved.error +
                                     ". Он остался в окне: сохраните его в другом месте.");
                 });
}
