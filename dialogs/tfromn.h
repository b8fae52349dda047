#pragma once

#include <cstdint>

#include "board/window.h"

// The element count dialog: hands the typed count, as text, to the windows that take one
// (`takesCount` in the window registry).
class TFromN : public Window {
 public:
  explicit TFromN(BoardView& view) : Window(view) {}

  WindowId Id() const override { return WindowId::TFromN; }
  const WindowLayout& Layout() const override;
  bool Handle(EventKind kind, std::string_view source, int key) override;

  void Button1Click();

 private:
  std::int32_t count_ = 0;  // the count last read from Edit1
};
