/*
 * Turns a row of kSketches into a window layout with a caption, a size and up to two count labels.
 * The constructor builds that layout once through LayoutOf and the window keeps it, so Layout can
 * hand out a reference for as long as the window lives. The one event acted on is Create, which
 * places the window.
 */
#include "shell/unbuilt_window.h"

#include <stdexcept>

#include "board/window_placement.h"

namespace {

constexpr Font kTimes19{.face = "Times New Roman", .pixelSize = 19, .bold = true};

// One row of the table below. A label left as {} has an empty name, which LayoutOf takes to mean
// that the window has no such label: TForm3 has LabelN only, TForm4 neither.
struct Sketch {
  WindowId id;
  std::string_view caption;
  int clientWidth;
  int clientHeight;
  ControlSpec labelN;
  ControlSpec fromN;
};

// clang-format off
const Sketch kSketches[] = {
    {WindowId::TForm2, "Сортировка бинарными вставками", 801, 474,
     {.name = "LabelN", .caption = "N = 15", .left = 738, .top = 5, .width = 55, .height = 22, .font = kTimes19},
     {.name = "LFromN", .caption = "null", .left = 744, .top = 16, .visible = false}},
    {WindowId::TForm3, "Сортировка методом Шелла", 993, 473,
     {.name = "LabelN", .caption = "N = 19", .left = 738, .top = 5, .width = 55, .height = 22, .font = kTimes19},
     {}},
    {WindowId::TForm4, "Сравнение эффективности алгоритмов сортировок", 775, 529, {}, {}},
    {WindowId::TForm5, "Сортировка методом пузырька", 801, 474,
     {.name = "LabelN", .caption = "N = 15", .left = 720, .top = 5, .width = 55, .height = 22, .font = kTimes19},
     {.name = "LFromN", .caption = "null", .left = 713, .top = 9, .visible = false}},
    {WindowId::TForm6, "Сортировка методом простых вставок", 801, 474,
     {.name = "LabelN", .caption = "N = 15", .left = 720, .top = 5, .width = 55, .height = 22, .font = kTimes19},
     {.name = "LFromN", .caption = "null", .left = 713, .top = 9, .visible = false}},
    {WindowId::TForm7, "Сортировка методом подсчета", 801, 474,
     {.name = "LabelN", .caption = "N = 15", .left = 727, .top = 5, .width = 55, .height = 22, .font = kTimes19},
     {.name = "LFromN", .caption = "null", .left = 769, .top = 9, .visible = false}},
};
// clang-format on

WindowLayout LayoutOf(WindowId id) {
  for (const Sketch& sketch : kSketches) {
    if (sketch.id != id) continue;
    WindowLayout layout{.id = id,
                        .caption = sketch.caption,
                        .clientWidth = sketch.clientWidth,
                        .clientHeight = sketch.clientHeight,
                        .font = kTimes19};
    for (const ControlSpec& row : {sketch.labelN, sketch.fromN})
      if (!row.name.empty()) layout.controls.push_back(row);
    return layout;
  }
  // Reached for an id without a row, such as TForm1; thrown from the constructor's initializer
  // list, it leaves no window behind.
  throw std::logic_error("no sketch for " + std::string(WindowName(id)));
}

}  // namespace

UnbuiltWindow::UnbuiltWindow(WindowId id, BoardView& view)
    : Window(view), id_(id), layout_(LayoutOf(id)) {}

bool UnbuiltWindow::Handle(EventKind kind, std::string_view, int) {
  // False reports that the window did nothing with the event.
  if (kind != EventKind::Create) return false;
  PlaceWindow(view_, id_);
  return true;
}
