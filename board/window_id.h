#pragma once

#include <optional>
#include <string_view>

// The program's windows, named by their class names: the nine of the lesson, then the dialog of
// the learner's own row. What each one is, and the order start-up creates them in, is in the
// window registry (board/window_registry.h).
enum class WindowId {
  TMainForm,
  TForm1,
  TForm2,
  TForm3,
  TForm4,
  TForm5,
  TForm6,
  TForm7,
  TFromN,
  TOwnValues,
};

std::string_view WindowName(WindowId id);
std::optional<WindowId> WindowByName(std::string_view name);
