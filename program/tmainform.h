#pragma once

#include "board/window.h"

// The main menu window: the learner picks a method here; closing it ends the program.
class TMainForm : public Window {
 public:
  explicit TMainForm(BoardView& view) : Window(view) {}

  WindowId Id() const override { return WindowId::TMainForm; }
  const WindowLayout& Layout() const override;
  bool Handle(EventKind kind, std::string_view source, int key) override;

  void FormCreate();
  // A method button (BVibor, BitBtn1 .. BitBtn6): hides the main menu and shows the window the
  // window registry says the button opens.
  void Open(WindowId window);
  void BQuitClick();
};
