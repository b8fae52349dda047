/*
 * Drives a HostCore through its public calls, with a small window and a recording display around
 * it, and checks what reaches the window's handler and what is shown. Click passes a gate that can
 * refuse it, while Deliver runs the handler even when a waiting box holds the input. An exception
 * from the handler turns into an error box, which waits until BoxAnswered is called with its id.
 * CoreTest builds fresh objects and shows the window before each test, so its tests share no
 * state.
 */
#include "hostcore/host_core.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "hostcore/key_codes.h"
#include "hostcore/keyboard_order.h"

namespace {

// The static layout is built on the first call and lives on, so the returned reference stays
// valid. BStop has no tab position, and Image2 is listed before Image1 though it stands further
// right, so an order by place can be told from the order of the list.
const WindowLayout& CoreFixtureLayout() {
  using K = ControlKind;
  static const WindowLayout layout{
      .id = WindowId::TForm1,
      .caption = "Core",
      .controls =
          {
              {.name = "BGo", .kind = K::Button, .tabOrder = 0},
              {.name = "BFail", .kind = K::Button, .tabOrder = 1},
              {.name = "BStop", .kind = K::Button},
              {.name = "Group", .kind = K::GroupBox},
              {.name = "ROne", .kind = K::RadioButton, .parent = "Group", .tabOrder = 2},
              {.name = "RTwo", .kind = K::RadioButton, .parent = "Group", .tabOrder = 3},
              {.name = "Timer1", .kind = K::Timer, .intervalMs = 20},
              {.name = "Image2", .kind = K::Picture, .left = 100, .top = 40},
              {.name = "Image1", .kind = K::Picture, .left = 50, .top = 40},
              {.name = "LPlace", .left = 50, .top = 90},
          },
  };
  return layout;
}

// Counts what reaches it; BFail's click and a failing close handler raise, and a tick stops the
// timer once `ticksToRun` ticks have come.
class CoreFixture : public Window {
 public:
  explicit CoreFixture(BoardView& view) : Window(view) {}

  WindowId Id() const override { return WindowId::TForm1; }
  const WindowLayout& Layout() const override { return CoreFixtureLayout(); }
  bool Handle(EventKind kind, std::string_view source, int) override {
    if (kind == EventKind::Click) {
      // The click is recorded before the throw, so a failing click counts too and its number
      // appears in the message: the first gives "failed 1".
      clicks.emplace_back(source);
      if (source == "BFail") throw std::runtime_error("failed " + std::to_string(clicks.size()));
    }
    // Equality makes the timer stop once, at the chosen tick; the default of 1000 is more than the
    // tests here deliver.
    if (kind == EventKind::Tick && ++ticks == ticksToRun)
      view_.SetTimerEnabled(Ctl("Timer1"), false);
    if (kind == EventKind::Close && failToClose) throw std::runtime_error("cannot close");
    return true;
  }

  std::vector<std::string> clicks;
  int ticks = 0;
  int ticksToRun = 1000;
  bool failToClose = false;
};

// A display whose boxes wait for their OK and which can hold every window's input.
class WaitingDisplay : public HostDisplay {
 public:
  // Returning false leaves the box waiting for BoxAnswered. The texts are copied into strings so
  // that they can be read after the request is gone.
  bool ShowBox(const BoxRequest& box) override {
    shown.push_back({box.id, std::string(box.text), box.error, std::string(box.title), box.over});
    return false;
  }
  bool HoldsInput() const override { return holding; }

  struct Box {
    int id;
    std::string text;
    bool error;
    std::string title;
    std::optional<WindowId> over;
  };
  std::vector<Box> shown;
  bool holding = false;
};

// The order of the members matters: the window takes a reference to the core, so the core must be
// built before it and destroyed after it. The display is declared before both and outlives them.
struct CoreTest : ::testing::Test {
  CoreTest() {
    core.SetDisplay(&display);
    core.Realize(window);
    core.ShowWindow(WindowId::TForm1);
  }
  ~CoreTest() override { core.SetDisplay(nullptr); }

  WaitingDisplay display;
  HostCore core;
  CoreFixture window{core};
};

TEST_F(CoreTest, aClockEventIsFourTicksAtTheFastPaceAndOneTickOtherwise) {
  const Control timer(WindowId::TForm1, "Timer1");
  const struct {
    TimerPace pace;
    int ticks;
  } cases[] = {{TimerPace::Slow, 1}, {TimerPace::Normal, 1}, {TimerPace::Fast, 4}};
  for (const auto& c : cases) {
    window.ticks = 0;
    core.SetTimerPace(c.pace);
    core.SetTimerEnabled(timer, true);
    core.TimerEvent(WindowId::TForm1, "Timer1");
    EXPECT_EQ(window.ticks, c.ticks) << static_cast<int>(c.pace);
    // The runner's tick is one tick at every pace.
    EXPECT_EQ(core.Tick(WindowId::TForm1, "Timer1", 1), 1);
    EXPECT_EQ(window.ticks, c.ticks + 1);
    core.SetTimerEnabled(timer, false);
  }
}

TEST_F(CoreTest, aFastClockEventStopsAtTheTickThatStopsTheTimer) {
  core.SetTimerPace(TimerPace::Fast);
  // Of the four ticks of a fast event, the second makes the handler disable the timer, and the
  // remaining two are not delivered.
  window.ticksToRun = 2;
  core.SetTimerEnabled(Control(WindowId::TForm1, "Timer1"), true);
  core.TimerEvent(WindowId::TForm1, "Timer1");
  EXPECT_EQ(window.ticks, 2);
  EXPECT_FALSE(core.IsTimerEnabled(Control(WindowId::TForm1, "Timer1")));
}

TEST_F(CoreTest, whileAnErrorBoxWaitsFurtherErrorsAreDroppedAndNoInputGetsThrough) {
  core.Click(WindowId::TForm1, "BFail");
  ASSERT_EQ(display.shown.size(), 1u);
  EXPECT_TRUE(display.shown[0].error);
  EXPECT_EQ(display.shown[0].text, "failed 1");
  // The gate holds every window while the box waits for its OK.
  core.Click(WindowId::TForm1, "BGo");
  EXPECT_EQ(window.clicks.size(), 1u);
  // A handler's error from a tick is dropped rather than piling up a second box.
  core.Deliver(WindowId::TForm1, EventKind::Click, "BFail");
  EXPECT_EQ(display.shown.size(), 1u);
  // A plain message still shows.
  core.ShowMessage("note");
  ASSERT_EQ(display.shown.size(), 2u);
  EXPECT_FALSE(display.shown[1].error);

  core.BoxAnswered(display.shown[0].id);
  core.BoxAnswered(display.shown[1].id);
  core.Click(WindowId::TForm1, "BFail");
  ASSERT_EQ(display.shown.size(), 3u);
  // The BFail click sent by Deliver was the second one recorded, although its error was dropped,
  // and the refused BGo click was not counted, so this one is the third.
  EXPECT_EQ(display.shown[2].text, "failed 3");
}

// A box is titled with the program's name and belongs to the window whose handler showed it; one
// shown outside every handler belongs to none.
TEST_F(CoreTest, aBoxIsTitledWithTheProgramsNameAndBelongsToTheWindowWhoseHandlerShowedIt) {
  core.Click(WindowId::TForm1, "BFail");
  // The error box is still waiting here, yet the message is shown. No handler is running any more,
  // so this box has no owner.
  core.ShowMessage("outside");
  ASSERT_EQ(display.shown.size(), 2u);
  for (const WaitingDisplay::Box& box : display.shown)
    EXPECT_EQ(box.title, "Обучающая программа сортировок") << box.text;
  EXPECT_EQ(display.shown[0].over, WindowId::TForm1);
  EXPECT_EQ(display.shown[1].over, std::nullopt);
}

TEST_F(CoreTest, theGateRefusesInputWhileTheHostHoldsItOrTheControlIsDisabled) {
  display.holding = true;
  core.Click(WindowId::TForm1, "BGo");
  EXPECT_TRUE(window.clicks.empty());
  display.holding = false;
  // A refused click is dropped and not kept for later: after the hold ends the count is 1, not 2.
  core.Click(WindowId::TForm1, "BGo");
  EXPECT_EQ(window.clicks.size(), 1u);
  core.SetEnabled(Control(WindowId::TForm1, "BGo"), false);
  core.Click(WindowId::TForm1, "BGo");
  EXPECT_EQ(window.clicks.size(), 1u);
  // Clicking a timer is a mistake of the caller and raises, unlike the silent refusals above.
  EXPECT_THROW(core.Click(WindowId::TForm1, "Timer1"), std::logic_error);
}

TEST_F(CoreTest, aCloseHandlerThatFailsLeavesTheWindowOpenAndReportsTheError) {
  window.failToClose = true;
  core.CloseBox(WindowId::TForm1);
  EXPECT_TRUE(core.IsShown(WindowId::TForm1));
  ASSERT_EQ(display.shown.size(), 1u);
  EXPECT_EQ(display.shown[0].text, "cannot close");
  core.BoxAnswered(display.shown[0].id);
  window.failToClose = false;
  core.CloseBox(WindowId::TForm1);
  EXPECT_FALSE(core.IsShown(WindowId::TForm1));
}

TEST_F(CoreTest, aPictureOrLabelTakesClicksKeysAndTheFocusOnlyWhileClickable) {
  const WindowId w = WindowId::TForm1;
  // Not clickable: no click, no key, no focus, no place in the Tab order.
  core.Click(w, "Image1");
  core.Key(w, "Image1", keys::kEnter);
  EXPECT_TRUE(window.clicks.empty());
  EXPECT_NE(core.FocusOf(w), std::optional<std::string>("Image1"));
  EXPECT_EQ(core.TabOrder(w), (std::vector<std::string>{"BGo", "BFail", "ROne"}));
  for (const char* name : {"Image1", "Image2", "LPlace"}) core.SetClickable(Control(w, name), true);
  // Clickable: after the window's own controls, by rows from the top, each from the left.
  EXPECT_EQ(core.TabOrder(w),
            (std::vector<std::string>{"BGo", "BFail", "ROne", "Image1", "Image2", "LPlace"}));
  core.Click(w, "Image2");
  EXPECT_EQ(core.FocusOf(w), std::optional<std::string>("Image2"));
  core.Key(w, "Image1", keys::kEnter);
  core.Key(w, "LPlace", keys::kSpace);
  EXPECT_EQ(window.clicks, (std::vector<std::string>{"Image2", "Image1", "LPlace"}));
  // The arrow keys move among the clickable ones, around the ends, and click nothing.
  const struct {
    const char* from;
    int key;
    const char* to;
  } moves[] = {{"Image1", keys::kRight, "Image2"},
               {"Image2", keys::kDown, "LPlace"},
               {"LPlace", keys::kRight, "Image1"},
               {"Image1", keys::kLeft, "LPlace"},
               {"Image2", keys::kUp, "Image1"}};
  // Right and Down go to the next control in row order, Left and Up to the previous one: Up from
  // Image2 reaches Image1 beside it, and Right from LPlace, the last, wraps to Image1.
  for (const auto& move : moves) {
    core.Key(w, move.from, move.key);
    EXPECT_EQ(core.FocusOf(w), std::optional<std::string>(move.to)) << move.from;
  }
  EXPECT_EQ(window.clicks.size(), 3u);
  // No longer clickable (a handler's doing, as the windows' is): the focus goes back to the
  // window's own controls.
  for (const char* name : {"Image1", "Image2", "LPlace"})
    core.SetClickable(Control(w, name), false);
  // This delivered click leaves a marker at the end of the list: if the click on Image2 were still
  // accepted, Image2 would be last instead.
  core.Deliver(w, EventKind::Click, "BStop");
  core.Click(w, "Image2");
  EXPECT_EQ(window.clicks.back(), "BStop");
  EXPECT_EQ(core.FocusOf(w), std::optional<std::string>("BGo"));
  EXPECT_THROW(core.SetClickable(Control(w, "BGo"), true), std::logic_error);
}

TEST_F(CoreTest, tabStopsAtTheCheckedRadioButtonOfAGroupOnly) {
  // With no button of the group checked, its first one takes the group's single place in the
  // order. Once RTwo is checked it takes that place, and stepping on from it wraps to BGo.
  EXPECT_EQ(core.TabOrder(WindowId::TForm1), (std::vector<std::string>{"BGo", "BFail", "ROne"}));
  core.Click(WindowId::TForm1, "RTwo");
  EXPECT_TRUE(core.RecordOf(Control(WindowId::TForm1, "RTwo")).checked);
  EXPECT_FALSE(core.RecordOf(Control(WindowId::TForm1, "ROne")).checked);
  EXPECT_EQ(core.TabOrder(WindowId::TForm1), (std::vector<std::string>{"BGo", "BFail", "RTwo"}));
  EXPECT_EQ(core.NextInTabOrder(WindowId::TForm1, "RTwo"), "BGo");
  // The third argument reverses the step, so going back from the first control wraps to the last.
  EXPECT_EQ(core.NextInTabOrder(WindowId::TForm1, "BGo", true), "RTwo");
}

TEST(KeyCodes, everyHostNamesTheSameKeysWithTheSameCodes) {
  const struct {
    std::string_view name;
    int code;
  } cases[] = {{"Enter", 13},      {"Escape", 27},    {"Tab", 9},        {" ", 32},
               {"Delete", 46},     {"Backspace", 8},  {"ArrowLeft", 37}, {"ArrowUp", 38},
               {"ArrowRight", 39}, {"ArrowDown", 40}, {"Home", 36},      {"End", 35},
               {"7", '7'},         {"q", 'Q'},        {"Q", 'Q'},        {"F5", 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(KeyCodeOfName(c.name), c.code) << c.name;
    if (c.code == 0) continue;
    EXPECT_TRUE(IsKnownKeyCode(c.code)) << c.name;
    // The reverse lookup is checked just for named keys and the space: q and Q share one code, so
    // the code cannot give back both names.
    if (c.name.size() > 1 || c.name == " ") {
      EXPECT_EQ(KeyName(c.code), c.name);
    }
  }
  EXPECT_EQ(KeyCodeOfCharacter("ж"), 0);
  EXPECT_EQ(KeyCodeOfCharacter("-"), keys::kMinus);
  EXPECT_FALSE(IsKnownKeyCode(0));
}

}  // namespace
