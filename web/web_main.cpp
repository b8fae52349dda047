// The program in a web page: start-up on the web host; the page's events drive it from then on.

#include <emscripten/val.h>

#include "board/element_picture.h"
#include "program/program.h"
#include "web/web_host.h"

namespace {

constexpr int kLargestElementValue = 50;

// The tile pictures, fetched while the learner reads the main menu.
void PreloadPictures() {
  emscripten::val paths = emscripten::val::array();
  for (int value = 1; value <= kLargestElementValue; ++value) {
    paths.call<void>("push", ElementPicturePath(value));
  }
  emscripten::val::module_property("sortdemoPreload")(paths);
}

}  // namespace

int main() {
  // The windows live as long as the page; the runtime stays after main returns.
  static WebHost host;
  static Program program(host);
  StartUp(program, host);
  // The moment the main menu window is shown, for the benchmark (tests/web/bench.mjs).
  emscripten::val::global("performance").call<void>("mark", std::string("sortdemo-main-window"));
  PreloadPictures();
  return 0;
}
