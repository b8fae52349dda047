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
  void BitBtn6Click();
  void BViborClick();
  void BitBtn4Click();
  void BitBtn5Click();
  void BitBtn3Click();
  void BitBtn2Click();
  void BitBtn1Click();
  void BQuitClick();

 private:
  void Open(WindowId window);
};
