#pragma once

#include <optional>
#include <random>
#include <string>

#include "testing/soak_event.h"
#include "testing/soak_watch.h"

// The method button of the main menu that opens a window.
std::string MainMenuButtonOf(WindowId window);

// A learner who, from where the session stands, brings the demonstration window back to the
// screen and then only clicks its enabled step buttons, letting every animation end in between.
// Returns what went wrong when the banner is not reached within `clickLimit` clicks.
std::optional<std::string> DriveToBanner(SoakSession& session, SoakWatch& watch, WindowId window,
                                         std::mt19937& random, int clickLimit);
