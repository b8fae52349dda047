#include "board/window_id.h"

std::string_view WindowName(WindowId id) {
  switch (id) {
    case WindowId::TMainForm:
      return "TMainForm";
    case WindowId::TForm1:
      return "TForm1";
    case WindowId::TForm2:
      return "TForm2";
    case WindowId::TForm3:
      return "TForm3";
    case WindowId::TForm4:
      return "TForm4";
    case WindowId::TForm5:
      return "TForm5";
    case WindowId::TForm6:
      return "TForm6";
    case WindowId::TForm7:
      return "TForm7";
    case WindowId::TFromN:
      return "TFromN";
    case WindowId::TOwnValues:
      return "TOwnValues";
  }
  return "";
}

std::optional<WindowId> WindowByName(std::string_view name) {
  for (WindowId id : kCreationOrder) {
    if (WindowName(id) == name) return id;
  }
  return std::nullopt;
}
