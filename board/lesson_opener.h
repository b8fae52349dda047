#pragma once

#include <string>

#include "board/window_id.h"

// The lesson window, as a demonstration window reaches it: "Открыть урок..." asks it for a lesson
// file over that window, and a window that runs an exercise of the lesson tells it the result
// when the banner appears.
class LessonOpener {
 public:
  virtual ~LessonOpener() = default;
  virtual void ChooseLessonFile(WindowId over) = 0;
  // `result`: the score in a graded mode ("3 из 4"), "выполнено" in watch mode.
  virtual void ExerciseDone(WindowId window, const std::string& result) = 0;
};
