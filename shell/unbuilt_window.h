#pragma once

#include "board/window.h"

// A window whose own controls and steps are not built yet: it exists from start-up, holds its
// count labels so that the element count dialog reaches it, and is never opened.
class UnbuiltWindow : public Window {
 public:
  UnbuiltWindow(WindowId id, BoardView& view);

  WindowId Id() const override { return id_; }
  const WindowLayout& Layout() const override { return layout_; }
  bool Handle(EventKind kind, std::string_view source, int key) override;

 private:
  WindowId id_;
  WindowLayout layout_;
};
