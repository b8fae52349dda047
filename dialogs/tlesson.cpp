/*
 * Runs a lesson from a chosen file through to the results of its exercises. Open checks the file
 * and replaces the lesson, the line handlers move selected_, and BStartClick shows the exercise's
 * window and notes it in running_. ExerciseDone later uses running_, not the selection, to decide
 * which line gets the result. Windows must be registered through RunExercisesIn before their
 * exercises can start.
 */
#include "dialogs/tlesson.h"

#include <stdexcept>

#include "board/demo_window.h"
#include "board/window_class.h"
#include "board/window_registry.h"

namespace {

const Binding<TLesson> kBindings[] = {
    {"BStart", EventKind::Click, &TLesson::BStartClick},
    {"BClose", EventKind::Click, &TLesson::BCloseClick},
    {"", EventKind::Close, &TLesson::FormClose},
};

// Leaves behind the line number and source text, which belong to the file and not to the exercise.
Exercise ExerciseOf(const LessonExercise& lesson) {
  return {.row = lesson.rowKind,
          .values = lesson.values,
          .count = lesson.count,
          .mode = lesson.mode,
          .algorithm = lesson.algorithm,
          .twins = lesson.twins};
}

}  // namespace

std::string TLesson::LineName(int k) {
  return "LExercise" + std::to_string(k);
}

// The fixed controls go through the binding table first. The exercise lines are numbered labels,
// so they are matched by their name prefix instead.
bool TLesson::Handle(EventKind kind, std::string_view source, int key) {
  if (RunBinding<TLesson>(*this, kBindings, kind, source, key)) return true;
  if (kind == EventKind::Click && source.starts_with("LExercise")) {
    SelectClick(source);
    return true;
  }
  if (kind == EventKind::KeyDown && source.starts_with("LExercise")) {
    LineKeyDown(source, key);
    return true;
  }
  return false;
}

void TLesson::ChooseLessonFile(WindowId over) {
  // The callback holds this, so the window object must still exist when the file arrives.
  view_.OpenFile(
      over,
      {.title = "Открыть урок", .filter = "Уроки (*.urok *.txt)", .maxBytes = kLessonMaxBytes},
      [this](const OpenedFile& file) { Open(file); });
}

// Every refusal returns before lesson_ is touched, so a bad file leaves the previous lesson and
// its results as they were.
void TLesson::Open(const OpenedFile& file) {
  if (!file.error.empty()) {
    view_.ShowMessage(LessonRefusal(file.name, {.line = 0, .what = file.error}));
    return;
  }
  std::variant<Lesson, LessonError> read = ReadLesson(file.bytes);
  if (auto* error = std::get_if<LessonError>(&read)) {
    view_.ShowMessage(LessonRefusal(file.name, *error));
    return;
  }
  Lesson lesson = std::get<Lesson>(std::move(read));
  // The window has only kMaxExercises line labels, so a longer lesson is refused whole rather than
  // cut.
  if (static_cast<int>(lesson.exercises.size()) > kMaxExercises) {
    view_.ShowMessage(LessonRefusal(
        file.name,
        {.line = 0,
         .what = "упражнений больше " + std::to_string(kMaxExercises) + ": разделите урок"}));
    return;
  }
  if (lesson.title.empty()) lesson.title = file.name;
  lesson_ = std::move(lesson);
  // results_ must stay the same length as the exercises, because both are indexed by k - 1.
  results_.assign(lesson_.exercises.size(), "");
  // Forgets an exercise still open from the previous lesson; otherwise its result could land on a
  // line of the new one.
  running_ = 0;
  ShowLesson();
  view_.ShowWindow(WindowId::TLesson);
}

void TLesson::ShowLesson() {
  view_.SetCaption(Ctl("LTitle"), lesson_.title);
  // Goes over all the labels, not just the used ones, so that a shorter lesson hides lines left
  // from a longer one.
  for (int k = 1; k <= kMaxExercises; ++k) {
    const bool used = k <= static_cast<int>(lesson_.exercises.size());
    view_.SetVisible(Ctl(LineName(k)), used);
    view_.SetClickable(Ctl(LineName(k)), used);
    if (used) ShowLine(k);
  }
  Select(1);
}

// Builds a line such as "2. пузырёк: случайный 8 | проверка", adding " — " and the result once
// there is one.
void TLesson::ShowLine(int k) {
  const LessonExercise& exercise = lesson_.exercises[static_cast<std::size_t>(k - 1)];
  std::string line = std::to_string(k) + ". " + std::string(LessonMethodName(exercise.window)) +
                     ": " + LessonRowText(exercise) + " | " +
                     std::string(LessonModeName(exercise.mode));
  const std::string& result = results_[static_cast<std::size_t>(k - 1)];
  if (!result.empty()) line += " — " + result;
  view_.SetCaption(Ctl(LineName(k)), line);
}

void TLesson::Select(int k) {
  selected_ = k;
  for (int m = 1; m <= static_cast<int>(lesson_.exercises.size()); ++m)
    view_.SetFontColor(Ctl(LineName(m)), m == k ? kRed : kBlack);
  view_.SetEnabled(Ctl("BStart"), k >= 1);
}

void TLesson::SelectClick(std::string_view line) {
  // "LExercise12" gives 12. The name must have a number after the prefix, since std::stoi throws
  // without one.
  const int k = std::stoi(std::string(line.substr(std::string_view("LExercise").size())));
  if (k >= 1 && k <= static_cast<int>(lesson_.exercises.size())) Select(k);
}

// The lines answer the keys as a list does: the host moves the focus to the next line on an arrow
// key (right and down, around) or the previous one (left and up), and the selection goes with it;
// Enter starts the exercise of the line.
void TLesson::LineKeyDown(std::string_view line, int key) {
  constexpr int kEnter = 13, kLeft = 37, kUp = 38, kRight = 39, kDown = 40;
  const int count = static_cast<int>(lesson_.exercises.size());
  const int k = std::stoi(std::string(line.substr(std::string_view("LExercise").size())));
  if (k < 1 || k > count) return;
  if (key == kEnter) {
    Select(k);
    BStartClick();
  } else if (key == kRight || key == kDown) {
    Select(k % count + 1);
  } else if (key == kLeft || key == kUp) {
    Select((k + count - 2) % count + 1);
  }
}

void TLesson::BStartClick() {
  if (selected_ < 1 || selected_ > static_cast<int>(lesson_.exercises.size())) return;
  const LessonExercise& exercise = lesson_.exercises[static_cast<std::size_t>(selected_ - 1)];
  // Looked up before any window is hidden, so an unregistered window throws with the screen
  // unchanged.
  const auto found = windows_.find(exercise.window);
  if (found == windows_.end())
    throw std::logic_error(std::string(WindowName(exercise.window)) + " runs no exercises");
  // The exercise's window takes the place of the main menu and of any other method window.
  view_.HideWindow(WindowId::TMainForm);
  for (const auto& [window, demo] : windows_)
    if (window != exercise.window) view_.HideWindow(window);
  view_.ShowWindow(exercise.window);
  // Set before StartExercise, so that a result reported during that call would already find its
  // line.
  running_ = selected_;
  found->second->StartExercise(ExerciseOf(exercise));
}

// Ignores a report when nothing is running or when it comes from another window. Clearing running_
// at the end means a second report for the same start changes nothing.
void TLesson::ExerciseDone(WindowId window, const std::string& result) {
  if (running_ < 1 || lesson_.exercises[static_cast<std::size_t>(running_ - 1)].window != window)
    return;
  results_[static_cast<std::size_t>(running_ - 1)] = result;
  ShowLine(running_);
  // After the last exercise there is no next line, and the selection stays where it is.
  if (running_ < static_cast<int>(lesson_.exercises.size())) Select(running_ + 1);
  running_ = 0;
}

// Only hides the window: the lesson and running_ remain, so a result that comes later is still
// recorded.
void TLesson::BCloseClick() {
  view_.HideWindow(WindowId::TLesson);
}

void TLesson::FormClose() {}

WindowClass ClassOfTLesson() {
  return {.make = &MakeWindowOf<TLesson>};
}
