#pragma once

#include <memory>

#include "board/window_host.h"
#include "testing/scenario_runner.h"

// The program's nine windows on a host, started as the program starts.
std::unique_ptr<ScenarioProgram> MakeRealProgram(WindowHost& host);
