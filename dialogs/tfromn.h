#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "board/count_taker.h"
#include "board/window.h"

// The element count dialog: hands the typed count to the windows that take one (`takesCount` in
// the window registry), as a number, and leaves it in their hidden LFromN and in LabelN.
class TFromN : public Window {
 public:
  explicit TFromN(BoardView& view) : Window(view) {}

  WindowId Id() const override { return WindowId::TFromN; }
  const WindowLayout& Layout() const override;
  bool Handle(EventKind kind, std::string_view source, int key) override;

  // Start-up connects every window that takes a count; throws std::logic_error for a window
  // that takes none.
  void HandCountTo(WindowId window, CountTaker& taker);

  void Button1Click();

 private:
  std::int32_t count_ = 0;  // the count last read from Edit1
  std::map<WindowId, CountTaker*> takers_;
};

// The counts the dialog accepts, as its label and its message say them: "от 2 до 15".
std::string ElementCountRange();
// What the dialog says to a count outside that range.
std::string ElementCountOutOfRangeMessage();
