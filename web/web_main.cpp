// The program in a web page: start-up on the web host; the page's events drive it from then on.

#include <emscripten/val.h>

#include <string>

#include "dialogs/lesson_file.h"
#include "program/program.h"
#include "web/web_host.h"

int main() {
  // The windows live as long as the page; the runtime stays after main returns.
  static WebHost host;
  static Program program(host);
  StartUp(program, host);
  // A lesson the address names (`?lesson=урок.urok`, a file of the page's folder Lessons/)
  // opens in the lesson window once it has been fetched, or the window says why it cannot.
  host.OpenFromAddress({.parameter = "lesson",
                        .folder = "Lessons",
                        .maxBytes = kLessonMaxBytes,
                        .window = WindowId::TLesson},
                       [](const OpenedFile& file) { OpenLessonAtStart(program, file); });
  // The main menu counts as shown once its text can be drawn: the faces it uses have arrived and
  // a frame has been drawn with them (the page's "sortdemo-main-window" mark, for the benchmark
  // tests/web/bench.mjs). The other faces are fetched after that; tile pictures when a picture
  // box first shows them.
  emscripten::val::module_property("sortdemoMarkWhenReadable")(std::string("sortdemo-main-window"));
  return 0;
}
