/*
 * Raises a layout's interval to the floor before applying the pace: 10 ms becomes 16, or 32 when
 * Slow, while Fast keeps 16 and delivers four ticks per event.
 */
#include "board/timer_pace.h"

#include <algorithm>

int PacedIntervalMs(int layoutIntervalMs, TimerPace pace) {
  const int normal = std::max(layoutIntervalMs, kShortestTimerIntervalMs);
  return pace == TimerPace::Slow ? 2 * normal : normal;
}

int TicksPerTimerEvent(TimerPace pace) {
  return pace == TimerPace::Fast ? 4 : 1;
}
