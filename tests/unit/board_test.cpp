/*
 * Checks the demonstration board from its fixed data up to whole windows: picture paths, slot
 * positions and timers first, then a selection board driven directly, then the help command run
 * through the full program. The board tests call DemoBoard and read the effect back from the
 * headless host by control name, so the window has to be realized on that host before the board is
 * used. Board values and tiles are indexed from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "board/demo_board.h"
#include "board/element_picture.h"
#include "methods/tform1_selection.h"
#include "program/program.h"
#include "testing/headless_host.h"

namespace {

TEST(ElementPicture, namesTheFileOfEveryValueFromOneToFifty) {
  EXPECT_EQ(ElementPicturePath(1), "Images/1.jpg");
  EXPECT_EQ(ElementPicturePath(9), "Images/9.jpg");
  EXPECT_EQ(ElementPicturePath(37), "Images/37.jpg");
  EXPECT_EQ(ElementPicturePath(50), "Images/50.jpg");
}

TEST(ElementPicture, namesNoFileOutsideOneToFifty) {
  // The last value is the smallest 32-bit int, written as a subtraction because 2147483648 does
  // not fit an int. As a plain literal it would have a wider type, and the braced list could not
  // settle on one element type.
  for (int value : {0, 51, -1, 100, -2147483647 - 1}) EXPECT_EQ(ElementPicturePath(value), "");
}

struct SlotCase {
  WindowId window;
  int k;
  int left;
};

TEST(BoardParams, placesTheSlotsOfEachWindow) {
  HeadlessHost host;
  // Slots stand 50 pixels apart, so the last slot follows from the first: 32 + 14 * 50 = 732 for
  // TForm7, 24 + 14 * 50 = 724 for TForm1 and 24 + 18 * 50 = 924 for TForm3.
  const SlotCase cases[] = {
      {WindowId::TForm7, 1, 32},   {WindowId::TForm1, 1, 24},   {WindowId::TForm5, 1, 24},
      {WindowId::TForm6, 1, 24},   {WindowId::TForm2, 1, 24},   {WindowId::TForm3, 1, 24},
      {WindowId::TForm7, 15, 732}, {WindowId::TForm1, 15, 724}, {WindowId::TForm3, 19, 924},
  };
  for (const SlotCase& c : cases) {
    DemoBoard board(ParamsOf(c.window), host);
    EXPECT_EQ(board.SlotLeft(c.k), c.left) << WindowName(c.window) << " slot " << c.k;
    EXPECT_EQ(board.SlotTop(), 220);
  }
}

TEST(BoardParams, givesEveryDemonstrationItsTilesAndCount) {
  for (WindowId window :
       {WindowId::TForm7, WindowId::TForm1, WindowId::TForm5, WindowId::TForm6, WindowId::TForm2}) {
    EXPECT_EQ(ParamsOf(window).tileCount, 15) << WindowName(window);
    EXPECT_TRUE(ParamsOf(window).hasChangeN) << WindowName(window);
  }
  EXPECT_EQ(ParamsOf(WindowId::TForm3).tileCount, 19);
  EXPECT_TRUE(ParamsOf(WindowId::TForm3).fixedCount);
  EXPECT_FALSE(ParamsOf(WindowId::TForm3).hasChangeN);
  EXPECT_FALSE(ParamsOf(WindowId::TForm7).hasExchangeCounter);
  EXPECT_EQ(ParamsOf(WindowId::TForm5).countersAfterNewArray, "0");
  // A window without a demonstration board has no parameters, and asking for them must throw
  // rather than return defaults. An exception derived from std::logic_error passes as well.
  EXPECT_THROW(ParamsOf(WindowId::TForm4), std::logic_error);
}

TEST(BoardParams, everyDemonstrationLayoutHoldsItsTimersWithTheirIntervals) {
  HeadlessHost host;
  Program program(host);
  const struct {
    WindowId window;
    std::vector<std::pair<std::string, int>> timers;
  } cases[] = {
      {WindowId::TForm7, {{"Timer1", 2}, {"Timer2", 5}}},
      {WindowId::TForm1, {{"Timer1", 1}}},
      {WindowId::TForm5, {{"Timer1", 1}}},
      {WindowId::TForm6, {{"Timer1", 5}, {"Timer2", 5}, {"Timer3", 5}}},
      {WindowId::TForm2, {{"Timer1", 5}}},
      {WindowId::TForm3, {{"Timer1", 1}, {"Timer2", 1}}},
  };
  for (const auto& c : cases) {
    // Timers are gathered in layout order and compared as a whole list, so an extra timer, a
    // missing one or two swapped rows fail just as a wrong interval does.
    std::vector<std::pair<std::string, int>> found;
    for (const LayoutRow& row : program.Get(c.window).Layout().controls) {
      if (row.kind == ControlKind::Timer) found.emplace_back(row.name, row.intervalMs);
    }
    EXPECT_EQ(found, c.timers) << WindowName(c.window);
  }
}

// The straight selection window, realized on the headless host, with its board reachable.
class SelectionBoard : public ::testing::Test {
 protected:
  SelectionBoard() : window(host), board(TForm1::Board(), host) { host.Realize(window); }
  Control Ctl(const char* name) { return Control(WindowId::TForm1, name); }

  // Declared first because the window and the board are both constructed from it. Members are
  // destroyed in reverse order, so the host also outlives them.
  HeadlessHost host;
  TForm1 window;
  DemoBoard board;
};

TEST_F(SelectionBoard, placesTheMarkersByTheWindowsConstants) {
  // The expected left edge is 50 * k - 40, here 50 * 16 - 40 = 760. An index past the last tile
  // has to be accepted.
  board.PlaceLabelKrug(16);  // one slot past the fifteenth tile
  EXPECT_EQ(host.GetLeft(Ctl("LabelKrug")), 760);
  EXPECT_EQ(host.GetTop(Ctl("LabelKrug")), 250);
  EXPECT_EQ(host.GetCaption(Ctl("LabelKrug")), "^");
  board.PlaceLabelKrugK(1);
  EXPECT_EQ(host.GetLeft(Ctl("LabelKrugK")), 12);
  EXPECT_EQ(host.GetCaption(Ctl("LabelKrugK")), "^");
}

// The index is reduced modulo 256 before the position is worked out, so 0 and 256 both give -40,
// and -1 gives 50 * 255 - 40 = 12710. Widening the parameter's type would break the last two
// cases.
TEST_F(SelectionBoard, takesMarkerIndicesAsUnsignedEightBitValues) {
  board.PlaceLabelKrug(0);
  EXPECT_EQ(host.GetLeft(Ctl("LabelKrug")), -40);
  board.PlaceLabelKrug(256);  // wraps to 0
  EXPECT_EQ(host.GetLeft(Ctl("LabelKrug")), -40);
  board.PlaceLabelKrug(-1);  // wraps to 255
  EXPECT_EQ(host.GetLeft(Ctl("LabelKrug")), 50 * 255 - 40);
}

TEST_F(SelectionBoard, showsTheElementUnderConsiderationWithItsIndex) {
  board.ShowInImageMin(37, 12);
  EXPECT_EQ(host.GetCaption(Ctl("LabelMax")), "A[12]");
  EXPECT_EQ(host.Picture(Ctl("ImageMin")), "Images/37.jpg");
  // A value without a picture keeps the previous one.
  board.ShowInImageMin(51, 3);
  EXPECT_EQ(host.GetCaption(Ctl("LabelMax")), "A[3]");
  EXPECT_EQ(host.Picture(Ctl("ImageMin")), "Images/37.jpg");
}

TEST_F(SelectionBoard, countersShowTheirCountsFromOne) {
  board.CountComparison();
  EXPECT_EQ(host.GetCaption(Ctl("LSrav")), "1");
  board.CountComparison();
  board.CountExchange();
  EXPECT_EQ(board.comparisonCount(), 2);
  EXPECT_EQ(host.GetCaption(Ctl("LSrav")), "2");
  EXPECT_EQ(host.GetCaption(Ctl("LPeres")), "1");
}

TEST_F(SelectionBoard, refreshShowsTheFirstNTilesAndHidesTheRest) {
  BoardState five;
  five.N = 5;
  for (int k = 1; k <= 5; ++k) five.A[k] = 10 * k;
  // Zero is outside 1 to 50 and so has no picture path. Nothing was shown on this tile before,
  // which is why its picture reads as empty below.
  five.A[3] = 0;  // no picture: the tile keeps what it showed
  board.RestoreState(five);
  board.RefreshTiles();
  EXPECT_EQ(host.Picture(board.tiles[1]), "Images/10.jpg");
  EXPECT_EQ(host.Picture(board.tiles[3]), "");
  EXPECT_EQ(host.Picture(board.tiles[5]), "Images/50.jpg");
  EXPECT_TRUE(host.IsVisible(board.tiles[5]));
  for (int k = 6; k <= 15; ++k) EXPECT_FALSE(host.IsVisible(board.tiles[k])) << k;
  BoardState fifteen = five;
  fifteen.N = 15;
  board.RestoreState(fifteen);
  board.RefreshTiles();
  // Tile 3 is included although its value has no picture: whether a tile is visible depends on N,
  // not on its value.
  for (int k = 1; k <= 15; ++k) EXPECT_TRUE(host.IsVisible(board.tiles[k])) << k;
}

// Saves a state, disturbs the values, both counters, the move and the count, then restores it. A
// new part of the board's state should be disturbed here too, or the test would not notice that it
// is left out of the saved state.
TEST_F(SelectionBoard, stepBackRestoresTheWholeBoard) {
  board.NewArray([] {});
  board.CountComparison();
  board.SetMove(2, -2);
  const BoardState kept = board.SaveState();
  // A step changes every part of the board's value.
  board.A(1) = board.A(1) + 1;
  board.A(board.N()) = board.A(board.N()) + 1;
  board.CountComparison();
  board.CountExchange();
  board.SetMove(-5, 2);
  BoardState shorter = board.SaveState();
  shorter.N = 3;
  board.RestoreState(shorter);
  // Guards against an empty proof: if the changes had left the state equal to the kept one, the
  // restore below would pass without doing anything.
  ASSERT_NE(board.SaveState(), kept);
  board.RestoreState(kept);
  EXPECT_EQ(board.SaveState(), kept);
  // The parts are also read through the board's own accessors, so the test does not rest on
  // BoardState's equality alone.
  EXPECT_EQ(board.N(), kept.N);
  EXPECT_EQ(board.comparisonCount(), 1);
  EXPECT_EQ(board.exchangeCount(), 0);
  EXPECT_EQ(board.dx(), 2);
  EXPECT_EQ(board.dy(), -2);
  const std::vector<int> row(board.Row().begin(), board.Row().end());
  // A[0] is not part of the row, so the expected values are A[1] to A[N], which start one past
  // begin().
  EXPECT_EQ(row, std::vector<int>(kept.A.begin() + 1, kept.A.begin() + 1 + kept.N));
}

TEST_F(SelectionBoard, newArrayClampsACountTheBoardCannotHold) {
  // Guards the tile row: the element count dialog hands over only counts the board holds, but a
  // count past the tiles must never index beyond them.
  const struct {
    int count;
    int n;
  } cases[] = {{40, 15}, {1, 2}, {-3, 2}, {9, 9}};
  // The same board serves all cases in turn, so they also show that an earlier count does not
  // linger: after 40 is cut to 15, a count of 1 must still be raised to 2.
  for (const auto& c : cases) {
    board.TakeCount(c.count, std::to_string(c.count));
    board.NewArray([] {});
    EXPECT_EQ(board.N(), c.n) << c.count;
    for (int k = 1; k <= board.N(); ++k) {
      // The values must stay within 1 to 50, the range for which ElementPicturePath names a file.
      EXPECT_GE(board.A(k), 1);
      EXPECT_LE(board.A(k), 50);
    }
  }
}

TEST_F(SelectionBoard, newArrayDrawsTheCountHandedOverAndNotTheHiddenLabel) {
  board.Create();
  host.SetCaption(Ctl("LFromN"), "4");
  board.NewArray([] {});
  EXPECT_EQ(board.N(), 15);
  board.TakeCount(6, "6");
  // Set again after TakeCount, so that label and count disagree at the moment of the draw. If
  // NewArray read the label, N would come out as 4.
  host.SetCaption(Ctl("LFromN"), "4");
  board.NewArray([] {});
  EXPECT_EQ(board.N(), 6);
}

}  // namespace

// "Помощь" in every demonstration window: a page no program takes, or a page that is not there,
// is reported with its path; a page that opens gives no message.
TEST(HelpCommand, helpThatCannotBeOpenedIsReportedWithThePagesPath) {
  struct Case {
    std::optional<bool> present;  // none: the page opens
    std::string message;          // empty: none
  };
  const Case cases[] = {
      {std::nullopt, ""},
      {true,
       "Не удалось открыть страницу помощи: в системе нет программы для ее просмотра. Откройте "
       "ее вручную в браузере: /data/Help/helpsort.html"},
      {false, "Страница помощи не найдена: /data/Help/helpsort.html"},
  };
  for (const Case& c : cases) {
    for (WindowId window : kDemoWindows) {
      // A fresh host and program for each window keep messages and opened documents from one round
      // out of the next, which the exact comparisons below depend on.
      HeadlessHost host;
      Program program(host);
      StartUp(program, host);
      if (c.present) host.FailDocument("Help/helpsort.html", *c.present);
      host.Click(WindowId::TMainForm, FactsOf(window).mainMenuButton);
      host.Menu(window, "N4");
      // No message is read as empty text, so the case where the page opens goes through the same
      // comparison as the failing ones.
      EXPECT_EQ(host.TakeMessage().value_or(""), c.message) << WindowName(window);
      // The request is recorded even when opening fails, and there must be exactly one. It holds
      // the relative path, while the messages show the full one.
      EXPECT_EQ(host.OpenedDocuments(), std::vector<std::string>{"Help/helpsort.html"});
      // After the report the window must take input again, so a failed help page does not leave
      // the learner locked out.
      EXPECT_TRUE(host.TakesInput(window)) << WindowName(window);
    }
  }
}
