#include "methods/tform6_insertion.h"

#include <string>

#include "board/window_class.h"

namespace {

const Binding<TForm6> kBindings[] = {
    {"", EventKind::Create, &TForm6::FormCreate},
    {"BBegin", EventKind::Click, &TForm6::BBeginClick},
    {"Timer1", EventKind::Tick, &TForm6::Timer1Timer},
    {"BPlace", EventKind::Click, &TForm6::BPlaceClick},
    {"Timer2", EventKind::Tick, &TForm6::Timer2Timer},
    {"BZamena", EventKind::Click, &TForm6::BZamenaClick},
    {"Timer3", EventKind::Tick, &TForm6::Timer3Timer},
    {"BPlace", EventKind::MouseMove, &TForm6::BPlaceMouseMove},
    {"BZamena", EventKind::MouseMove, &TForm6::BZamenaMouseMove},
};

}  // namespace

TForm6::TForm6(BoardView& view) : DemoWindow(Board(), view) {
  KeepInHistory<InsertionSteps>(*this);
}

bool TForm6::HandleMethod(EventKind kind, std::string_view source, int key) {
  return RunBinding<TForm6>(*this, kBindings, kind, source, key);
}

void TForm6::FormCreate() {
  board_.Create();
}

// The comment, markers, braces and comparison panel keep their last contents until the next
// element is taken out.
void TForm6::StartStepMachine() {
  insertIndex = 1;
}

// Takes A[i] out of the row: its tile rises and waits above the row.
void TForm6::BBeginClick() {
  view_.SetVisible(Ctl("LLeft"), true);
  view_.SetVisible(Ctl("LRight"), true);
  ++insertIndex;
  scanIndex = insertIndex - 1;
  board_.SetComment("Дальше сортируем массив в диапазоне A[" + std::to_string(1) + "] - A[" +
                    std::to_string(insertIndex) + "]");
  insertValue = board_.TakeOut(insertIndex);
  board_.algorithm.Step(2, {{"i", insertIndex}, {"k", scanIndex}, {"x", insertValue}});
  board_.PlaceLRight(scanIndex);
  board_.PlaceLabelKrug(scanIndex);
  board_.PlaceLabelKrugK(insertIndex);
  board_.PlaceLLeft(1);
  // Disabled at once, not only by the first tick: a second click in between would take out
  // the next element while this tile is still rising and leave it above the row.
  view_.SetEnabled(Ctl("BBegin"), false);
  view_.SetTimerEnabled(Ctl("Timer1"), true);
  board_.CountExchange();
  view_.SetCaption(Ctl("Label5"), "A[ " + std::to_string(scanIndex) + " ] CpaBHuM");
  view_.SetCaption(Ctl("BPlace"), "Поиск места A[" + std::to_string(insertIndex) + "]");
  view_.SetCaption(Ctl("BBegin"), "Дальше..");
  // The picture goes last: if it cannot be loaded, the lift has still begun properly.
  board_.ShowInImageMin(insertValue, insertIndex);
}

// The lift: the taken tile rises 60 px out of its slot in 30 ticks.
void TForm6::Timer1Timer() {
  view_.SetEnabled(Ctl("BBegin"), false);
  const Control& tile = board_.tiles[insertIndex];
  const int home = board_.SlotLeft(insertIndex);
  if (view_.GetTop(tile) > kTravelTop && view_.GetLeft(tile) == home) {
    board_.SetMove(0, -2);
  }
  board_.MoveTile(tile, board_.dx(), board_.dy());
  if (view_.GetTop(tile) == kTravelTop && view_.GetLeft(tile) == home) {
    view_.SetTimerEnabled(Ctl("Timer1"), false);
    view_.SetEnabled(Ctl("BPlace"), true);
  }
}

// One comparison of the scan; a greater element moves one place right.
void TForm6::BPlaceClick() {
  const std::optional<Comparison> comparison = ScanComparison();
  board_.PlaceLabelKrug(scanIndex);
  board_.SetComment("Сравниваем элементы: A[" + std::to_string(scanIndex) + "] <= A[" +
                    std::to_string(insertIndex) + "]");
  view_.SetCaption(Ctl("Label5"), "A[ " + std::to_string(scanIndex) + " ] сравним");
  board_.CountComparison();
  if (comparison && comparison->holds) {
    board_.MoveElement(scanIndex, scanIndex + 1);
    --scanIndex;
    board_.algorithm.Step(4, {{"i", insertIndex}, {"k", scanIndex}, {"x", insertValue}});
    view_.SetTimerEnabled(Ctl("Timer2"), true);
    board_.CountExchange();
    // Disabled at once, not only by the first tick: a second click in between would start
    // another shift before this tile has moved.
    view_.SetEnabled(Ctl("BPlace"), false);
    // The first element has moved, so the place is position 1. The insertion is offered only
    // when this shift has landed (Timer2Timer): the two animations never run at once.
    if (scanIndex == 0) EndScan();
  } else {
    // The loop's test fails: the place is k + 1.
    board_.algorithm.Step(3);
    EndScan();
    view_.SetEnabled(Ctl("BZamena"), true);
  }
}

std::optional<Comparison> TForm6::ScanComparison() const {
  const int k = scanIndex;
  if (k <= 0) return std::nullopt;
  return Compare(ElementAt(k, board_.A(k)), Relation::Greater, TakenElement(insertValue));
}

std::optional<Comparison> TForm6::ComparisonOf(std::string_view button) const {
  if (button == "BPlace") return ScanComparison();
  return std::nullopt;
}

void TForm6::EndScan() {
  view_.SetEnabled(Ctl("BPlace"), false);
  view_.SetCaption(Ctl("BZamena"), "Вставка A[" + std::to_string(insertIndex) + "]");
}

// The shift: the tile of the element just moved slides one slot right in 25 ticks. Tiles are not
// renumbered, so it stands there until the insertion lands.
void TForm6::Timer2Timer() {
  view_.SetEnabled(Ctl("BPlace"), false);
  const Control& tile = board_.tiles[scanIndex + 1];
  const int top = board_.SlotTop();
  if (view_.GetTop(tile) == top && view_.GetLeft(tile) == board_.SlotLeft(scanIndex + 1)) {
    board_.SetMove(2, 0);
  }
  board_.MoveTile(tile, board_.dx(), board_.dy());
  if (view_.GetTop(tile) == top && view_.GetLeft(tile) == board_.SlotLeft(scanIndex + 2)) {
    view_.SetTimerEnabled(Ctl("Timer2"), false);
    if (scanIndex != 0) {
      view_.SetEnabled(Ctl("BPlace"), true);
    } else {
      view_.SetEnabled(Ctl("BZamena"), true);
    }
  }
}

// The learner's decision for each i: where A[i] goes. It begins with taking the element out and
// is carried out by the insertion.
SelfStepRole TForm6::SelfRoleOf(std::string_view button) const {
  if (button == "BBegin") return {.begins = true};
  if (button != "BZamena") return {};
  const std::string element = ElementWithValue(insertIndex, insertValue);
  return {.closes = SelfDecision{
              .task = "Где встанет элемент " + element + "? Щелкните по элементу на этом месте.",
              .hint = "Элементы левее A[" + std::to_string(insertIndex) +
                      "], большие его, сдвигаются на одно место вправо.",
              .answer = element + " встает на место A[" + std::to_string(scanIndex + 1) + "]",
              .position = scanIndex + 1}};
}

// Puts the taken value into its place A[k+1].
void TForm6::BZamenaClick() {
  board_.algorithm.Step(6);
  board_.PlaceLabelKrug(scanIndex + 1);
  board_.PutDown(scanIndex + 1, insertValue);
  // Disabled at once, not only by the first tick: a second click in between would count the
  // insertion twice.
  view_.SetEnabled(Ctl("BZamena"), false);
  view_.SetTimerEnabled(Ctl("Timer3"), true);
  board_.CountExchange();
}

// The insertion: the taken tile travels left above the row, 25 ticks a slot, and sinks into its
// place in 30 ticks; then every tile goes back to its own slot and shows its position's value.
void TForm6::Timer3Timer() {
  view_.SetEnabled(Ctl("BZamena"), false);
  const Control& tile = board_.tiles[insertIndex];
  const int place = board_.SlotLeft(scanIndex + 1);
  const int left = view_.GetLeft(tile);
  const int top = view_.GetTop(tile);
  if (scanIndex + 1 != insertIndex && top == kTravelTop && left == board_.SlotLeft(insertIndex)) {
    board_.SetMove(-2, 0);
  }
  if (top == kTravelTop && left == place) {
    board_.SetMove(0, 2);
  }
  board_.MoveTile(tile, board_.dx(), board_.dy());
  if (view_.GetTop(tile) == board_.SlotTop() && view_.GetLeft(tile) == place) {
    for (int m = 1; m <= board_.N(); ++m) board_.PutTileInSlot(m);
    board_.EndAnimation("Timer3", [this] {
      if (insertIndex != board_.N()) {
        view_.SetEnabled(Ctl("BBegin"), true);
      } else {
        board_.ShowBanner(true);
      }
    });
  }
}

void TForm6::BPlaceMouseMove() {
  board_.SetComment("Поиск места для элемента A[" + std::to_string(insertIndex) +
                    "] в диапазоне от 1-го до " + std::to_string(insertIndex - 1) + " элемента.");
}

void TForm6::BZamenaMouseMove() {
  board_.SetComment("Вставляем элемент A[" + std::to_string(insertIndex) + "] на найденное место " +
                    std::to_string(scanIndex + 1));
}

WindowClass ClassOfTForm6() {
  return {.make = &MakeWindowOf<TForm6>, .board = &TForm6::Board()};
}
