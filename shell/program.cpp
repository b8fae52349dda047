/*
 * Creates the program's windows on one view and starts them on a host. The constructor makes every
 * window object before StartUp gives any of them to the host, so each can already be reached
 * through Get during the Create events.
 */
#include "shell/program.h"

#include "board/demo_window.h"
#include "board/townvalues.h"
#include "methods/tform1_selection.h"
#include "methods/window_factories.h"
#include "shell/tfromn.h"
#include "shell/tmainform.h"

namespace {

std::unique_ptr<Window> MakeWindow(WindowId id, BoardView& view) {
  switch (id) {
    case WindowId::TMainForm:
      return std::make_unique<TMainForm>(view);
    case WindowId::TForm1:
      return std::make_unique<TForm1>(view);
    case WindowId::TFromN:
      return std::make_unique<TFromN>(view);
    case WindowId::TOwnValues:
      return std::make_unique<TOwnValues>(view);
    case WindowId::TForm2:
      return MakeTForm2(view);
    case WindowId::TForm3:
      return MakeTForm3(view);
    case WindowId::TForm4:
      return MakeTForm4(view);
    case WindowId::TForm5:
      return MakeTForm5(view);
    case WindowId::TForm6:
      return MakeTForm6(view);
    case WindowId::TForm7:
      return MakeTForm7(view);
  }
  return nullptr;
}

}  // namespace

Program::Program(BoardView& view) {
  // Get uses an id's numeric value as the index, so kCreationOrder must list the ids in the order
  // of their values.
  for (std::size_t n = 0; n < windows_.size(); ++n)
    windows_[n] = MakeWindow(kCreationOrder[n], view);
  auto& ownValues = static_cast<TOwnValues&>(Get(WindowId::TOwnValues));
  // A second pass, because the dialog it hands out must already exist.
  for (auto& window : windows_) {
    if (auto* demo = dynamic_cast<DemoWindow*>(window.get())) demo->UseOwnValuesDialog(ownValues);
  }
}

Program::~Program() = default;

Window& Program::Get(WindowId id) {
  return *windows_[static_cast<std::size_t>(id)];
}

void StartUp(Program& program, WindowHost& host) {
  // Each window is realized before its own Create event, and the main form is shown only after the
  // last one.
  for (WindowId id : kCreationOrder) {
    host.Realize(program.Get(id));
    host.Deliver(id, EventKind::Create, "");
  }
  host.ShowWindow(WindowId::TMainForm);
}
