#include "methods/tform1_selection.h"

#include <string>

namespace {

const Binding<TForm1> kBindings[] = {
    {"", EventKind::Create, &TForm1::FormCreate},
    {"BBegin", EventKind::Click, &TForm1::BBeginClick},
    {"BPoisk", EventKind::Click, &TForm1::BPoiskClick},
    {"BZamena", EventKind::Click, &TForm1::BZamenaClick},
    {"Timer1", EventKind::Tick, &TForm1::Timer1Timer},
    {"BBegin", EventKind::MouseMove, &TForm1::BBeginMouseMove},
    {"BZamena", EventKind::MouseMove, &TForm1::BZamenaMouseMove},
};

}  // namespace

TForm1::TForm1(BoardView& view) : DemoWindow(WindowId::TForm1, view) {}

bool TForm1::Handle(EventKind kind, std::string_view source, int key) {
  return RunBinding<TForm1>(*this, kBindings, kind, source, key) || HandleCommand(kind, source);
}

void TForm1::FormCreate() {
  board_.Create();
  view_.SetCaption(Ctl("LabelN"), "N = " + std::to_string(board_.N));
}

void TForm1::StartStepMachine() {
  i = 0;
  j = 1;
}

// The start of a pass: the search begins at A[i].
void TForm1::BBeginClick() {
  view_.SetCaption(Ctl("LComment"), "Идет поиск минимального эл-та в диапазоне с A[" +
                                        std::to_string(i + 1) + "] - A[" +
                                        std::to_string(board_.N) + "]");
  ++i;
  min = board_.A[i];
  k = i;
  board_.PlaceLabelKrugK(i);
  board_.PlaceLabelKrug(i);
  j = i;
  if (i < board_.N) {
    view_.SetEnabled(Ctl("BBegin"), false);
    view_.SetEnabled(Ctl("BPoisk"), true);
  }
  // The picture goes last: if it cannot be loaded, the pass has still begun properly.
  board_.ShowInImageMin(min, k);
}

// One step of the search; the click after the last element ends it.
void TForm1::BPoiskClick() {
  view_.SetCaption(Ctl("BBegin"), "Дальше..");
  ++j;
  board_.PlaceLabelKrug(j);
  if (j <= board_.N) {
    board_.CountComparison();
    if (board_.A[j] < min) {
      min = board_.A[j];
      k = j;
      board_.ShowInImageMin(min, k);
    }
  }
  if (j == board_.N + 1) {
    board_.PlaceLabelKrug(k);
    view_.SetEnabled(Ctl("BPoisk"), false);
    view_.SetEnabled(Ctl("BZamena"), true);
  }
}

void TForm1::BZamenaClick() {
  view_.SetCaption(Ctl("LComment"), "Производится замена элементов A[" + std::to_string(i) +
                                        "] и A[" + std::to_string(k) + "]");
  board_.CountExchange();
  board_.A[k] = board_.A[i];
  board_.A[i] = min;
  view_.SetTimerEnabled(Ctl("Timer1"), true);
  view_.SetEnabled(Ctl("BZamena"), false);
  if (i < board_.N - 1) {
    // "Дальше.." is enabled by the animation when it ends, so that no pass can begin while the
    // tiles of this one are still travelling.
    view_.SetCaption(Ctl("BBegin"), "Дальше..");
  } else {
    board_.ShowBanner(true);
    view_.SetEnabled(Ctl("BBegin"), false);
  }
}

// The exchange animation: tile i rises, travels right above the row and comes down into slot k,
// while tile k mirrors it below the row.
void TForm1::Timer1Timer() {
  const Control timer = Ctl("Timer1");
  view_.SetEnabled(Ctl("BBegin"), false);
  if (k == i) {
    if (i != board_.N - 1) view_.SetEnabled(Ctl("BBegin"), true);
    view_.SetTimerEnabled(timer, false);
    return;
  }
  const Control& tileI = board_.tiles[i];
  const Control& tileK = board_.tiles[k];
  const int left = view_.GetLeft(tileI);
  const int top = view_.GetTop(tileI);
  if (top > 160 && left == board_.SlotLeft(i)) {
    board_.dx = 0;
    board_.dy = -2;
  } else if (top == 160 && left == board_.SlotLeft(i)) {
    board_.dx = 2;
    board_.dy = 0;
  } else if (top == 160 && left == board_.SlotLeft(k)) {
    board_.dx = 0;
    board_.dy = 2;
  }
  view_.SetLeft(tileI, left + board_.dx);
  view_.SetTop(tileI, top + board_.dy);
  view_.SetLeft(tileK, view_.GetLeft(tileK) - board_.dx);
  view_.SetTop(tileK, view_.GetTop(tileK) - board_.dy);

  if (view_.GetTop(tileI) == board_.SlotTop() && view_.GetLeft(tileI) == board_.SlotLeft(k)) {
    board_.PutTileInSlot(i);
    board_.PutTileInSlot(k);
    // Stop first: a picture that fails to load must not leave the animation running.
    view_.SetTimerEnabled(timer, false);
    if (i != board_.N - 1) view_.SetEnabled(Ctl("BBegin"), true);
    board_.RefreshTiles();
  }
}

void TForm1::BBeginMouseMove() {
  if (i <= 0) {
    view_.SetCaption(Ctl("LComment"), "Начать выполнение программы сортировки массива A");
  } else {
    view_.SetCaption(Ctl("LComment"), "Перейти к этапу посика мин. эл-та в диапазоне с A[" +
                                          std::to_string(i + 1) + "] - A[" +
                                          std::to_string(board_.N) + "]");
  }
}

void TForm1::BZamenaMouseMove() {
  view_.SetCaption(Ctl("LComment"), "Поменять местами элементы A[" + std::to_string(i) + "] и A[" +
                                        std::to_string(k) + "]");
}
