#pragma once

#include <optional>
#include <string_view>

#include "board/window_rows.h"

// The program's windows, named by their class names, in the order of their rows
// (board/window_rows.h).
enum class WindowId {
#define SORT_WINDOW_ID(name, ...) name,
  SORT_PROGRAM_WINDOWS(SORT_WINDOW_ID)
#undef SORT_WINDOW_ID
};

std::string_view WindowName(WindowId id);
std::optional<WindowId> WindowByName(std::string_view name);
