#pragma once

#include <optional>
#include <random>
#include <string>

#include "board/window_id.h"
#include "tests/soak/soak_session.h"
#include "tests/soak/soak_watch.h"

// A learner who brings the window back to the screen from wherever the run left off: closes the
// modal dialog, leaves any other window the way its learner would (a demonstration window by
// "<- Назад ", another window by its close box) and opens the window from the main menu. What
// went wrong on the way, if anything.
std::optional<SoakFault> ReturnToWindow(SoakSession& session, SoakWatch& watch, WindowId window);

// The same learner, who then only clicks the window's enabled step buttons, letting every
// animation end in between. Returns what went wrong when the banner is not reached within
// `clickLimit` clicks.
std::optional<SoakFault> DriveToBanner(SoakSession& session, SoakWatch& watch, WindowId window,
                                       std::mt19937& random, int clickLimit);
