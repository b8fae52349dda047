#pragma once

#include <optional>
#include <string_view>

// The windows of the program, in the order start-up creates them: the nine of the lesson, then
// the dialog of the learner's own row.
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

inline constexpr WindowId kCreationOrder[] = {
    WindowId::TMainForm, WindowId::TForm1, WindowId::TForm2, WindowId::TForm3, WindowId::TForm4,
    WindowId::TForm5,    WindowId::TForm6, WindowId::TForm7, WindowId::TFromN, WindowId::TOwnValues,
};

std::string_view WindowName(WindowId id);
std::optional<WindowId> WindowByName(std::string_view name);
