#pragma once

#include <array>
#include <memory>

#include "board/board_params.h"
#include "board/board_view.h"
#include "board/file_exchange.h"
#include "board/window.h"
#include "board/window_host.h"
#include "board/window_id.h"
#include "board/window_registry.h"

// The program's windows, one instance each, living until the program ends.
class Program {
 public:
  explicit Program(BoardView& view);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  Window& Get(WindowId id);

 private:
  std::array<std::unique_ptr<Window>, kWindowCount> windows_;  // in registry order
};

// Start-up: realizes the windows on the host in creation order, running each one's creation
// handler, then shows the main menu window, the only one shown.
void StartUp(Program& program, WindowHost& host);

// A lesson file the program was given at its start (its one argument, or the web page's
// `?lesson=`), as the host read it: the lesson window opens with it, or says why it cannot. The
// host runs it as a handler of the lesson window (HostCore::RunAsHandler).
void OpenLessonAtStart(Program& program, const OpenedFile& file);

// The board parameters of a demonstration window, as its class keeps them; throws
// std::logic_error for a window without a board.
const BoardParams& ParamsOf(WindowId window);
