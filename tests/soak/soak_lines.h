#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/window_id.h"

// The scenario lines a soak run is made of, one function a command, written as a scenario file
// writes them: the run's trace is a scenario the `scenario` runner replays as it stands.
namespace soak_line {

std::string Start();
std::string Values(WindowId window, const std::vector<int>& values);
std::string Click(WindowId window, std::string_view control);
std::string Hover(WindowId window, std::string_view control);
std::string Menu(WindowId window, std::string_view item);
std::string Close(WindowId window);
std::string Type(WindowId window, std::string_view edit, std::string_view text);
std::string Paste(WindowId window, std::string_view edit, std::string_view text);
std::string Key(WindowId window, std::string_view control, int code);
std::string Tick(WindowId window, std::string_view timer, int count);
std::string Settle();

}  // namespace soak_line
