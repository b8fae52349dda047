#pragma once

#include <any>
#include <functional>
#include <optional>
#include <vector>

#include "board/check_mode.h"
#include "board/check_question.h"
#include "board/count_taker.h"
#include "board/demo_board.h"
#include "board/exercise.h"
#include "board/journal.h"
#include "board/layout.h"
#include "board/lesson_opener.h"
#include "board/own_row_dialog.h"
#include "board/recording_view.h"
#include "board/self_mode.h"
#include "board/window.h"

// The help page in the language the program shows.
constexpr std::string_view HelpPage(Language language) {
  return language == Language::English ? "Help/helpsort.en.html" : "Help/helpsort.html";
}

// Everything a step can change in a demonstration window: the look of every control, the
// board's values and the window's own parts (its step machine, and whatever else it keeps).
struct WindowSnapshot {
  ControlRecords controls;
  BoardState board;
  std::vector<std::any> parts;
};

namespace detail {
// Built before the Window base, which keeps a reference to the recording layer.
struct RecordedViewHolder {
  RecordedViewHolder(BoardView& toolkit, WindowId id, std::function<const WindowLayout&()> layout)
      : recorder(toolkit, id, std::move(layout)) {}
  RecordingView recorder;
};
}  // namespace detail

// A demonstration window: its board, the commands of its menus "&Меню" and "&Ученику", which
// every demonstration window shares, and the history of its steps. The method's own step
// machine lives in the derived class. The window's logic reaches the toolkit through a
// recording layer, so that the history can copy and put back everything a step changed.
class DemoWindow : private detail::RecordedViewHolder, public Window, public CountTaker {
 public:
  DemoWindow(const BoardParams& params, BoardView& view);

  WindowId Id() const override { return id_; }
  std::vector<int> Values() const override;
  // Every event: while "Проверь себя" is on, a click on a step button whose step compares only
  // asks the question; any other click on a step button first goes on the history; the window's
  // own handlers run, then the shared menu commands; afterwards "Шаг назад" is enabled or
  // disabled, and at the banner the check panel shows the final score.
  bool Handle(EventKind kind, std::string_view source, int key) final;

  // The dialog that "Свой массив..." opens; start-up connects it.
  void UseOwnValuesDialog(OwnRowDialog& dialog) { ownValues_ = &dialog; }
  // The lesson window that "Открыть урок..." opens a file in; start-up connects it.
  void UseLessonWindow(LessonOpener& lessons) { lessons_ = &lessons; }
  // An exercise of a lesson: the row set as an own or prepared row is, the mode and exactly the
  // choices it names; the lesson window hears of the result at the banner.
  void StartExercise(const Exercise& exercise);
  // The journal of the row, as "Сохранить журнал..." writes it.
  const Journal& JournalOfRow() const { return journal_; }
  // A count from the element count dialog: the board draws that many values from the next new
  // array on. No step takes it back.
  void TakeCount(std::int32_t count, std::string_view typed) override {
    board_.TakeCount(count, typed);
  }

  // "Новый массив"
  void N2Click();
  // "<- Назад "
  void N3Click();
  // "Помощь"
  void N4Click();
  // "Выход"
  void N6Click();
  // "Изменить N"
  void N8Click();
  // The close box.
  void FormClose();

  // "Свой массив..."
  void NOwnValuesClick();
  // "Упорядоченный массив", "Массив в обратном порядке", "Массив с повторами"
  void NAscendingClick();
  void NDescendingClick();
  void NFewDistinctClick();
  // "Шаг назад"
  void NStepBackClick();
  // "Медленно", "Обычная скорость", "Быстро"
  void NSpeedSlowClick();
  void NSpeedNormalClick();
  void NSpeedFastClick();
  // "Проверь себя"
  void NCheckClick();
  // "Сортирую сам"
  void NSelfClick();
  // "Алгоритм"
  void NAlgorithmClick();
  // "Равные и инверсии"
  void NTwinsClick();
  // "Открыть урок..."
  void NLessonClick();
  // "Сохранить журнал..."
  void NJournalClick();
  void NLangRuClick();
  void NLangEnClick();
  // "Да", "Нет"
  void BYesClick();
  void BNoClick();

  // The comparison that a click on the step button would make now, if its step compares two
  // values to decide what happens next; the step itself acts on the same value.
  virtual std::optional<Comparison> ComparisonOf(std::string_view button) const = 0;

  // What a click on the step button now means to "Сортирую сам": whether the learner's decision
  // begins with it, and the decision it carries out, stated from the variables the step acts on.
  virtual SelfStepRole SelfRoleOf(std::string_view button) const = 0;
  // Labels besides the tiles that answer a decision (the counting window's places).
  virtual std::vector<std::string> SelfLabels() const { return {}; }

  // The row as the learner sees it now: the elements in the order their tiles stand, an element
  // taken out of the row at the place of its gap. The board's row with a taken element at its
  // gap, unless a window's values run ahead of its tiles.
  virtual std::vector<ElementInRow> RowOnScreen() const { return board_.RowInPlay(); }

  // The window as the history would keep it now, and whether two such copies are the same.
  WindowSnapshot Snapshot() const;
  bool SameState(const WindowSnapshot& a, const WindowSnapshot& b) const;
  // Steps that "Шаг назад" can still take back.
  std::size_t StepsKept() const { return history_.size(); }
  // Whether the event is a click on one of the window's step buttons.
  bool IsStep(EventKind kind, std::string_view source) const;

 protected:
  // Runs the window's own handler bound to the event; false when none is.
  virtual bool HandleMethod(EventKind kind, std::string_view source, int key) = 0;
  // After every event; `tick`: the event was a timer's tick, which may have landed a move.
  void UpdateAccessibleNames(bool tick);
  JournalWording JournalWords() const;
  // Runs the menu command or close box the event stands for; false for any other event.
  bool HandleCommand(EventKind kind, std::string_view source);
  // The start values that a new array gives the window's own step machine.
  virtual void StartStepMachine() = 0;
  // Keeps `value` (a member of the window, copyable and comparable) in every snapshot, so that
  // "Шаг назад" puts it back with the rest of the window.
  template <class T>
  void KeepInHistory(T& value);
  // Before a step: the window as it is goes on the history.
  void RecordStep();
  // After any event: "Шаг назад" is enabled while a step can be taken back and no timer runs.
  void UpdateStepBack();

  DemoBoard board_;

 private:
  struct KeptPart {
    std::function<std::any()> save;
    std::function<void(const std::any&)> restore;
    std::function<bool(const std::any&, const std::any&)> same;
  };

  // A row is about to be set: no step before it can be taken back, and an open question closes
  // uncounted.
  void RowIsBeingSet();
  // A row was set: no step before it can be taken back.
  void RowWasSet();
  // While the mode is on, a click on a step button whose step compares opens the question
  // instead; true when it did.
  bool AskFirst(EventKind kind, std::string_view source);
  void Answer(bool yes);
  // While a question is open the markers stand where its step puts them, as the step would
  // place them in the normal mode; the window is otherwise as before the question.
  void ShowMarkersOfStep(std::string_view button);
  // The markers back where they stood before the question, when one was asked.
  void PutMarkersBack();
  bool BannerShown() const;
  // "Сортирую сам" on or off, "Проверь себя" off when it comes on.
  void SwitchSelf(bool on);
  // The tiles and labels the learner answers with.
  std::vector<std::string> SelfClickables() const;
  // A click on a tile or label while "Сортирую сам" waits for a decision; true when it was one.
  bool AnswerSelf(EventKind kind, std::string_view source);
  // While "Сортирую сам" is on and no tile travels: the window makes its steps itself, up to the
  // next decision of the learner's, where it asks, or to the end of the sort.
  void RunByItself();
  // The decision that lies ahead from here: the window runs its steps, animations included, up to
  // the click that carries a decision out, reads it there and is put back as it was.
  std::optional<SelfDecision> DecisionAhead();
  // The step button the window would click next: the first enabled one.
  std::optional<std::string> NextStep() const;
  // After an event: the inversion count of the row on the screen, and at the banner the verdict
  // on equal values. `step`: the event made a step.
  void ShowTwinsState(bool step);
  // "Алгоритм", "Равные и инверсии": the choice turned over for the whole program.
  void SwitchLearnerChoice(LearnerChoice choice);
  // The program-wide choices as they stand, shown again after the window was put back.
  void ShowLearnerChoices();
  void Restore(const WindowSnapshot& snapshot);
  // The journal: a line for the step just made, as the window shows it after the step.
  void WriteJournal(JournalLine line);
  // At the banner of a lesson's exercise: the lesson window hears of the result, once.
  void ReportExercise();
  // How an answer of "Сортирую сам" names what the learner clicked: "A[3]" or "место 4".
  std::string AnswerName(std::string_view clicked) const;
  std::string_view ModeName() const;
  std::string RowAsShown() const;
  Journal JournalToSave() const;
  void ChoosePace(TimerPace pace);
  bool AnyTimerRuns() const;

  WindowId id_;
  OwnRowDialog* ownValues_ = nullptr;
  LessonOpener* lessons_ = nullptr;
  Journal journal_;
  // The row is a lesson's exercise whose result the lesson window has not heard yet.
  bool exerciseRuns_ = false;
  // The line of a decision of "Сортирую сам" carried out by the event that runs now.
  std::optional<JournalLine> decisionLine_;
  std::vector<KeptPart> parts_;
  std::vector<WindowSnapshot> history_;
  CheckMode check_;
  SelfMode self_;
  // What the window does by itself next in "Сортирую сам".
  enum class SelfRun {
    UpToADecision,  // makes its steps until one begins a decision, and asks there
    AskAnew,        // asks at its next step, whatever the step (after a switch, a new row, a step
                    // back)
    Carrying,       // carries the learner's decision out, to the click that completes it
    ToTheEnd,       // no decision is left: makes every step to the banner
  };
  SelfRun selfRun_ = SelfRun::UpToADecision;
  // The markers as they stood before the open question moved them.
  std::optional<ControlRecords> markersBeforeQuestion_;
};

template <class T>
void DemoWindow::KeepInHistory(T& value) {
  parts_.push_back(
      KeptPart{.save = [&value] { return std::any(value); },
               .restore = [&value](const std::any& kept) { value = std::any_cast<const T&>(kept); },
               .same =
                   [](const std::any& a, const std::any& b) {
                     return std::any_cast<const T&>(a) == std::any_cast<const T&>(b);
                   }});
}

// The rows of the menus "&Меню" and "&Ученику" of a demonstration window.
std::vector<LayoutRow> DemoMenuRows(bool withChangeN);

// The rows of the tile row `Image1` .. `ImageT` on `Panel1`, each in its slot.
std::vector<LayoutRow> TileRows(const BoardParams& params);

// The rows of the window's animation timers, stopped, with their intervals.
std::vector<LayoutRow> TimerRows(const BoardParams& params);

// A layout table followed by generated rows.
std::vector<LayoutRow> Concat(std::vector<LayoutRow> rows,
                              const std::vector<std::vector<LayoutRow>>& more);
