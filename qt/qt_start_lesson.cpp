/*
 * Sorts the command line into at most one lesson path and a list of notes, and opens that path as
 * a handler of the lesson window.
 */
#include "qt/qt_start_lesson.h"

#include <string_view>

#include "dialogs/lesson_file.h"
#include "hostcore/file_io.h"
#include "hostcore/host_core.h"
#include "program/program.h"

StartArguments ReadStartArguments(int argc, const char* const argv[]) {
  StartArguments read;
  bool options = true;
  for (int n = 1; n < argc; ++n) {
    const std::string_view argument = argv[n];
    // Only the first "--" is swallowed; a second one counts as a file name.
    if (options && argument == "--") {
      options = false;
      continue;
    }
    // A lone "-" is one character long, so it passes as a file name.
    if (options && argument.size() > 1 && argument.front() == '-') {
      read.notes.push_back("sortdemo: no such option, ignored: " + std::string(argument));
    } else if (read.lesson) {
      read.notes.push_back("sortdemo: one lesson opens at a time, not opened: " +
                           std::string(argument));
    } else {
      read.lesson = std::string(argument);
    }
  }
  return read;
}

void OpenStartLesson(Program& program, HostCore& host, const std::string& path) {
  const OpenedFile file = ReadFileBytes(path, kLessonMaxBytes);
  host.RunAsHandler(WindowId::TLesson, [&] { OpenLessonAtStart(program, file); });
}
