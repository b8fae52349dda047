/*
 * Supplies the window side of a host test without the real program. FixtureLayout builds the table
 * of controls, and FixtureWindow keeps it and receives the host's events through Handle. A test
 * works a widget and then reads the recorded events, or sets onEvent beforehand to act inside the
 * handler. An error shown in a modal box would block the test, so MessageBoxDuring runs the action
 * while a timer closes the box.
 */
#pragma once

// A small window for the Qt host's tests: one control of each kind, handlers that record every
// event and a few that misbehave on purpose.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/window.h"

// The defaulted comparison covers kind, source and key, so a test can compare a whole sequence of
// events at once.
struct RecordedEvent {
  EventKind kind;
  std::string source;
  // The tests expect the key code here for KeyDown and KeyUp, and 0 for Click and Change.
  int key;
  friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
};

// Cyrillic text, so a test that finds it in the message box also shows that the encoding survives
// the way there.
inline constexpr char kHandlerErrorText[] = "Ошибка в обработчике";
// Must name a file that does not exist, since the BPicture handler relies on the load failing.
inline constexpr char kMissingPicture[] = "Images/no-such-picture.jpg";

// The caller picks the id, so the fixture can stand in for a window the program knows.
inline WindowLayout FixtureLayout(WindowId id) {
  const Font corsiva{.face = "Monotype Corsiva", .pixelSize = 37, .bold = true, .italic = true};
  // Tests depend on single values in this table: tab order 0 on BZamena, the text 15 and limit 5
  // of Edit1, and the 1 ms interval of Timer1. A change here has to be matched there.
  return WindowLayout{
      .id = id,
      .caption = "Проба окна",
      .left = 50,
      .top = 60,
      .clientWidth = 480,
      .clientHeight = 320,
      .controls = {
          {.name = "N1", .kind = ControlKind::MenuItem, .caption = "&Меню"},
          {.name = "N2", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "Новый массив"},
          {.name = "N5", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "-"},
          {.name = "N6", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "Выход"},
          {.name = "LComment",
           .caption = "***",
           .left = 10,
           .top = 8,
           .width = 200,
           .height = 30,
           .font = corsiva,
           .color = kNavy},
          {.name = "LAuto", .caption = "^", .left = 300, .top = 200, .autoSize = true},
          {.name = "LCentred",
           .caption = "7",
           .left = 400,
           .top = 200,
           .width = 50,
           .height = 20,
           .align = TextAlign::Center},
          {.name = "LNarrow",
           .caption = "Подпись шире своей рамки",
           .left = 10,
           .top = 290,
           .width = 20,
           .height = 12},
          {.name = "BBegin",
           .kind = ControlKind::Button,
           .caption = "Начало..",
           .left = 10,
           .top = 40,
           .width = 120,
           .height = 30,
           .tabOrder = 1},
          {.name = "BThrow",
           .kind = ControlKind::Button,
           .caption = "Ошибка",
           .left = 10,
           .top = 80,
           .width = 120,
           .height = 30,
           .tabOrder = 2},
          {.name = "BPicture",
           .kind = ControlKind::Button,
           .caption = "Картинка",
           .left = 10,
           .top = 120,
           .width = 120,
           .height = 30,
           .tabOrder = 3},
          {.name = "BUnknown",
           .kind = ControlKind::Button,
           .caption = "Нет такого",
           .left = 10,
           .top = 160,
           .width = 120,
           .height = 30,
           .tabOrder = 4},
          // Last in the table but first in the keyboard order: it takes the focus.
          {.name = "BZamena",
           .kind = ControlKind::Button,
           .caption = "Замена",
           .left = 140,
           .top = 40,
           .width = 100,
           .height = 30,
           .tabOrder = 0},
          {.name = "PanelVibor1",
           .kind = ControlKind::Panel,
           .left = 250,
           .top = 40,
           .width = 100,
           .height = 100,
           .border = Border::Single},
          {.name = "ImageMin",
           .kind = ControlKind::Picture,
           .parent = "PanelVibor1",
           .left = 5,
           .top = 6,
           .width = 50,
           .height = 50},
          {.name = "Edit1",
           .kind = ControlKind::Edit,
           .caption = "15",
           .left = 150,
           .top = 200,
           .width = 60,
           .height = 24,
           .background = kButtonFace,
           .maxLength = 5,
           .tabOrder = 5},
          {.name = "Timer1", .kind = ControlKind::Timer, .intervalMs = 1},
          {.name = "Timer2", .kind = ControlKind::Timer, .intervalMs = 5},
      }};
}

// Keeps its own layout and records events in the order they arrive; the list is not cleared here,
// so counts add up over a test.
class FixtureWindow : public Window {
 public:
  FixtureWindow(BoardView& view, WindowId id) : Window(view), layout_(FixtureLayout(id)) {}

  WindowId Id() const override { return layout_.id; }
  // Refers to the member, so the reference is valid only as long as this window lives.
  const WindowLayout& Layout() const override { return layout_; }

  // Reports each event as handled unless a handler throws, in which case the exception leaves for
  // the caller.
  bool Handle(EventKind kind, std::string_view source, int key) override {
    // Recorded before anything below can throw, so a failing event still counts.
    events.push_back({kind, std::string(source), key});
    // Runs for every kind of event, before the built-in handlers; if it throws, those are skipped.
    if (onEvent) onEvent(kind, source);
    if (kind != EventKind::Click) return true;
    if (source == "BThrow") throw std::runtime_error(kHandlerErrorText);
    if (source == "BPicture") view_.LoadPicture(Ctl("ImageMin"), kMissingPicture);
    // The layout has no control of this name, which is the point of the button.
    if (source == "BUnknown") view_.SetCaption(Ctl("NoSuchControl"), "x");
    return true;
  }

  int Count(EventKind kind, std::string_view source) const {
    int count = 0;
    // The condition adds 1 when both kind and source match and 0 otherwise.
    for (const RecordedEvent& event : events) count += event.kind == kind && event.source == source;
    return count;
  }

  std::vector<RecordedEvent> events;
  // Empty unless a test sets it, and then Handle passes over it.
  std::function<void(EventKind, std::string_view)> onEvent;

 private:
  WindowLayout layout_;
};

// Runs `action`; a message box that opens meanwhile is closed and its text returned. Nothing is
// returned when no box opened.
inline std::optional<QString> MessageBoxDuring(const std::function<void()>& action) {
  std::optional<QString> text;
  QTimer poll;
  poll.setInterval(10);
  // An open modal box runs its own event loop, so this timeout still arrives while action() is
  // blocked below.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      // Keeps the first text when several boxes open one after another.
      if (!text) text = box->text();
      // Ends the box's event loop, which lets the blocked action go on.
      box->done(QMessageBox::Ok);
    }
  });
  poll.start();
  action();
  poll.stop();
  return text;
}
