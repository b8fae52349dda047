#include "methods/tform3_shell.h"

namespace {

constexpr int kBelowRow = 320;    // where the element being inserted rests and travels
constexpr int kSunkEnough = 270;  // in the last stage a shift waits until the element is below

}  // namespace

bool TForm3::InColumn(const Control& tile, int column) const {
  return view_.GetLeft(tile) == board_.SlotLeft(column);
}

bool TForm3::AtHome(int k) const {
  return view_.GetTop(board_.tiles[k]) == board_.SlotTop() && InColumn(board_.tiles[k], k);
}

// The shift: tile shiftFrom rises, travels h columns right and comes down (in the last stage it
// slides along the row), while the element's tile sinks below the row to make room.
void TForm3::Timer1Timer() {
  view_.SetEnabled(Ctl("BB4"), false);
  const bool lastStage = stage == stageCount;
  const Control& element = board_.tiles[insertIndex];
  const Control& moving = board_.tiles[shiftFrom];
  if (AtHome(insertIndex)) {
    elemDx = 0;
    elemDy = lastStage ? 3 : 1;
  }
  if (AtHome(shiftFrom)) {
    board_.SetMove(lastStage ? 2 : 0, lastStage ? 0 : -2);
  }
  const int movingTop = view_.GetTop(moving);
  if (movingTop == kTravelTop && InColumn(moving, shiftFrom)) {
    board_.SetMove(lastStage ? 2 : 5, 0);
  }
  if (movingTop == kTravelTop && InColumn(moving, shiftFrom + stageStep)) {
    board_.SetMove(0, 2);
  }
  const int elementTop = view_.GetTop(element);
  if (elementTop >= kBelowRow) elemDy = 0;
  const bool slides = !lastStage || elementTop > kSunkEnough;
  board_.MoveTile(moving, slides ? board_.dx() : 0, board_.dy());
  board_.MoveTile(element, 0, elemDy);

  if (view_.GetTop(moving) >= board_.SlotTop() && InColumn(moving, shiftFrom + stageStep)) {
    view_.SetTimerEnabled(Ctl("Timer1"), false);
    view_.SetEnabled(Ctl("BB4"), true);
  }
}

// The insertion: the element's tile, resting below the row, travels left to column l + h and
// rises into it; then every tile goes back to its slot and shows the value now there.
void TForm3::Timer2Timer() {
  view_.SetEnabled(Ctl("BB3"), false);
  const Control& carried = board_.tiles[insertFrom];
  const int target = compareIndex + stageStep;
  const int top = view_.GetTop(carried);
  if (top >= kBelowRow && InColumn(carried, insertFrom)) {
    elemDx = stage == stageCount ? -2 : -5;
    elemDy = 0;
  }
  if (top >= kBelowRow && InColumn(carried, target)) {
    elemDx = 0;
    elemDy = -2;
  }
  board_.MoveTile(carried, elemDx, elemDy);

  if (view_.GetTop(carried) == board_.SlotTop() && InColumn(carried, target)) {
    for (int k = 1; k <= kElementCount; ++k) board_.PutTileInSlot(k);
    board_.EndAnimation("Timer2", [this] { view_.SetEnabled(Ctl("BB3"), true); });
  }
}
