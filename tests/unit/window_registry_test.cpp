// The window registry drives start-up, the main menu and the element count dialog: a fact
// changed in its row changes what the program does.

#include "board/window_registry.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/board_params.h"
#include "program/program.h"
#include "testing/headless_host.h"

namespace {

// Records the order in which start-up realizes the windows and runs their creation handlers.
class RecordingHost : public HeadlessHost {
 public:
  // Logged before the base call, so anything that call logs in turn stands after this entry.
  void Realize(Window& window) override {
    log.push_back("realize " + std::string(WindowName(window.Id())));
    HeadlessHost::Realize(window);
  }
  // Just creation events are logged, but each event is passed on, so the program runs as it would
  // on the plain headless host.
  void Deliver(WindowId window, EventKind kind, std::string_view source, int key = 0) override {
    if (kind == EventKind::Create) log.push_back("create " + std::string(WindowName(window)));
    HeadlessHost::Deliver(window, kind, source, key);
  }
  std::vector<std::string> log;
};

// The expected log pairs the two entries for each window: realize the first, create the first,
// realize the second and so on. Since the whole log is compared, a window that is missing,
// repeated or created after a later one has been realized fails the test.
TEST(WindowRegistry, startUpCreatesEveryWindowOfTheRegistryInItsOrderWithItsOwnClass) {
  RecordingHost host;
  Program program(host);
  StartUp(program, host);
  std::vector<std::string> expected;
  for (const WindowFacts& facts : kWindowRegistry) {
    expected.push_back("realize " + std::string(facts.className));
    expected.push_back("create " + std::string(facts.className));
    EXPECT_EQ(program.Get(facts.id).Id(), facts.id);
    EXPECT_EQ(program.Get(facts.id).Layout().id, facts.id);
    EXPECT_EQ(WindowByName(facts.className), facts.id);
  }
  EXPECT_EQ(host.log, expected);
  // Once start-up is done, the main form alone is on the screen.
  for (const WindowFacts& facts : kWindowRegistry)
    EXPECT_EQ(host.IsShown(facts.id), facts.id == WindowId::TMainForm) << facts.className;
}

TEST(WindowRegistry, everyMainMenuButtonOpensTheWindowItsRowNamesAndNothingElse) {
  for (const WindowFacts& facts : kWindowRegistry) {
    if (facts.mainMenuButton.empty()) continue;
    // A fresh program for each button, so that no window opened by an earlier click is still
    // shown. The main form is among the windows compared, so the click must also hide it.
    HeadlessHost host;
    Program program(host);
    StartUp(program, host);
    host.Click(WindowId::TMainForm, facts.mainMenuButton);
    for (const WindowFacts& other : kWindowRegistry)
      EXPECT_EQ(host.IsShown(other.id), other.id == facts.id)
          << facts.mainMenuButton << " and " << other.className;
  }
}

TEST(WindowRegistry, theCountDialogHandsTheCountToTheWindowsThatTakeOneAndNoOthers) {
  HeadlessHost host;
  Program program(host);
  StartUp(program, host);
  // The dialog is opened from the first window that takes a count, yet its result must reach each
  // of them.
  host.Click(WindowId::TMainForm, FactsOf(kCountTakers.front()).mainMenuButton);
  host.Menu(kCountTakers.front(), "N8");
  host.Type(WindowId::TFromN, "Edit1", "4");
  host.Click(WindowId::TFromN, "Button1");
  // A message here would mean the dialog refused the count, and the checks below would then have
  // nothing to look at.
  ASSERT_FALSE(host.TakeMessage());
  for (const WindowFacts& facts : kWindowRegistry) {
    // Find gives a null pointer when the window has no such control. A window that takes no count
    // may lack LFromN or have it.
    const ControlRecord* handedOver = host.Find(facts.id, "LFromN");
    if (facts.takesCount) {
      ASSERT_NE(handedOver, nullptr) << facts.className;
      EXPECT_EQ(handedOver->caption, "4") << facts.className;
      EXPECT_EQ(host.Find(facts.id, "LabelN")->caption, "N = 4") << facts.className;
    } else if (handedOver) {
      // This is the text "null" in the caption, which stays while no count has been handed over,
      // and not a null pointer.
      EXPECT_EQ(handedOver->caption, "null") << facts.className;
    }
  }
}

// A new array after a prepared row shows the handed-over count in LabelN as it was typed, and
// before any count was handed over, the count of the board's tiles.
TEST(WindowRegistry, aNewArrayAfterAPreparedRowShowsTheHandedOverCountAsTyped) {
  for (WindowId id : kDemoWindows) {
    HeadlessHost host;
    Program program(host);
    StartUp(program, host);
    host.Click(WindowId::TMainForm, FactsOf(id).mainMenuButton);
    const Control labelN(id, "LabelN");
    host.Menu(id, "NAscending");
    host.Menu(id, "N2");
    EXPECT_EQ(host.GetCaption(labelN), "N = " + std::to_string(FactsOf(id).tileCount))
        << WindowName(id);
    // The steps below go through N8, which the menu has just in windows that take a count.
    if (!FactsOf(id).takesCount) continue;
    host.Menu(id, "N8");
    // The leading zero tells the two sources of the label apart. After NAscending it is written
    // from a number and reads "N = 7"; after N2 it repeats the typed text and reads "N = 07". The
    // row itself has seven values.
    host.Type(WindowId::TFromN, "Edit1", "07");
    host.Click(WindowId::TFromN, "Button1");
    ASSERT_FALSE(host.TakeMessage()) << WindowName(id);
    host.Menu(id, "NAscending");
    EXPECT_EQ(host.GetCaption(labelN), "N = 7") << WindowName(id);
    host.Menu(id, "N2");
    EXPECT_EQ(host.GetCaption(labelN), "N = 07") << WindowName(id);
    EXPECT_EQ(program.Get(id).Values().size(), 7u) << WindowName(id);
  }
}

TEST(WindowRegistry, theCountDialogSaysTheRangeOfCountsItAccepts) {
  HeadlessHost host;
  Program program(host);
  StartUp(program, host);
  const std::string range =
      "от " + std::to_string(kMinElementCount) + " до " + std::to_string(kMaxElementCount);
  EXPECT_EQ(host.GetCaption(Control(WindowId::TFromN, "Label1")), range);
  host.Click(WindowId::TMainForm, FactsOf(kCountTakers.front()).mainMenuButton);
  host.Menu(kCountTakers.front(), "N8");
  // The nearest counts outside the range, with 16 as the upper one. A refusal leaves the dialog
  // open, so the second count is typed without opening it again.
  for (int count : {kMinElementCount - 1, kMaxElementCount + 1}) {
    host.Type(WindowId::TFromN, "Edit1", std::to_string(count));
    host.Click(WindowId::TFromN, "Button1");
    EXPECT_EQ(host.TakeMessage(), "Количество элементов должно быть " + range) << count;
    EXPECT_TRUE(host.IsShown(WindowId::TFromN)) << count;
  }
  // Closes the dialog left open by the refusals, so the next loop opens it anew through the menu.
  host.CloseBox(WindowId::TFromN);
  // Both ends of the range are accepted. Acceptance closes the dialog, so each turn has to open it
  // again.
  for (int count : {kMinElementCount, kMaxElementCount}) {
    host.Menu(kCountTakers.front(), "N8");
    host.Type(WindowId::TFromN, "Edit1", std::to_string(count));
    host.Click(WindowId::TFromN, "Button1");
    EXPECT_FALSE(host.TakeMessage()) << count;
    EXPECT_FALSE(host.IsShown(WindowId::TFromN)) << count;
  }
}

TEST(WindowRegistry, theMenuOfADemonstrationWindowOffersTheCountOnlyWhenItTakesOne) {
  for (WindowId id : kDemoWindows) {
    HeadlessHost host;
    Program program(host);
    EXPECT_EQ(program.Get(id).Layout().Find("N8") != nullptr, FactsOf(id).takesCount)
        << WindowName(id);
    // The tile count is held both in the registry row and in the board parameters, and the two
    // must agree.
    EXPECT_EQ(ParamsOf(id).tileCount, FactsOf(id).tileCount) << WindowName(id);
  }
}

// One dialog serves all the windows that take a count, so its upper limit may not exceed the tiles
// of the smallest of their boards. With a limit of 15, a board of 14 tiles that took a count would
// fail here. The two numbers are pinned so that changing either is a deliberate act.
TEST(WindowRegistry, theCountDialogAcceptsWhatTheSmallestCountTakingBoardHolds) {
  for (WindowId id : kCountTakers) EXPECT_GE(FactsOf(id).tileCount, kMaxElementCount);
  EXPECT_EQ(kMaxElementCount, 15);
  EXPECT_EQ(kBoardCapacity, 19);
}

}  // namespace

TEST(WindowRegistry, aWindowHasBoardParametersExactlyWhenItsRowMakesItABoardAndTheyAreItsOwn) {
  for (const WindowFacts& facts : kWindowRegistry) {
    if (!facts.demonstration) {
      // ParamsOf throws for a window that is no board, so the loop moves on before the plain call
      // below.
      EXPECT_THROW(ParamsOf(facts.id), std::logic_error) << facts.className;
      continue;
    }
    const BoardParams& params = ParamsOf(facts.id);
    EXPECT_EQ(params.window, facts.id) << facts.className;
    // The next two flags are opposites, and both must follow takesCount: a board either offers a
    // change of count or has a fixed one.
    EXPECT_EQ(params.hasChangeN, facts.takesCount) << facts.className;
    EXPECT_EQ(params.fixedCount, !facts.takesCount) << facts.className;
    EXPECT_FALSE(params.stepButtons.empty()) << facts.className;
  }
}

// Every drawn control lies whole inside its panel, and every panel inside the client area (the
// algorithm panel and the strip of equal values inside the area grown for them), so no border or
// text is cut off. Menu items and
// timers have no place.
TEST(WindowRegistry, everyControlOfEveryWindowLiesWholeInsideItsParent) {
  HeadlessHost host;
  Program program(host);
  for (const WindowFacts& facts : kWindowRegistry) {
    const WindowLayout& layout = program.Get(facts.id).Layout();
    for (const LayoutRow& row : layout.controls) {
      if (!KindFacts(row.kind).drawn || row.autoSize) continue;
      // A control's place is counted from its parent's corner, so the limits are the parent's
      // size, or the client area for a control without a parent.
      int width = layout.clientWidth;
      int height = layout.clientHeight;
      if (!row.parent.empty()) {
        const LayoutRow* parent = layout.Find(row.parent);
        // Stops the test at an unknown parent name, because the pointer is used next.
        ASSERT_NE(parent, nullptr) << facts.className << "." << row.name;
        width = parent->width;
        height = parent->height;
      }
      // The algorithm panel stands right of the layout's area, which widens for it while it shows.
      if (row.name == "PanelAlgorithm") {
        // The panel must begin exactly at the client area's right edge, so the usual limit could
        // not hold. With a client width of 800 and a panel 200 wide, the limit becomes 1000. Its
        // height is still held to the client area.
        EXPECT_EQ(row.left, layout.clientWidth) << facts.className;
        width = row.left + row.width;
      }
      // The strip of equal values stands below it, and the area grows down for it.
      if (row.name == "PanelTwins") {
        // The same in the other direction: the lower limit moves down with the strip, while its
        // width must still fit the client width.
        EXPECT_EQ(row.top, layout.clientHeight) << facts.className;
        height = row.top + row.height;
      }
      EXPECT_GE(row.left, 0) << facts.className << "." << row.name;
      EXPECT_GE(row.top, 0) << facts.className << "." << row.name;
      // Touching the edge is allowed: in a parent 300 wide, a control 50 wide fits at left 250 but
      // not at 251.
      EXPECT_LE(row.left + row.width, width) << facts.className << "." << row.name;
      EXPECT_LE(row.top + row.height, height) << facts.className << "." << row.name;
    }
  }
}
