#pragma once

#include <functional>
#include <vector>

#include "board/own_row_dialog.h"
#include "board/window.h"
#include "dialogs/own_values.h"

// The dialog "Свой массив": the learner types the row a demonstration window is to show. The
// window that opens it says how many values it takes and what to do with an accepted row.
class TOwnValues : public Window, public OwnRowDialog {
 public:
  explicit TOwnValues(BoardView& view) : Window(view) {}

  WindowId Id() const override { return WindowId::TOwnValues; }
  const WindowLayout& Layout() const override;
  bool Handle(EventKind kind, std::string_view source, int key) override;

  // Prepares the dialog for a window that takes `length` values; the caller then shows it.
  void Ask(RowLength length, Accept accept) override;

  void ButtonOkClick();
  void ButtonCancelClick();
  void FormClose();

 private:
  RowLength length_{2, 15};
  Accept accept_;  // empty while no window waits for a row
};
