#pragma once

#include "board/board_view.h"

// The original desktop delivered timer ticks no faster than its system tick of about 15.6 ms,
// whatever shorter interval a window asked for; the animations were designed for that pace.
inline constexpr int kShortestTimerIntervalMs = 16;

// The timer interval at a pace, from the interval a layout asks for.
int PacedIntervalMs(int layoutIntervalMs, TimerPace pace);
// Ticks delivered for each timer event at a pace.
int TicksPerTimerEvent(TimerPace pace);
