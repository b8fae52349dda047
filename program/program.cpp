/*
 * Builds one window per registry row, links the windows that need one another, and drives them
 * through start-up. The constructor fills the whole array before it links anything, because the
 * links look windows up by id. A mismatch between a registry row and its class throws
 * std::logic_error during construction, so StartUp works only with a program that passed these
 * checks.
 */
#include "program/program.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "board/demo_window.h"
#include "board/window_class.h"
#include "board/window_registry.h"
#include "dialogs/tfromn.h"
#include "dialogs/tlesson.h"
#include "dialogs/townvalues.h"

namespace {

// The class behind each row, in the rows' order. This layer is the lowest that links every
// window class; each class says itself how it is made (its ClassOf function).
const WindowClass& ClassOf(WindowId id) {
  // Built once, on the first call. The id's number is the index into this table, so ids must count
  // from zero in the order of the rows.
  static const WindowClass classes[] = {
#define SORT_WINDOW_CLASS(name, ...) ClassOf##name(),
      SORT_PROGRAM_WINDOWS(SORT_WINDOW_CLASS)
#undef SORT_WINDOW_CLASS
  };
  static_assert(std::size(classes) == kWindowCount, "a class for every row");
  return classes[static_cast<std::size_t>(id)];
}

std::unique_ptr<Window> MakeWindow(const WindowFacts& facts, BoardView& view) {
  // The row and the class must agree both ways: a demonstration needs a board, and any other
  // window must have none.
  if (facts.demonstration != (ClassOf(facts.id).board != nullptr))
    throw std::logic_error(std::string(facts.className) +
                           (facts.demonstration ? " is a board but its class has no board"
                                                : " has a board but is no board in its row"));
  std::unique_ptr<Window> window = ClassOf(facts.id).make(view);
  // Callers static_cast what Get returns to the concrete class, so a window filed under another's
  // id must stop here.
  if (window->Id() != facts.id) {
    throw std::logic_error(std::string(facts.className) + " is made by the class of " +
                           std::string(WindowName(window->Id())));
  }
  return window;
}

}  // namespace

Program::Program(BoardView& view) {
  for (std::size_t n = 0; n < windows_.size(); ++n)
    windows_[n] = MakeWindow(kWindowRegistry[n], view);
  auto& ownValues = static_cast<TOwnValues&>(Get(WindowId::TOwnValues));
  auto& lesson = static_cast<TLesson&>(Get(WindowId::TLesson));
  for (auto& window : windows_) {
    if (auto* demo = dynamic_cast<DemoWindow*>(window.get())) {
      demo->UseOwnValuesDialog(ownValues);
      demo->UseLessonWindow(lesson);
      lesson.RunExercisesIn(demo->Id(), *demo);
    }
  }
  auto& countDialog = static_cast<TFromN&>(Get(WindowId::TFromN));
  for (WindowId id : kCountTakers) {
    // The cast is checked at run time, since a window listed in kCountTakers need not implement
    // CountTaker.
    auto* taker = dynamic_cast<CountTaker*>(&Get(id));
    if (taker == nullptr)
      throw std::logic_error(std::string(WindowName(id)) +
                             " takes a count but cannot be given one");
    countDialog.HandCountTo(id, *taker);
  }
}

Program::~Program() = default;

Window& Program::Get(WindowId id) {
  // The same index serves both arrays because the constructor filled windows_ in registry order.
  for (std::size_t n = 0; n < windows_.size(); ++n)
    if (kWindowRegistry[n].id == id) return *windows_[n];
  throw std::logic_error(std::string(WindowName(id)) + " is not a window of the program");
}

void StartUp(Program& program, WindowHost& host) {
  for (const WindowFacts& facts : kWindowRegistry) {
    // Realizing and creating alternate window by window, so a creation handler runs while the
    // windows of later rows are not yet realized.
    host.Realize(program.Get(facts.id));
    host.Deliver(facts.id, EventKind::Create, "");
  }
  host.ShowWindow(WindowId::TMainForm);
}

const BoardParams& ParamsOf(WindowId window) {
  const BoardParams* board = ClassOf(window).board;
  if (board == nullptr)
    throw std::logic_error(std::string(WindowName(window)) + " has no demonstration board");
  return *board;
}

void OpenLessonAtStart(Program& program, const OpenedFile& file) {
  static_cast<TLesson&>(program.Get(WindowId::TLesson)).Open(file);
}
