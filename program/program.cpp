#include "program/program.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "board/demo_window.h"
#include "board/window_registry.h"
#include "compare/tform4_compare.h"
#include "dialogs/tfromn.h"
#include "dialogs/townvalues.h"
#include "methods/tform1_selection.h"
#include "methods/tform2_binary_insertion.h"
#include "methods/tform3_shell.h"
#include "methods/tform5_bubble.h"
#include "methods/tform6_insertion.h"
#include "methods/tform7_counting.h"
#include "program/tmainform.h"

namespace {

using WindowMaker = std::unique_ptr<Window> (*)(BoardView&);

template <class W>
std::unique_ptr<Window> Make(BoardView& view) {
  return std::make_unique<W>(view);
}

// The class behind each registry row. This layer is the lowest that sees every window class;
// the registry itself sits on the board, below the methods.
constexpr std::pair<WindowId, WindowMaker> kClasses[] = {
    {WindowId::TMainForm, &Make<TMainForm>}, {WindowId::TForm1, &Make<TForm1>},
    {WindowId::TForm2, &Make<TForm2>},       {WindowId::TForm3, &Make<TForm3>},
    {WindowId::TForm4, &Make<TForm4>},       {WindowId::TForm5, &Make<TForm5>},
    {WindowId::TForm6, &Make<TForm6>},       {WindowId::TForm7, &Make<TForm7>},
    {WindowId::TFromN, &Make<TFromN>},       {WindowId::TOwnValues, &Make<TOwnValues>},
};
static_assert(std::size(kClasses) == kWindowCount, "a class for every registry row");

std::unique_ptr<Window> MakeWindow(const WindowFacts& facts, BoardView& view) {
  for (const auto& [id, make] : kClasses) {
    if (id != facts.id) continue;
    std::unique_ptr<Window> window = make(view);
    if (window->Id() != facts.id) {
      throw std::logic_error(std::string(facts.className) + " is made by the class of " +
                             std::string(WindowName(window->Id())));
    }
    return window;
  }
  throw std::logic_error(std::string(facts.className) + " has no class");
}

}  // namespace

Program::Program(BoardView& view) {
  for (std::size_t n = 0; n < windows_.size(); ++n)
    windows_[n] = MakeWindow(kWindowRegistry[n], view);
  auto& ownValues = static_cast<TOwnValues&>(Get(WindowId::TOwnValues));
  for (auto& window : windows_) {
    if (auto* demo = dynamic_cast<DemoWindow*>(window.get())) demo->UseOwnValuesDialog(ownValues);
  }
  auto& countDialog = static_cast<TFromN&>(Get(WindowId::TFromN));
  for (WindowId id : kCountTakers) {
    auto* taker = dynamic_cast<CountTaker*>(&Get(id));
    if (taker == nullptr)
      throw std::logic_error(std::string(WindowName(id)) +
                             " takes a count but cannot be given one");
    countDialog.HandCountTo(id, *taker);
  }
}

Program::~Program() = default;

Window& Program::Get(WindowId id) {
  for (std::size_t n = 0; n < windows_.size(); ++n)
    if (kWindowRegistry[n].id == id) return *windows_[n];
  throw std::logic_error(std::string(WindowName(id)) + " is not a window of the program");
}

void StartUp(Program& program, WindowHost& host) {
  for (const WindowFacts& facts : kWindowRegistry) {
    host.Realize(program.Get(facts.id));
    host.Deliver(facts.id, EventKind::Create, "");
  }
  host.ShowWindow(WindowId::TMainForm);
}
