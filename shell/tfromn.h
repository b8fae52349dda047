#pragma once

#include <cstdint>

#include "board/window.h"

// The element count dialog: hands the typed count, as text, to the five windows that take one.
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

// The windows that take the element count, in the order the dialog hands it over.
inline constexpr WindowId kCountTakers[] = {WindowId::TForm1, WindowId::TForm2, WindowId::TForm5,
                                            WindowId::TForm6, WindowId::TForm7};
inline constexpr int kMinElementCount = 2;
inline constexpr int kMaxElementCount = 15;
