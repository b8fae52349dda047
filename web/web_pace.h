#pragma once

#include "board/timer_pace.h"

// The pace the learner chose last, kept in the browser's storage for the page's next visit;
// the normal pace when none was kept (or the browser keeps nothing).
TimerPace RememberedPace();
void RememberPace(TimerPace pace);
