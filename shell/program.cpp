#include "shell/program.h"

#include "methods/tform1.h"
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
    case WindowId::TForm2:
    case WindowId::TForm3:
    case WindowId::TForm4:
    case WindowId::TForm5:
    case WindowId::TForm6:
    case WindowId::TForm7:
      return std::make_unique<UnbuiltWindow>(id, view);
  }
  return nullptr;
}

}  // namespace

Program::Program(BoardView& view) {
  for (std::size_t n = 0; n < windows_.size(); ++n)
    windows_[n] = MakeWindow(kCreationOrder[n], view);
}

Program::~Program() = default;

Window& Program::Get(WindowId id) {
  return *windows_[static_cast<std::size_t>(id)];
}

void StartUp(Program& program, WindowHost& host) {
  for (WindowId id : kCreationOrder) {
    host.Realize(program.Get(id));
    host.Deliver(id, EventKind::Create, "");
  }
  host.ShowWindow(WindowId::TMainForm);
}
