#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/file_exchange.h"
#include "board/lesson_opener.h"
#include "board/window.h"
#include "dialogs/lesson_file.h"

class DemoWindow;

// The lesson window "Урок": the lesson's title, its exercises one a line (`LExercise1` … in the
// panel `ListExercises`; a click or the arrow keys select one, Enter starts it) and "Начать", which
// opens the selected exercise in its window, and "Закрыть". It stays open beside the exercise; when
// an exercise's banner appears, its line shows the result and the next one is selected.
class TLesson : public Window, public LessonOpener {
 public:
  static constexpr int kMaxExercises = 20;

  explicit TLesson(BoardView& view) : Window(view) {}

  WindowId Id() const override { return WindowId::TLesson; }
  const WindowLayout& Layout() const override;
  bool Handle(EventKind kind, std::string_view source, int key) override;

  // Start-up connects the windows that run the exercises.
  void RunExercisesIn(WindowId window, DemoWindow& demo) { windows_[window] = &demo; }

  // LessonOpener
  void ChooseLessonFile(WindowId over) override;
  void ExerciseDone(WindowId window, const std::string& result) override;

  // A lesson file as it was read: shown in the window, or refused with one message and nothing
  // else changed.
  void Open(const OpenedFile& file);

  void BStartClick();
  void BCloseClick();
  void FormClose();
  // A click on the line of exercise k selects it.
  void SelectClick(std::string_view line);
  // A key on a line: the arrow keys select the line the focus moves to, Enter starts the line's
  // exercise.
  void LineKeyDown(std::string_view line, int key);

  // The label of exercise k's line, k from 1.
  static std::string LineName(int k);

 private:
  void ShowLesson();
  void ShowLine(int k);
  void Select(int k);

  Lesson lesson_;
  std::vector<std::string> results_;  // per exercise: "" until done
  int selected_ = 0;                  // 1-based; 0: none
  int running_ = 0;                   // the exercise started last, until its result comes
  std::map<WindowId, DemoWindow*> windows_;
};
