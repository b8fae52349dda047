/*
 * Builds HTML from window layouts and searches the text for the elements, attributes and order a
 * page needs. A small layout made by hand covers nesting, escaping, disabled and hidden controls
 * and faulty parents; the program's real windows then go through the same builder. WindowHtmlOf
 * gives both the markup and the keyboard order, and the tests hold the two against each other and
 * against the host core's order.
 */
#include "web/web_window_html.h"

#include <gtest/gtest.h>

#include <regex>
#include <stdexcept>
#include <string>

#include "hostcore/keyboard_order.h"
#include "program/program.h"
#include "testing/headless_host.h"

namespace {

// Moves on by one character after each match, so overlapping matches count too. Tests compare the
// result with exactly 1 to catch a doubled element as well as a lost one.
int Count(const std::string& text, const std::string& piece) {
  int count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

// The rows are out of order on purpose: LInside comes before the panel that holds it, and EFirst
// has tab order 0 inside Panel1, which has no tab order itself. Changing a row here changes what
// several tests below expect.
WindowLayout SmallLayout() {
  WindowLayout layout{.id = WindowId::TForm1, .caption = "A <b>\"window\"</b>"};
  layout.clientWidth = 300;
  layout.clientHeight = 200;
  layout.controls = {
      {.name = "LInside", .parent = "Panel1", .caption = "<- & \"x\"", .left = 3, .top = 4},
      {.name = "Panel1",
       .kind = ControlKind::Panel,
       .left = 10,
       .top = 20,
       .width = 100,
       .height = 50},
      {.name = "BSecond", .kind = ControlKind::Button, .caption = "B", .tabOrder = 1},
      {.name = "EFirst",
       .kind = ControlKind::Edit,
       .parent = "Panel1",
       .caption = "15",
       .maxLength = 2,
       .tabOrder = 0},
      {.name = "BOut", .kind = ControlKind::Button, .caption = "C", .enabled = false},
      {.name = "LHidden", .caption = "banner", .visible = false},
      {.name = "Timer1", .kind = ControlKind::Timer, .intervalMs = 5},
      {.name = "N1", .kind = ControlKind::MenuItem, .caption = "&Меню"},
      {.name = "N2", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "Новый массив"},
      {.name = "N3", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "-"},
  };
  return layout;
}

TEST(WebWindowHtml, everyControlAndMenuItemIsAnElementNamedByItsLayoutNameAndTimersAreNot) {
  const std::string html = WindowHtmlOf(SmallLayout()).html;
  for (const char* name :
       {"LInside", "Panel1", "BSecond", "EFirst", "BOut", "LHidden", "N1", "N2", "N3"}) {
    // The closing quote is part of the piece sought, so N1 would not also match a longer name such
    // as N10.
    EXPECT_EQ(Count(html, std::string("data-name=\"") + name + "\""), 1) << name;
  }
  // The bare name is sought, so the timer may not appear anywhere in the text, not just not as an
  // element.
  EXPECT_EQ(Count(html, "Timer1"), 0);
}

TEST(WebWindowHtml, aControlStandsInsideItsPanelEvenWhenTheTableNamesThePanelLater) {
  const std::string html = WindowHtmlOf(SmallLayout()).html;
  const std::size_t panel = html.find("data-name=\"Panel1\"");
  const std::size_t inside = html.find("data-name=\"LInside\"");
  // EFirst lies in Panel1 as well, so the first closing tag after it marks the panel's end, and
  // LInside must come before that.
  const std::size_t panelEnd = html.find("</div>", html.find("data-name=\"EFirst\""));
  ASSERT_NE(panel, std::string::npos);
  EXPECT_LT(panel, inside);
  EXPECT_LT(inside, panelEnd);
  // A child keeps its own offsets, 3 and 4, counted from the panel's corner; adding the panel's 10
  // and 20 would give 13 and 24.
  EXPECT_NE(html.find("left:3px;top:4px;"), std::string::npos);
}

TEST(WebWindowHtml, captionsAreTextNeverMarkup) {
  const std::string html = WindowHtmlOf(SmallLayout()).html;
  // Both a control's caption and the window's own are checked, since each holds characters that
  // HTML would read as markup.
  EXPECT_NE(html.find("&lt;- &amp; &quot;x&quot;"), std::string::npos);
  EXPECT_NE(html.find("A &lt;b&gt;&quot;window&quot;&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
}

TEST(WebWindowHtml, theKeyboardOrderFollowsTheLayoutAndLeavesTheRestOutOfIt) {
  const WindowHtml built = WindowHtmlOf(SmallLayout());
  // A panel without an order of its own comes after the ordered controls, its controls in it.
  EXPECT_EQ(built.keyboardOrder, (std::vector<std::string>{"BSecond", "EFirst"}));
  // The tab index is the place in keyboardOrder counted from one, not the row's tabOrder: EFirst
  // has tabOrder 0 but gets 2. BOut is not in the order and gets -1. The pattern's [^>]* keeps
  // each match within one tag.
  EXPECT_TRUE(
      std::regex_search(built.html, std::regex("data-name=\"BSecond\"[^>]*tabindex=\"1\"")));
  EXPECT_TRUE(std::regex_search(built.html, std::regex("data-name=\"EFirst\"[^>]*tabindex=\"2\"")));
  EXPECT_TRUE(std::regex_search(built.html, std::regex("data-name=\"BOut\"[^>]*tabindex=\"-1\"")));
}

TEST(WebWindowHtml, disabledAndHiddenRowsStartSoAndAnEditKeepsItsLimit) {
  const std::string html = WindowHtmlOf(SmallLayout()).html;
  EXPECT_TRUE(std::regex_search(html, std::regex("data-name=\"LHidden\"[^>]* hidden>")));
  // LInside is visible, so this shows that the hidden attribute follows the row and is not written
  // for every label.
  EXPECT_FALSE(std::regex_search(html, std::regex("data-name=\"LInside\"[^>]* hidden>")));
  EXPECT_TRUE(std::regex_search(
      html, std::regex("data-name=\"BOut\"[^>]*aria-disabled=\"true\" disabled")));
  EXPECT_TRUE(
      std::regex_search(html, std::regex("data-name=\"EFirst\"[^>]*value=\"15\" maxlength=\"2\"")));
}

// A single ampersand marks the letter to underline, and that letter is taken whole though it is
// two bytes long in UTF-8. A doubled ampersand stands for one real ampersand, which is then
// escaped. A lone dash gives no text, and the blank at the end of a caption is kept.
TEST(WebWindowHtml, aMenuCaptionUnderlinesTheLetterAfterItsAmpersand) {
  EXPECT_EQ(MenuCaptionHtml("&Меню"), "<u>М</u>еню");
  EXPECT_EQ(MenuCaptionHtml("A && B"), "A &amp; B");
  EXPECT_EQ(MenuCaptionHtml("<- Назад "), "&lt;- Назад ");
  EXPECT_EQ(MenuCaptionHtml("-"), "");
}

// Two separate layouts are used so that one fault cannot hide the other. LLost names a button as
// its parent. PA and PB name each other, so both parents exist and are panels, yet neither chain
// ever reaches the window.
TEST(WebWindowHtml, aControlWhoseParentIsNoPanelIsALayoutFault) {
  WindowLayout layout = SmallLayout();
  layout.controls.push_back({.name = "LLost", .parent = "BSecond", .caption = "x"});
  EXPECT_THROW(WindowHtmlOf(layout), std::logic_error);
  WindowLayout looped = SmallLayout();
  looped.controls.push_back({.name = "PA", .kind = ControlKind::Panel, .parent = "PB"});
  looped.controls.push_back({.name = "PB", .kind = ControlKind::Panel, .parent = "PA"});
  EXPECT_THROW(WindowHtmlOf(looped), std::logic_error);
}

TEST(WebWindowHtml, fontsArePixelSizesOfTheStandInFaces) {
  EXPECT_EQ(CssFont(Font{.face = "Times New Roman", .pixelSize = 19, .bold = true}),
            "bold 19px \"Liberation Serif\", sans-serif");
  EXPECT_EQ(
      CssFont(Font{.face = "Monotype Corsiva", .pixelSize = 37, .bold = true, .italic = true}),
      "italic bold 37px \"Z003\", sans-serif");
}

// The page's Tab order is the host core's, as on every host: radio buttons included, a group box
// standing for the controls inside it.
TEST(WebWindowHtml, theKeyboardOrderOfEveryWindowIsTheCores) {
  // The host is declared first because the program is built on it, and so it is also destroyed
  // last. StartUp is not called here: the layouts can be read without it.
  HeadlessHost host;
  Program program(host);
  for (WindowId id : kCreationOrder) {
    const WindowLayout& layout = program.Get(id).Layout();
    std::vector<std::string> core;
    for (std::string_view name : KeyboardOrder(layout)) core.emplace_back(name);
    EXPECT_EQ(WindowHtmlOf(layout).keyboardOrder, core) << WindowName(id);
  }
}

TEST(WebWindowHtml, tabStopsAtTheComparisonWindowsCheckedRadioButtonAfterTheButtons) {
  HeadlessHost host;
  Program program(host);
  const WindowLayout& layout = program.Get(WindowId::TForm4).Layout();
  const WindowHtml built = WindowHtmlOf(layout);
  // Reads the tab index out of the element's tag. It returns -2 when none is written, which
  // differs from -1, a real value meaning out of the Tab order, so a missing radio button cannot
  // pass for an unchecked one.
  const auto tabIndexOf = [&](std::string_view name) {
    std::smatch found;
    const bool written = std::regex_search(
        built.html, found,
        std::regex("data-name=\"" + std::string(name) + "\"[^>]*tabindex=\"(-?[0-9]+)\""));
    return written ? std::stoi(found[1].str()) : -2;
  };
  // The checked one of "Исходный массив" is the group's stop, after the window's buttons; the
  // others are reached with the arrow keys.
  const int checked = tabIndexOf("RRandom");
  EXPECT_GT(checked, tabIndexOf("BPlot"));
  for (const char* other : {"RAscending", "RDescending", "RNearlySorted"})
    EXPECT_EQ(tabIndexOf(other), -1) << other;
  // The button's mark inside its element is no second stop of the Tab key.
  EXPECT_EQ(Count(built.html, "<input type=\"radio\" tabindex=\"-1\""), 4);
}

TEST(WebWindowHtml, everyWindowOfTheProgramBuilds) {
  HeadlessHost host;
  Program program(host);
  for (WindowId id : kCreationOrder) {
    const WindowLayout& layout = program.Get(id).Layout();
    const std::string html = WindowHtmlOf(layout).html;
    for (const LayoutRow& row : layout.controls) {
      // Timers have no element on the page; each other row must have exactly one.
      if (row.kind == ControlKind::Timer) continue;
      EXPECT_EQ(Count(html, "data-name=\"" + std::string(row.name) + "\""), 1)
          << WindowName(id) << " " << row.name;
    }
  }
}

}  // namespace
