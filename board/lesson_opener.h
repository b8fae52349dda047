#pragma once

#include "board/window_id.h"

// The lesson window, as a demonstration window's "Открыть урок..." reaches it: it asks for a
// lesson file over that window and shows the lesson it reads.
class LessonOpener {
 public:
  virtual ~LessonOpener() = default;
  virtual void ChooseLessonFile(WindowId over) = 0;
};
