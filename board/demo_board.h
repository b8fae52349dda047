#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "board/board_params.h"
#include "board/board_view.h"
#include "board/control.h"

// The name of the picture box of tile k: "Image1", "Image2", ...
std::string TileName(int k);

// What every demonstration window keeps in the same shape: the array, its count, the tile row,
// the counters and the animation step, with the operations the step machines drive it by.
class DemoBoard {
 public:
  DemoBoard(WindowId window, BoardView& view);

  std::array<std::int32_t, kBoardCapacity + 1> A{};  // A[1..N]; A[0] is unused
  std::int32_t N = 0;
  std::vector<Control> tiles;  // tiles[1..T]; tiles[0] is unused
  std::int32_t comparisonCount = 0;
  std::int32_t exchangeCount = 0;
  std::int32_t dx = 0;
  std::int32_t dy = 0;

  const BoardParams& params() const { return params_; }
  int SlotLeft(int k) const { return 50 * k + params_.slotOffset; }
  int SlotTop() const { return params_.slotTop; }
  Control Named(std::string_view name) const;

  // The creation steps shared by all demonstration windows.
  void Create();
  void PlaceWindow();
  void RefreshTiles();
  void PlaceLabelKrug(int a);
  void PlaceLabelKrugK(int a);
  void PlaceLLeft(int a);
  void PlaceLRight(int b);
  void ShowInImageMin(int value, int k);
  void CountComparison();
  void CountExchange();
  // Draws a fresh array and brings the window to the start of its method; `startStepMachine`
  // gives the window's own indices and flags their start values.
  void NewArray(const std::function<void()>& startStepMachine);

  // Stops every timer of the window and puts every tile back into its slot.
  void StopAnimations();
  void PutTileInSlot(int k);
  void ShowBanner(bool on);

 private:
  void PlaceMarker(std::string_view name, std::string_view caption, MarkerPlace place, int index);

  WindowId window_;
  BoardView& view_;
  const BoardParams& params_;
};
