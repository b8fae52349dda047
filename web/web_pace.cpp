#include "web/web_pace.h"

#include <emscripten/val.h>

#include <string>

using emscripten::val;

namespace {

constexpr char kPaceSetting[] = "sortdemo.pace";

std::string PaceName(TimerPace pace) {
  switch (pace) {
    case TimerPace::Slow:
      return "slow";
    case TimerPace::Fast:
      return "fast";
    case TimerPace::Normal:
      break;
  }
  return "normal";
}

// Anything but a known name reads as the normal pace.
TimerPace PaceFromName(const std::string& name) {
  if (name == PaceName(TimerPace::Slow)) return TimerPace::Slow;
  if (name == PaceName(TimerPace::Fast)) return TimerPace::Fast;
  return TimerPace::Normal;
}

}  // namespace

// The browser's storage for the page is sortdemo_events.js's business; empty when there is none.
TimerPace RememberedPace() {
  return PaceFromName(
      val::module_property("sortdemoSetting")(std::string(kPaceSetting)).as<std::string>());
}

void RememberPace(TimerPace pace) {
  val::module_property("sortdemoRemember")(std::string(kPaceSetting), PaceName(pace));
}
