#pragma once

#include <optional>
#include <string>
#include <vector>

class HostCore;
class Program;

// The lesson file the desktop program is started with (`sortdemo урок.urok`), as the desktop
// entry starts it for a lesson file opened from the file manager.
struct StartArguments {
  std::optional<std::string> lesson;  // the lesson file's path, as given
  std::vector<std::string> notes;     // a line for the terminal on each argument not taken
};

// Reads the arguments that Qt left after taking out its own (`-style`, `-platform` and the like):
// the first one is the lesson file. After "--" every argument is a file name, even one that
// starts with "-"; before it such an argument is an option that the program does not have. Only
// one lesson opens: a second file, and an unknown option, are left out with a note.
StartArguments ReadStartArguments(int argc, const char* const argv[]);

// After start-up: reads the lesson file (a file only, whatever its name) and opens the lesson
// window with it, or has the lesson window say why it cannot; as a handler of the lesson window
// runs, so that an error is reported as any handler's is.
void OpenStartLesson(Program& program, HostCore& host, const std::string& path);
