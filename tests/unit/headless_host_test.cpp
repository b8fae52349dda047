/*
 * Tests the headless host, the parser of scenario lines and the scenario runner on small fixture
 * windows. A FixtureWindow writes the events it handles into a journal and, for certain button
 * names, calls back into the host to start a timer, open a dialog, load a picture or throw.
 * HeadlessHostTest sends input through the host and compares the journal and the control states.
 * The ScenarioLine tests check the step from text to command alone, and FixtureProgram puts the
 * same windows under RunScenario, whose report is compared. A window must be realized and then
 * shown before input reaches it.
 */
#include "testing/headless_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/toolkit_error.h"
#include "testing/scenario_line.h"
#include "testing/scenario_runner.h"

namespace {

// The controls differ in what stops input: BOff is disabled, BHidden is hidden, and BOnPanel is
// visible itself but sits on the hidden Panel1. Several button names are also commands that
// FixtureWindow::Click looks for, so a rename has to be made in both places.
WindowLayout MakeFixtureLayout() {
  using K = ControlKind;
  // Members not named here keep their defaults; the tests count on BGo being enabled and visible
  // that way.
  return WindowLayout{
      .caption = "Fixture",
      .left = 100,
      .top = 50,
      .controls =
          {
              {.name = "BGo", .kind = K::Button, .caption = "Go", .left = 10, .top = 20},
              {.name = "BOff", .kind = K::Button, .enabled = false},
              {.name = "BHidden", .kind = K::Button, .visible = false},
              {.name = "Panel1", .kind = K::Panel, .visible = false},
              {.name = "BOnPanel", .kind = K::Button, .parent = "Panel1"},
              {.name = "BThrow", .kind = K::Button},
              {.name = "BPicture", .kind = K::Button},
              {.name = "BTypo", .kind = K::Button},
              {.name = "BDraw", .kind = K::Button},
              {.name = "BStart", .kind = K::Button},
              {.name = "BDialog", .kind = K::Button},
              {.name = "BQuit", .kind = K::Button},
              {.name = "LMark", .caption = "^", .left = 5, .top = 6, .color = kRed},
              {.name = "Image1", .kind = K::Picture},
              {.name = "Timer1", .kind = K::Timer, .intervalMs = 1},
              {.name = "Edit1", .kind = K::Edit, .caption = "xy", .maxLength = 3},
              {.name = "N1", .kind = K::MenuItem, .caption = "&Menu"},
              {.name = "N2", .kind = K::MenuItem, .parent = "N1", .caption = "New"},
          },
  };
}

// These words become part of the journal lines that the tests compare literally. The switch has no
// default label, so a compiler can warn when a new event kind is not listed.
std::string_view EventName(EventKind kind) {
  switch (kind) {
    case EventKind::Create:
      return "Create";
    case EventKind::Click:
      return "Click";
    case EventKind::MouseMove:
      return "MouseMove";
    case EventKind::Tick:
      return "Tick";
    case EventKind::Close:
      return "Close";
    case EventKind::Change:
      return "Change";
    case EventKind::KeyDown:
      return "KeyDown";
    case EventKind::KeyUp:
      return "KeyUp";
  }
  return "?";
}

// A window that writes every event it gets into a journal shared by all fixture windows, so
// tests can see what was delivered and in which order.
class FixtureWindow : public Window {
 public:
  // Keeps a reference to the journal, which therefore has to outlive the window.
  FixtureWindow(BoardView& view, WindowId id, std::vector<std::string>& journal)
      : Window(view), id_(id), journal_(journal) {}

  WindowId Id() const override { return id_; }
  // Built on the first call and shared by all fixture windows, so the returned reference stays
  // valid after the call.
  const WindowLayout& Layout() const override {
    static const WindowLayout layout = MakeFixtureLayout();
    return layout;
  }
  std::vector<int> Values() const override { return values_; }

  // A journal line is the window, the event, the source and, for keys, the code: "TForm1 KeyDown
  // Edit1 49". A Change ends with the field's text in quotes, read before this window reacts to
  // it.
  bool Handle(EventKind kind, std::string_view source, int key) override {
    std::string line = std::string(WindowName(id_)) + " " + std::string(EventName(kind));
    if (!source.empty()) line += " " + std::string(source);
    if (kind == EventKind::KeyDown || kind == EventKind::KeyUp) line += " " + std::to_string(key);
    if (kind == EventKind::Change) line += " \"" + view_.GetCaption(Ctl(source)) + "\"";
    // Written before the reaction below, so events that the reaction sets off come later in the
    // journal than their cause.
    journal_.push_back(line);

    if (kind == EventKind::Tick) {
      // With ticksBeforeStop at 3 the third tick switches the timer off. With 0 the first tick
      // already counts 1, so the comparison does not match and the timer keeps running.
      if (++ticks_ == ticksBeforeStop) view_.SetTimerEnabled(Ctl("Timer1"), false);
    } else if (kind == EventKind::Change) {
      if (clearWhenTextIs12 && view_.GetCaption(Ctl("Edit1")) == "12") {
        view_.SetCaption(Ctl("Edit1"), "");
      }
    } else if (kind == EventKind::Close) {
      // Asks for the same close again while the first is still being handled, which the host has
      // to tolerate.
      if (closesItselfAgain) view_.CloseWindow(id_);
    } else if (kind == EventKind::Click) {
      Click(source);
    }
    return true;
  }

  int ticksBeforeStop = 3;  // 0: the timer never stops itself
  bool clearWhenTextIs12 = false;
  bool closesItselfAgain = false;

 private:
  // A name not listed, such as BGo, has no effect beyond its journal line. An exception from here
  // passes through Handle to the host.
  void Click(std::string_view source) {
    if (source == "BThrow") throw ToolkitError("boom");
    if (source == "BPicture") view_.LoadPicture(Ctl("Image1"), "Images/37.jpg");
    // No control of the layout has this name, so the lookup must fail.
    if (source == "BTypo") view_.SetCaption(Ctl("LNoSuch"), "x");
    // A braced list is evaluated from left to right, so the first value drawn becomes the first
    // element: scripted values 4 and 9 are stored as 4, 9.
    if (source == "BDraw") values_ = {view_.RandomInt(id_, 1, 50), view_.RandomInt(id_, 1, 50)};
    if (source == "BDialog") view_.ShowModal(WindowId::TFromN);
    if (source == "BQuit") view_.CloseWindow(WindowId::TMainForm);
    if (source == "BStart") {
      // Restarts the count, so a timer started again runs for its full number of ticks.
      ticks_ = 0;
      view_.SetTimerEnabled(Ctl("Timer1"), true);
    }
  }

  WindowId id_;
  std::vector<std::string>& journal_;
  std::vector<int> values_;
  int ticks_ = 0;
};

class HeadlessHostTest : public ::testing::Test {
 protected:
  // Realizes the window but neither shows it nor delivers Create, so the journal is still empty
  // afterwards. The window lives behind a unique_ptr, and the returned reference survives further
  // calls that make the vector grow.
  FixtureWindow& Add(WindowId id) {
    windows_.push_back(std::make_unique<FixtureWindow>(host, id, journal));
    host.Realize(*windows_.back());
    return *windows_.back();
  }
  FixtureWindow& AddShown(WindowId id) {
    FixtureWindow& window = Add(id);
    host.ShowWindow(id);
    return window;
  }
  // Compares whole lines, at any position. Tests that care about order compare the journal itself.
  bool Got(std::string_view line) const {
    return std::find(journal.begin(), journal.end(), line) != journal.end();
  }
  // Throws on an unknown name, so a typing error in a test is reported with that name instead of
  // dereferencing null.
  const ControlRecord& State(WindowId window, std::string_view name) const {
    const ControlRecord* state = host.Find(window, name);
    if (state == nullptr) throw std::logic_error("no state for " + std::string(name));
    return *state;
  }

  // Declared before the windows, which keep a reference to it.
  HeadlessHost host;
  std::vector<std::string> journal;

 private:
  std::vector<std::unique_ptr<FixtureWindow>> windows_;
};

// Closing kMain ends the program, while kDialog is the window that BDialog opens as modal. In the
// journal these three appear as TMainForm, TForm1 and TFromN.
constexpr WindowId kMain = WindowId::TMainForm;
constexpr WindowId kDemo = WindowId::TForm1;
constexpr WindowId kDialog = WindowId::TFromN;

TEST_F(HeadlessHostTest, realizeRecordsEachControlAsItsLayoutDrawsIt) {
  Add(kDemo);
  EXPECT_EQ(State(kDemo, "BGo").caption, "Go");
  EXPECT_EQ(State(kDemo, "BGo").left, 10);
  EXPECT_EQ(State(kDemo, "BGo").top, 20);
  EXPECT_FALSE(State(kDemo, "BOff").enabled);
  EXPECT_FALSE(State(kDemo, "BHidden").visible);
  EXPECT_EQ(State(kDemo, "LMark").color, kRed);
  EXPECT_EQ(State(kDemo, "Edit1").caption, "xy");
  EXPECT_FALSE(State(kDemo, "Image1").picture.has_value());
  // The layout gives Timer1 an interval, but that alone does not start it.
  EXPECT_FALSE(host.IsTimerEnabled(Control(kDemo, "Timer1")));
  EXPECT_FALSE(host.IsShown(kDemo));
  // Control::Self addresses the window instead of a control on it, so these are the layout's own
  // caption and position.
  EXPECT_EQ(host.GetCaption(Control::Self(kDemo)), "Fixture");
  EXPECT_EQ(host.GetLeft(Control::Self(kDemo)), 100);
  EXPECT_EQ(host.GetTop(Control::Self(kDemo)), 50);
}

struct ClickCase {
  const char* control;
  bool windowShown;
  bool delivered;
};

TEST_F(HeadlessHostTest, clickReachesOnlyAnEnabledVisibleControlOfAShownWindow) {
  const ClickCase cases[] = {
      {"BGo", true, true},      {"BGo", false, false},     {"BOff", true, false},
      {"BHidden", true, false}, {"BOnPanel", true, false},  // its panel is hidden
  };
  Add(kDemo);
  for (const ClickCase& c : cases) {
    // Set again for each case, since the second one hides the window and the third needs it shown.
    c.windowShown ? host.ShowWindow(kDemo) : host.HideWindow(kDemo);
    // Without this, a line left by an earlier case could satisfy Got; BGo is tried twice with
    // opposite results.
    journal.clear();
    host.Click(kDemo, c.control);
    host.Hover(kDemo, c.control);
    EXPECT_EQ(Got("TForm1 Click " + std::string(c.control)), c.delivered) << c.control;
    EXPECT_EQ(Got("TForm1 MouseMove " + std::string(c.control)), c.delivered) << c.control;
  }
}

TEST_F(HeadlessHostTest, enablingAControlFromTheLogicLetsItsClicksThrough) {
  AddShown(kDemo);
  host.SetEnabled(Control(kDemo, "BOff"), true);
  // BOnPanel itself is not touched: showing its parent is enough to let its clicks through.
  host.SetVisible(Control(kDemo, "Panel1"), true);
  host.Click(kDemo, "BOff");
  host.Click(kDemo, "BOnPanel");
  EXPECT_TRUE(Got("TForm1 Click BOff"));
  EXPECT_TRUE(Got("TForm1 Click BOnPanel"));
}

TEST_F(HeadlessHostTest, whileAModalDialogIsShownOnlyItTakesInputButTicksReachEveryWindow) {
  AddShown(kDemo);
  Add(kDialog);
  // The timer has to be started before the dialog opens, because afterwards this click would be
  // blocked too.
  host.Click(kDemo, "BStart");
  host.Click(kDemo, "BDialog");
  ASSERT_EQ(host.ModalDialog(), kDialog);
  journal.clear();

  // Four ways of input to the window behind the dialog, none of which may leave a journal line.
  // The close box is among them, so the window must still be shown at the end.
  host.Click(kDemo, "BGo");
  host.Key(kDemo, "BGo", 13);
  host.Menu(kDemo, "N2");
  host.CloseBox(kDemo);
  host.Click(kDialog, "BGo");
  host.Tick(kDemo, "Timer1");

  EXPECT_EQ(journal, (std::vector<std::string>{"TFromN Click BGo", "TForm1 Tick Timer1"}));
  EXPECT_TRUE(host.IsShown(kDemo));
}

TEST_F(HeadlessHostTest, closingTheModalDialogGivesInputBackToTheOtherWindows) {
  AddShown(kDemo);
  Add(kDialog);
  host.Click(kDemo, "BDialog");
  // One call has three effects checked here: the dialog gets its Close event, it is hidden, and
  // the modal state ends.
  host.CloseBox(kDialog);
  EXPECT_FALSE(host.ModalDialog().has_value());
  EXPECT_FALSE(host.IsShown(kDialog));
  EXPECT_TRUE(Got("TFromN Close"));
  host.Click(kDemo, "BGo");
  EXPECT_TRUE(Got("TForm1 Click BGo"));
}

TEST_F(HeadlessHostTest, anErrorLeavingAHandlerIsRecordedAsAMessageAndTheNextEventArrives) {
  AddShown(kDemo);
  host.Click(kDemo, "BThrow");
  host.Click(kDemo, "BGo");
  // The text of the exception becomes the message, and the host stays usable for the click that
  // follows.
  EXPECT_EQ(host.Messages(), std::deque<std::string>{"boom"});
  EXPECT_TRUE(Got("TForm1 Click BGo"));
}

// Guards against a misspelt control name in the logic passing unnoticed.
TEST_F(HeadlessHostTest, anUnknownControlInTheLogicShowsAMessageNamingWindowAndControl) {
  AddShown(kDemo);
  // Inside a handler the failed lookup is turned into a message. The direct call at the end of
  // this test has no handler around it, so there the exception reaches the caller.
  host.Click(kDemo, "BTypo");
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_NE(host.Messages().front().find("TForm1"), std::string::npos);
  EXPECT_NE(host.Messages().front().find("LNoSuch"), std::string::npos);
  EXPECT_THROW(host.GetCaption(Control(kDemo, "LNoSuch")), std::logic_error);
}

TEST_F(HeadlessHostTest, typingDeletesTheOldTextThenTypesKeyByKeyUpToTheFieldLimit) {
  AddShown(kDemo);
  host.Type(kDemo, "Edit1", "1234");
  // Key 46 is Delete, and 49 to 52 are the digits 1 to 4. The field starts with "xy", so deleting
  // gives a Change to empty text. The fourth digit exceeds the limit of 3: its key events still
  // arrive, but no Change does.
  const std::vector<std::string> expected = {
      "TForm1 KeyDown Edit1 46", "TForm1 Change Edit1 \"\"",    "TForm1 KeyUp Edit1 46",
      "TForm1 KeyDown Edit1 49", "TForm1 Change Edit1 \"1\"",   "TForm1 KeyUp Edit1 49",
      "TForm1 KeyDown Edit1 50", "TForm1 Change Edit1 \"12\"",  "TForm1 KeyUp Edit1 50",
      "TForm1 KeyDown Edit1 51", "TForm1 Change Edit1 \"123\"", "TForm1 KeyUp Edit1 51",
      "TForm1 KeyDown Edit1 52", "TForm1 KeyUp Edit1 52",
  };
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(host.GetCaption(Control(kDemo, "Edit1")), "123");
}

TEST_F(HeadlessHostTest, typingIntoAnEmptyFieldGivesNoChangeForTheDelete) {
  AddShown(kDemo);
  // Empties the initial "xy", so the second call finds nothing to delete and produces the key pair
  // alone.
  host.Type(kDemo, "Edit1", "");
  journal.clear();
  host.Type(kDemo, "Edit1", "");
  EXPECT_EQ(journal,
            (std::vector<std::string>{"TForm1 KeyDown Edit1 46", "TForm1 KeyUp Edit1 46"}));
}

TEST_F(HeadlessHostTest, typingContinuesFromTheTextAHandlerLeftInTheField) {
  FixtureWindow& window = AddShown(kDemo);
  window.clearWhenTextIs12 = true;
  // After "1" and "2" the handler clears the field, so "3" is added to empty text. The host must
  // read the field again for each key instead of keeping its own copy.
  host.Type(kDemo, "Edit1", "123");
  EXPECT_EQ(host.GetCaption(Control(kDemo, "Edit1")), "3");
}

// A byte-counting limit would keep only one Cyrillic letter.
TEST_F(HeadlessHostTest, theFieldLimitCountsCharactersNotBytes) {
  AddShown(kDemo);
  host.Type(kDemo, "Edit1", "жжжж");
  EXPECT_EQ(host.GetCaption(Control(kDemo, "Edit1")), "жжж");
  // Pasted text is cut at the same limit: four letters go in and three remain.
  host.Paste(kDemo, "Edit1", "абвг");
  EXPECT_EQ(host.GetCaption(Control(kDemo, "Edit1")), "абв");
}

TEST_F(HeadlessHostTest, eachTypedCharacterGivesTheKeyCodeOfItsKey) {
  struct Typed {
    const char* character;
    int code;
  };
  // Letters give the code of their capital, so "a" is 65 just as "A" would be. The last two
  // characters have no code here and report 0, yet their key events are still delivered.
  const Typed cases[] = {{"0", 48},  {"9", 57}, {"a", 65}, {"Z", 90},
                         {"-", 189}, {" ", 32}, {"ж", 0},  {".", 0}};
  AddShown(kDemo);
  for (const Typed& c : cases) {
    journal.clear();
    host.Type(kDemo, "Edit1", c.character);
    EXPECT_TRUE(Got("TForm1 KeyDown Edit1 " + std::to_string(c.code))) << c.character;
    EXPECT_TRUE(Got("TForm1 KeyUp Edit1 " + std::to_string(c.code))) << c.character;
  }
}

TEST_F(HeadlessHostTest, pastingReplacesTheTextWithOneChangeAndNoKeys) {
  AddShown(kDemo);
  host.Paste(kDemo, "Edit1", "7");
  // One Change carries the final text. The old "xy" disappears without a Change of its own, unlike
  // in Type.
  EXPECT_EQ(journal, std::vector<std::string>{"TForm1 Change Edit1 \"7\""});
}

TEST_F(HeadlessHostTest, enterOrSpaceOnAButtonClicksItButNotOnAnEditField) {
  AddShown(kDemo);
  host.Key(kDemo, "BGo", 13);
  host.Key(kDemo, "BGo", 32);
  host.Key(kDemo, "BGo", 65);
  host.Key(kDemo, "Edit1", 13);
  host.Key(kDemo, "BOff", 13);
  // For Enter (13) and Space (32) the click falls between key down and key up. Key 65 does not
  // click, and Edit1 gets its keys without a click. The disabled BOff receives nothing, not even
  // the key events.
  const std::vector<std::string> expected = {
      "TForm1 KeyDown BGo 13", "TForm1 Click BGo",    "TForm1 KeyUp BGo 13",
      "TForm1 KeyDown BGo 32", "TForm1 Click BGo",    "TForm1 KeyUp BGo 32",
      "TForm1 KeyDown BGo 65", "TForm1 KeyUp BGo 65", "TForm1 KeyDown Edit1 13",
      "TForm1 KeyUp Edit1 13",
  };
  EXPECT_EQ(journal, expected);
}

TEST_F(HeadlessHostTest, aMenuCommandIsAClickOfItsItemAndNeedsAMenuItem) {
  AddShown(kDemo);
  host.Menu(kDemo, "N2");
  EXPECT_TRUE(Got("TForm1 Click N2"));
  // Using the wrong call for a control is a mistake of the caller and throws, whereas input to a
  // disabled or hidden control is dropped silently.
  EXPECT_THROW(host.Menu(kDemo, "BGo"), std::logic_error);
  EXPECT_THROW(host.Click(kDemo, "N2"), std::logic_error);
}

TEST_F(HeadlessHostTest, aFailingPictureRaisesTheLoaderErrorUntilFailuresAreTurnedOff) {
  AddShown(kDemo);
  // The failure is tied to this one path; the load of another picture further down succeeds while
  // it is still set.
  host.FailPicture("Images/37.jpg");
  host.Click(kDemo, "BPicture");
  // TakeMessage also removes the message, and the later check that no messages remain depends on
  // that.
  EXPECT_EQ(host.TakeMessage(), "Cannot open picture \"Images/37.jpg\": No such file or directory");
  EXPECT_FALSE(State(kDemo, "Image1").picture.has_value());

  host.LoadPicture(Control(kDemo, "Image1"), "Images/12.jpg");
  EXPECT_EQ(State(kDemo, "Image1").picture, "Images/12.jpg");

  host.EndPictureFailures();
  host.Click(kDemo, "BPicture");
  EXPECT_TRUE(host.Messages().empty());
  EXPECT_EQ(State(kDemo, "Image1").picture, "Images/37.jpg");
}

TEST_F(HeadlessHostTest, tickDeliversOnlyWhileTheTimerRuns) {
  AddShown(kDemo);
  // Tick returns how many ticks were delivered. A stopped timer gives 0 of 5; once started it
  // gives 3 of 10, because the third one switches it off.
  EXPECT_EQ(host.Tick(kDemo, "Timer1", 5), 0);
  host.Click(kDemo, "BStart");
  EXPECT_EQ(host.Tick(kDemo, "Timer1", 10), 3);
  EXPECT_FALSE(host.IsTimerEnabled(Control(kDemo, "Timer1")));
}

TEST_F(HeadlessHostTest, settleTicksEveryRunningTimerInTurnUntilAllStop) {
  AddShown(kMain).ticksBeforeStop = 2;
  Add(kDemo).ticksBeforeStop = 3;  // hidden windows tick as well
  // The timer of kDemo is enabled first, yet the main window ticks first, so the order does not
  // follow the enabling. After two rounds the main timer stops and the other finishes alone.
  host.SetTimerEnabled(Control(kDemo, "Timer1"), true);
  host.SetTimerEnabled(Control(kMain, "Timer1"), true);
  EXPECT_EQ(host.Settle(), std::nullopt);
  const std::vector<std::string> expected = {
      "TMainForm Tick Timer1", "TForm1 Tick Timer1", "TMainForm Tick Timer1",
      "TForm1 Tick Timer1",    "TForm1 Tick Timer1",
  };
  EXPECT_EQ(journal, expected);
}

TEST_F(HeadlessHostTest, settleReportsATimerThatNeverStops) {
  Add(kDemo).ticksBeforeStop = 0;
  host.SetTimerEnabled(Control(kDemo, "Timer1"), true);
  // The argument limits the ticks, and the result names the timer still running. When all timers
  // stop, as in the test above, the result is empty.
  EXPECT_EQ(host.Settle(50), Control(kDemo, "Timer1"));
  EXPECT_EQ(journal.size(), 50u);
}

TEST_F(HeadlessHostTest, scriptedRandomValuesComeFirstThenReproducibleDrawsInRange) {
  // Scripted values are returned as given: 99 comes back although the call asks for 1 to 50.
  host.ScriptValues(kDemo, std::vector<int>{7, 99});  // before the window exists
  EXPECT_EQ(host.RandomInt(kDemo, 1, 50), 7);
  EXPECT_EQ(host.RandomInt(kDemo, 1, 50), 99);

  // A new host without a script must give the same sequence, so the two scripted values may not
  // use up any random draws.
  HeadlessHost other;
  std::vector<int> draws;
  std::vector<int> otherDraws;
  for (int i = 0; i < 200; ++i) {
    draws.push_back(host.RandomInt(kDemo, 1, 50));
    otherDraws.push_back(other.RandomInt(kDemo, 1, 50));
  }
  EXPECT_EQ(draws, otherDraws);
  EXPECT_TRUE(std::all_of(draws.begin(), draws.end(), [](int v) { return v >= 1 && v <= 50; }));
  // 200 even draws from 50 values hit about 49 different ones, so a limit of 30 leaves wide room
  // for chance but catches a constant or a short cycle.
  EXPECT_GT(std::set<int>(draws.begin(), draws.end()).size(), 30u) << "draws are not random";
}

TEST_F(HeadlessHostTest, closingTheMainWindowEndsTheProgramAndNothingIsDeliveredAfter) {
  AddShown(kMain);
  AddShown(kDemo);
  // Leaves a timer running when the program ends. That Settle later returns at once and the
  // journal stays empty is therefore due to the end, not to a lack of timers.
  host.Click(kDemo, "BStart");
  host.Click(kDemo, "BQuit");
  EXPECT_TRUE(host.Ended());
  EXPECT_TRUE(Got("TMainForm Close"));
  journal.clear();

  host.Click(kDemo, "BGo");
  host.Tick(kDemo, "Timer1");
  // Deliver hands an event over directly instead of imitating a user's input, and it too must do
  // nothing after the end.
  host.Deliver(kDemo, EventKind::Click, "BGo");
  EXPECT_EQ(host.Settle(), std::nullopt);
  EXPECT_TRUE(journal.empty());
}

TEST_F(HeadlessHostTest, aWindowClosingItselfFromItsCloseHandlerIsClosedOnce) {
  AddShown(kDemo).closesItselfAgain = true;
  host.CloseBox(kDemo);
  // The second close request, made from inside the handler, must not produce a second Close event
  // or recurse.
  EXPECT_EQ(journal, std::vector<std::string>{"TForm1 Close"});
  EXPECT_FALSE(host.IsShown(kDemo));
  EXPECT_FALSE(host.Ended());
}

// The scenario line syntax.

TEST(ScenarioLine, splitsWordsAndQuotedTextsAndDropsComments) {
  struct Split {
    const char* line;
    std::vector<Token> tokens;
  };
  const Split cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"click TForm1 BBegin  # go", {{"click"}, {"TForm1"}, {"BBegin"}}},
      {"type TFromN Edit1 \"a \\\"b\\\" c\"",
       {{"type"}, {"TFromN"}, {"Edit1"}, {"a \"b\" c", true}}},
      {"expect message \"# not a comment\"", {{"expect"}, {"message"}, {"# not a comment", true}}},
      {"paste TFromN Edit1 \"back\\\\slash\"",
       {{"paste"}, {"TFromN"}, {"Edit1"}, {"back\\slash", true}}},
      {"type TFromN Edit1 \"\"\t", {{"type"}, {"TFromN"}, {"Edit1"}, {"", true}}},
  };
  for (const Split& c : cases) EXPECT_EQ(SplitScenarioLine(c.line), c.tokens) << c.line;
}

TEST(ScenarioLine, readsEachCommandIntoItsParts) {
  // A line without a command parses to an empty optional, and value() then throws, so a case that
  // unexpectedly yields nothing fails the test.
  const auto parse = [](const char* line) { return ParseScenarioLine(line).value(); };

  ScenarioCommand values = parse("values TForm1 5 -3 50");
  EXPECT_EQ(values.action, Action::Values);
  EXPECT_EQ(values.window, WindowId::TForm1);
  EXPECT_EQ(values.values, (std::vector<int>{5, -3, 50}));

  ScenarioCommand tick = parse("tick TForm6 Timer2");
  EXPECT_EQ(tick.action, Action::Tick);
  EXPECT_EQ(tick.name, "Timer2");
  // Without a number, tick means one tick.
  EXPECT_EQ(tick.number, 1);
  EXPECT_EQ(parse("tick TForm6 Timer2 40").number, 40);

  ScenarioCommand typed = parse("type TFromN Edit1 \"12\"");
  EXPECT_EQ(typed.action, Action::Type);
  EXPECT_EQ(typed.window, WindowId::TFromN);
  EXPECT_EQ(typed.text, "12");

  EXPECT_EQ(parse("key TFromN Edit1 13").number, 13);
  EXPECT_EQ(parse("failpicture 37").number, 37);
  EXPECT_EQ(parse("failpicture off").action, Action::FailPictureOff);

  ScenarioCommand caption = parse("expect TForm1 LComment caption \"A[1] \\\"x\\\"\"");
  EXPECT_EQ(caption.check, Check::Caption);
  EXPECT_EQ(caption.name, "LComment");
  EXPECT_EQ(caption.text, "A[1] \"x\"");
  // The expectation keeps the words after "expect" as written, escapes included, for use in
  // failure reports; the text above it has its escapes resolved.
  EXPECT_EQ(caption.expectation, "TForm1 LComment caption \"A[1] \\\"x\\\"\"");

  EXPECT_EQ(parse("expect TForm1 LabelKrug color grey").color, kGrey);
  EXPECT_EQ(parse("expect TForm1 TForm1 left 100").check, Check::Left);
  EXPECT_EQ(parse("expect TForm1 Image3 picture none").check, Check::NoPicture);
  EXPECT_EQ(parse("expect TForm1 Image3 picture \"Images/37.jpg\"").text, "Images/37.jpg");
  EXPECT_EQ(parse("expect TForm1 Timer1 stopped").check, Check::TimerStopped);
  // The same word gives different checks: directly after the window it concerns the window, after
  // a control name it concerns that control.
  EXPECT_EQ(parse("expect TForm1 hidden").check, Check::WindowHidden);
  EXPECT_EQ(parse("expect TForm1 BBegin hidden").check, Check::Hidden);
  // No numbers after A means that an empty list is expected, not that the check is skipped.
  EXPECT_EQ(parse("expect TForm4 A").values, std::vector<int>{});
  EXPECT_EQ(parse("expect TForm1 A 3 1 2").values, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(parse("expect message").check, Check::AnyMessage);
  EXPECT_EQ(parse("expect message \"x\"").check, Check::Message);
  EXPECT_EQ(parse("expect running").check, Check::Running);
  EXPECT_EQ(parse("expect opened \"Help/helpsort.html\"").text, "Help/helpsort.html");
  EXPECT_FALSE(ParseScenarioLine("  # nothing here").has_value());
}

TEST(ScenarioLine, rejectsAMalformedLineSayingWhatItExpectedAndFound) {
  struct Malformed {
    const char* line;
    const char* message;
  };
  // Each text is searched for within the error message, so a case may give just the part that
  // matters to it. The cases cover wrong words, missing words, surplus words and faulty quoting.
  const Malformed cases[] = {
      {"frobnicate", "found frobnicate"},
      {"click TForm9 BBegin",
       "expected a window class name (TMainForm, TForm1 ... TForm7, TFromN, TOwnValues), found "
       "TForm9"},
      {"click TForm1", "expected a control name, found end of line"},
      {"start now", "expected end of line, found now"},
      {"type TFromN Edit1 \"12", "expected a closing quote, found end of line"},
      {"type TFromN Edit1 12", "expected a quoted text, found 12"},
      {"type TFromN Edit1 x\"12\"", "expected a blank before an opening quote, found x\"12\""},
      {"type TFromN Edit1 \"12\"x", "expected a blank after a closing quote, found x"},
      {"paste TFromN Edit1 \"a\\q\"", "found \\q"},
      {"key TFromN Edit1", "expected a key code, found end of line"},
      {"tick TForm1 Timer1 many", "expected a number of ticks, found many"},
      {"values TForm1", "expected at least one value, found end of line"},
      {"values TForm1 1 x", "expected a whole number, found x"},
      {"failpicture", "expected a picture value or off, found end of line"},
      {"expect TForm1 LabelKrug color blue", "expected grey, red or black, found blue"},
      {"expect TForm1 BBegin colour red", "found colour"},
      {"expect TForm1 LComment caption text", "expected a quoted caption, found text"},
      {"expect TForm1 BBegin left x", "expected a number of pixels, found x"},
      {"expect message text", "expected a quoted message text, found text"},
      {"expect TForm1 A 1 2 x", "expected a whole number, found x"},
      {"expect TForm1",
       "expected shown, hidden, A, taborder, focus or a control name, found end of line"},
      {"expect TForm1 focus", "expected a control name or none, found end of line"},
  };
  for (const Malformed& c : cases) {
    try {
      ParseScenarioLine(c.line);
      // Reached when the parser accepts the line. ADD_FAILURE records that and lets the remaining
      // cases run.
      ADD_FAILURE() << "accepted: " << c.line;
    } catch (const ScenarioError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.line << " gave: " << e.what();
    }
  }
}

// The runner on a program of fixture windows.

class FixtureProgram : public ScenarioProgram {
 public:
  // Creates the windows without realizing them. Until Start runs they do not exist for the host,
  // which is why a click before the start line is reported as an error.
  explicit FixtureProgram(HeadlessHost& host) : host_(host) {
    for (WindowId id : {kMain, kDemo, kDialog}) {
      windows_.push_back(std::make_unique<FixtureWindow>(host, id, journal_));
    }
  }
  // Each window is realized before its Create event, and the main window is shown after all three
  // have been created. The other two stay hidden.
  void Start() override {
    for (auto& window : windows_) {
      host_.Realize(*window);
      host_.Deliver(window->Id(), EventKind::Create, "");
    }
    host_.ShowWindow(kMain);
  }

 private:
  HeadlessHost& host_;
  // Declared before the windows, which hold a reference to it and so must be destroyed first.
  std::vector<std::string> journal_;
  std::vector<std::unique_ptr<FixtureWindow>> windows_;
};

// The runner gets this function instead of a finished program, so it can build a new one for its
// host whenever it needs to.
std::unique_ptr<ScenarioProgram> MakeFixtureProgram(HeadlessHost& host) {
  return std::make_unique<FixtureProgram>(host);
}

struct RunOutcome {
  bool passed;
  std::string report;
};

// Runs the text as if it were the file t.scn; that name and the line number open each failure
// report.
RunOutcome RunFixtureScenario(const std::string& scenario) {
  std::istringstream lines(scenario);
  std::ostringstream report;
  const bool passed = RunScenario(lines, "t.scn", MakeFixtureProgram, report);
  return {passed, report.str()};
}

TEST(ScenarioRunner, aScenarioWhoseLinesAllHoldPasses) {
  // The values are scripted before start and used by BDraw afterwards. Messages wait in order, and
  // each "expect message" takes the oldest, so "boom" comes before the picture error and
  // "nomessage" holds once both are taken. The typed "12345" is cut to "123" by the field's limit.
  const RunOutcome outcome = RunFixtureScenario(R"(# a whole session
values TMainForm 4 9
start
expect TMainForm shown
expect TForm1 hidden
click TMainForm BDraw
expect TMainForm A 4 9
click TMainForm BThrow
click TMainForm BStart
expect TMainForm Timer1 running
settle
expect TMainForm Timer1 stopped
expect TMainForm LMark color red
failpicture 37
click TMainForm BPicture
expect message "boom"
expect message "Cannot open picture \"Images/37.jpg\": No such file or directory"
expect nomessage
failpicture off
click TMainForm BPicture
expect TMainForm Image1 picture "Images/37.jpg"
type TMainForm Edit1 "12345"
expect TMainForm Edit1 caption "123"
expect TMainForm TMainForm left 100
click TMainForm BQuit
expect ended
)");
  EXPECT_TRUE(outcome.passed) << outcome.report;
  EXPECT_EQ(outcome.report, "");
}

TEST(ScenarioRunner, theFirstLineThatDoesNotHoldIsReportedAndEndsTheScenario) {
  struct Failing {
    const char* scenario;
    const char* report;
  };
  // In the first case the last line would fail as well, but it must not be reported. Some reports
  // are given only as far as their fixed beginning, for instance where drawn values follow.
  const Failing cases[] = {
      {"start\nexpect TMainForm BGo caption \"Stop\"\nexpect TMainForm hidden\n",
       "t.scn:2: expected TMainForm BGo caption \"Stop\", found caption \"Go\"\n"},
      {"start\nclick TMainForm BDraw\nexpect TMainForm A 1 2 3\n",
       "t.scn:3: expected TMainForm A 1 2 3, found A"},
      {"start\nexpect message\n", "t.scn:2: expected message, found no message box\n"},
      {"start\nclick TMainForm BThrow\nexpect nomessage\n",
       "t.scn:3: expected nomessage, found message \"boom\"\n"},
      {"start\nclick TMainForm BNoSuch\n",
       "t.scn:2: expected a control of TMainForm, found no control named BNoSuch\n"},
      {"start\ntick TMainForm BGo\n", "t.scn:2: expected a timer of TMainForm, found BGo"},
      {"click TForm1 BGo\n", "t.scn:1: expected a created window (after start)"},
      {"start\nexpect ended\n", "t.scn:2: expected ended, found running\n"},
      {"start\nexpect TMainForm Image1 picture none\nclick TMainForm BPicture\n"
       "expect TMainForm Image1 picture none\n",
       "t.scn:4: expected TMainForm Image1 picture none, found picture \"Images/37.jpg\"\n"},
  };
  for (const Failing& c : cases) {
    const RunOutcome outcome = RunFixtureScenario(c.scenario);
    EXPECT_FALSE(outcome.passed) << c.scenario;
    EXPECT_TRUE(outcome.report.starts_with(c.report)) << c.scenario << " gave: " << outcome.report;
    // Exactly one line break means exactly one reported failure.
    EXPECT_EQ(std::count(outcome.report.begin(), outcome.report.end(), '\n'), 1)
        << "the scenario went on after its failing line: " << outcome.report;
  }
}

TEST(ScenarioRunner, aSecondStartRestartsTheProgramFromNothing) {
  // The first run ends with an untaken message and a closed main window. Neither may show after
  // the second start.
  const RunOutcome outcome = RunFixtureScenario(R"(start
click TMainForm BThrow
click TMainForm BQuit
expect ended
start
expect running
expect TMainForm shown
expect nomessage
)");
  EXPECT_TRUE(outcome.passed) << outcome.report;
}

TEST(ScenarioRunner, settleFailsTheScenarioOnATimerThatNeverStops) {
  // A program whose start-up leaves a timer running that never stops itself.
  class StuckProgram : public ScenarioProgram {
   public:
    explicit StuckProgram(HeadlessHost& host) : host_(host), window_(host, kMain, journal_) {
      // With 0 the window never switches its timer off, so settle can end only at its limit.
      window_.ticksBeforeStop = 0;
    }
    void Start() override {
      host_.Realize(window_);
      host_.ShowWindow(kMain);
      host_.SetTimerEnabled(Control(kMain, "Timer1"), true);
    }

   private:
    HeadlessHost& host_;
    std::vector<std::string> journal_;
    FixtureWindow window_;
  };
  std::istringstream lines("start\nsettle\n");
  std::ostringstream report;
  EXPECT_FALSE(RunScenario(
      lines, "t.scn", [](HeadlessHost& host) { return std::make_unique<StuckProgram>(host); },
      report));
  // The report names the limit of 100000 ticks and the timer that was still running, so its
  // wording has to follow a change of that limit.
  EXPECT_EQ(report.str(),
            "t.scn:2: expected every timer to stop within 100000 ticks, found TMainForm Timer1 "
            "still running\n");
}

TEST(ScenarioRunner, filesRunIndependentlyAndTheSummaryCountsThem) {
  const std::string dir = ::testing::TempDir();
  const std::string good = dir + "good.scn";
  const std::string bad = dir + "bad.scn";
  // The temporary stream is destroyed at the end of the statement, which closes the file, so it is
  // fully written before it is run.
  std::ofstream(good) << "start\nclick TMainForm BThrow\nexpect message \"boom\"\n";
  // A fresh host per file: the message of the first file is not seen here.
  std::ofstream(bad) << "start\nexpect message\n";

  std::ostringstream report;
  const std::vector<std::string> both = {good, bad, good};
  // The result works like an exit status: 0 when all files pass and 1 when one fails. The good
  // file after the bad one still runs, which gives two passes.
  EXPECT_EQ(RunScenarioFiles(both, MakeFixtureProgram, report), 1);
  EXPECT_TRUE(report.str().ends_with("\n2 passed, 1 failed\n")) << report.str();

  std::ostringstream passing;
  const std::vector<std::string> one = {good};
  EXPECT_EQ(RunScenarioFiles(one, MakeFixtureProgram, passing), 0);
  // Passing files add nothing to the report, so the summary is its only line.
  EXPECT_EQ(passing.str(), "1 passed, 0 failed\n");

  std::ostringstream missing;
  const std::vector<std::string> absent = {good, dir + "no-such.scn"};
  // A file that cannot be opened counts as failed in the summary but gives 2 instead of 1. The
  // good file is still run and counted.
  EXPECT_EQ(RunScenarioFiles(absent, MakeFixtureProgram, missing), 2);
  EXPECT_TRUE(missing.str().ends_with("1 passed, 1 failed\n")) << missing.str();

  std::ostringstream none;
  // An empty list also gives 2, so a run that found no scenarios is not taken for a success.
  EXPECT_EQ(RunScenarioFiles({}, MakeFixtureProgram, none), 2);
}

}  // namespace
