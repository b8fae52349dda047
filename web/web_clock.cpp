// The browser's clock: an interval for every running timer, each of its events one timer event of
// the core (which turns it into one tick, or several at the fast pace).
#include <emscripten/eventloop.h>

#include "web/web_choices.h"
#include "web/web_host.h"
#include "web/web_pace.h"

void WebHost::OnClock(void* clock) {
  const auto* running = static_cast<const Clock*>(clock);
  running->host->TimerEvent(running->timer.window, running->timer.name);
}

void WebHost::ClockChanged(const Control& timer, bool running, int intervalMs) {
  auto found = clocks_.find({timer.window, timer.name});
  if (found != clocks_.end()) StopClock(*found->second);
  // The scenario runner ticks the timers itself.
  if (!running || options_.drivenClock) return;
  if (found == clocks_.end()) {
    found = clocks_
                .emplace(std::pair(timer.window, timer.name),
                         std::make_unique<Clock>(Clock{.host = this, .timer = timer}))
                .first;
  }
  Clock& clock = *found->second;
  clock.intervalId = emscripten_set_interval(&OnClock, intervalMs, &clock);
}

void WebHost::StopClock(Clock& clock) {
  if (clock.intervalId != 0) emscripten_clear_interval(clock.intervalId);
  clock.intervalId = 0;
}

void WebHost::StopClocks() {
  for (auto& [timer, clock] : clocks_) StopClock(*clock);
}

void WebHost::PaceChosen(TimerPace pace) {
  if (!options_.drivenClock) RememberPace(pace);
}

void WebHost::LearnerChoiceMade(LearnerChoice choice, bool on) {
  if (!options_.drivenClock) RememberChoice(choice, on);
}
