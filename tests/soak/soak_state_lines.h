#pragma once

#include <string>
#include <vector>

#include "board/window_id.h"
#include "testing/headless_host.h"

// The program's state as scenario `expect` lines: whether it runs, which windows are shown, and
// control by control what the focus window and every shown window show (with the values of a
// demonstration window). Put after a run's lines, they hold only where a replay reaches exactly
// the state the run reached.
std::vector<std::string> StateExpectLines(const HeadlessHost& host, WindowId focus);
