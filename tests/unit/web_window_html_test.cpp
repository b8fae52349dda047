/*
 * Checks the HTML text that WindowHtmlOf builds from a window's layout, along with the keyboard
 * order it returns and the helpers for fonts, menu captions and screen reader attributes. The
 * tests search the markup with plain finds and regular expressions, so they depend on the order of
 * attributes inside a tag. Most start from a fresh SmallLayout, to which they may add rows of
 * their own; others build the real windows through a Program on a HeadlessHost. An optional second
 * argument translates the shown texts, and Marked takes that place to make each translated text
 * visible in brackets.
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

// Callers that look for a name include its closing quote in the piece; without it, a search for
// "Image1" would count "Image10" too.
int Count(const std::string& text, const std::string& piece) {
  int count = 0;
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
    ++count;
  return count;
}

// The smallest layout with the awkward cases in it: LInside comes before the panel that holds it,
// captions contain markup characters, BOut is disabled and has no tab order, LHidden is invisible,
// and N3 is a menu separator. Several tests rely on these exact rows, so changing one can break
// checks far from here.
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
    EXPECT_EQ(Count(html, std::string("data-name=\"") + name + "\""), 1) << name;
  }
  // The bare name is searched for, so a timer may not turn up in any attribute either.
  EXPECT_EQ(Count(html, "Timer1"), 0);
}

TEST(WebWindowHtml, aControlStandsInsideItsPanelEvenWhenTheTableNamesThePanelLater) {
  const std::string html = WindowHtmlOf(SmallLayout()).html;
  const std::size_t panel = html.find("data-name=\"Panel1\"");
  const std::size_t inside = html.find("data-name=\"LInside\"");
  // EFirst is the panel's other control, so the first closing div after it is taken as the end of
  // the panel. LInside must start between the panel's start and that point.
  const std::size_t panelEnd = html.find("</div>", html.find("data-name=\"EFirst\""));
  ASSERT_NE(panel, std::string::npos);
  EXPECT_LT(panel, inside);
  EXPECT_LT(inside, panelEnd);
  // Positions stay relative to the parent: LInside is written at 3,4 as in its row, not at 13,24,
  // which would add the panel's own 10,20.
  EXPECT_NE(html.find("left:3px;top:4px;"), std::string::npos);
}

TEST(WebWindowHtml, captionsAreTextNeverMarkup) {
  const std::string html = WindowHtmlOf(SmallLayout()).html;
  // Quotes are escaped as well as angle brackets, because captions are also written into attribute
  // values, where a bare quote would end the value.
  EXPECT_NE(html.find("&lt;- &amp; &quot;x&quot;"), std::string::npos);
  EXPECT_NE(html.find("A &lt;b&gt;&quot;window&quot;&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
}

TEST(WebWindowHtml, theKeyboardOrderFollowsTheLayoutAndLeavesTheRestOutOfIt) {
  const WindowHtml built = WindowHtmlOf(SmallLayout());
  // A panel without an order of its own comes after the ordered controls, its controls in it.
  EXPECT_EQ(built.keyboardOrder, (std::vector<std::string>{"BSecond", "EFirst"}));
  // The tabindex is the place in keyboardOrder plus one: BSecond at index 0 gets 1, EFirst at
  // index 1 gets 2. Zero would not do, since browsers visit positive values first and zero after
  // them; -1 takes BOut out of the Tab order.
  EXPECT_TRUE(
      std::regex_search(built.html, std::regex("data-name=\"BSecond\"[^>]*tabindex=\"1\"")));
  EXPECT_TRUE(std::regex_search(built.html, std::regex("data-name=\"EFirst\"[^>]*tabindex=\"2\"")));
  EXPECT_TRUE(std::regex_search(built.html, std::regex("data-name=\"BOut\"[^>]*tabindex=\"-1\"")));
}

TEST(WebWindowHtml, disabledAndHiddenRowsStartSoAndAnEditKeepsItsLimit) {
  const std::string html = WindowHtmlOf(SmallLayout()).html;
  // In these patterns [^>]* keeps the match inside one tag. Without it, LInside could match the
  // "hidden" of the later LHidden and the next check would fail.
  EXPECT_TRUE(std::regex_search(html, std::regex("data-name=\"LHidden\"[^>]* hidden>")));
  EXPECT_FALSE(std::regex_search(html, std::regex("data-name=\"LInside\"[^>]* hidden>")));
  EXPECT_TRUE(std::regex_search(
      html, std::regex("data-name=\"BOut\"[^>]*aria-disabled=\"true\" disabled")));
  EXPECT_TRUE(
      std::regex_search(html, std::regex("data-name=\"EFirst\"[^>]*value=\"15\" maxlength=\"2\"")));
}

TEST(WebWindowHtml, aMenuCaptionUnderlinesTheLetterAfterItsAmpersand) {
  // The underlined letter is Cyrillic and takes two bytes in UTF-8, so the whole character has to
  // go inside the u element, not just the byte after the ampersand. A doubled ampersand stands for
  // a literal one, and a lone "-" is a separator with no text.
  EXPECT_EQ(MenuCaptionHtml("&Меню"), "<u>М</u>еню");
  EXPECT_EQ(MenuCaptionHtml("A && B"), "A &amp; B");
  EXPECT_EQ(MenuCaptionHtml("<- Назад "), "&lt;- Назад ");
  EXPECT_EQ(MenuCaptionHtml("-"), "");
}

TEST(WebWindowHtml, aControlWhoseParentIsNoPanelIsALayoutFault) {
  WindowLayout layout = SmallLayout();
  layout.controls.push_back({.name = "LLost", .parent = "BSecond", .caption = "x"});
  EXPECT_THROW(WindowHtmlOf(layout), std::logic_error);
  // PA and PB name each other as parent, so neither can be reached from the window. This has to be
  // reported, not followed endlessly or left out of the page without notice.
  WindowLayout looped = SmallLayout();
  looped.controls.push_back({.name = "PA", .kind = ControlKind::Panel, .parent = "PB"});
  looped.controls.push_back({.name = "PB", .kind = ControlKind::Panel, .parent = "PA"});
  EXPECT_THROW(WindowHtmlOf(looped), std::logic_error);
}

// The CSS font shorthand has a fixed shape: style and weight come before the size, and the family
// list comes last.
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
  // The host is declared before the Program that is built on it, so it is also destroyed after it.
  HeadlessHost host;
  Program program(host);
  for (WindowId id : kCreationOrder) {
    const WindowLayout& layout = program.Get(id).Layout();
    // KeyboardOrder yields string views; they are copied into strings so that the two lists can be
    // compared directly.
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
  const auto tabIndexOf = [&](std::string_view name) {
    std::smatch found;
    const bool written = std::regex_search(
        built.html, found,
        std::regex("data-name=\"" + std::string(name) + "\"[^>]*tabindex=\"(-?[0-9]+)\""));
    // -2 means that no tabindex was found. It differs from -1, so a control without the attribute
    // cannot pass for one deliberately left out of the Tab order.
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

// Building also proves that no real layout has a parent fault, since that would throw. The count
// of exactly one catches rows left out and rows written twice.
TEST(WebWindowHtml, everyWindowOfTheProgramBuilds) {
  HeadlessHost host;
  Program program(host);
  for (WindowId id : kCreationOrder) {
    const WindowLayout& layout = program.Get(id).Layout();
    const std::string html = WindowHtmlOf(layout).html;
    for (const LayoutRow& row : layout.controls) {
      if (row.kind == ControlKind::Timer) continue;
      EXPECT_EQ(Count(html, "data-name=\"" + std::string(row.name) + "\""), 1)
          << WindowName(id) << " " << row.name;
    }
  }
}

// A stand-in for the translation: every text the page shows goes through it, marked.
std::string Marked(std::string_view text) {
  return "[" + std::string(text) + "]";
}

TEST(WebWindowHtml, everyTextIsShownTranslatedButAnEditFieldsTextStaysTheLearners) {
  // SmallLayout has no group box or radio button, so one of each is added to cover their captions,
  // the legend included.
  WindowLayout layout = SmallLayout();
  layout.controls.push_back(
      {.name = "GGroup", .kind = ControlKind::GroupBox, .caption = "Группа", .left = 1});
  layout.controls.push_back(
      {.name = "RChoice", .kind = ControlKind::RadioButton, .parent = "GGroup", .caption = "Да"});
  const std::string html = WindowHtmlOf(layout, Marked).html;
  // The close button's label is not a row of the layout, yet it must be translated too. For a menu
  // item the data-caption keeps the ampersand of "&Меню", while the visible text turns it into an
  // underline.
  for (const char* shown :
       {">[B]</span>", ">[C]</span>", ">[&lt;- &amp; &quot;x&quot;]</span>", ">[banner]</span>",
        "<legend><span class=\"text\">[Группа]</span>", ">[Да]</span>",
        "<span class=\"title\">[A &lt;b&gt;&quot;window&quot;&lt;/b&gt;]</span>",
        "data-caption=\"[&amp;Меню]\"", "<span class=\"menu-text\">[<u>М</u>еню]</span>",
        "data-caption=\"[Новый массив]\"", "aria-label=\"[Закрыть]\""}) {
    EXPECT_NE(html.find(shown), std::string::npos) << shown;
  }
  // The value has no brackets around it, so it did not go through the translation.
  EXPECT_TRUE(std::regex_search(html, std::regex("data-name=\"EFirst\"[^>]*value=\"15\"")));
  // A separator is a line, not a text.
  EXPECT_TRUE(std::regex_search(html, std::regex("data-name=\"N3\" data-caption=\"-\"")));
}

TEST(WebWindowHtml, aLiveRowIsAPoliteRegionAndALabelOfThemAStatus) {
  WindowLayout layout = SmallLayout();
  layout.controls.push_back({.name = "LComment", .caption = "***", .live = true});
  const std::string html = WindowHtmlOf(layout).html;
  EXPECT_TRUE(std::regex_search(
      html, std::regex("data-name=\"LComment\"[^>]* aria-live=\"polite\" role=\"status\"")));
  // The added row is the one live row, so a second match would mean that ordinary rows are
  // announced as well.
  EXPECT_EQ(Count(html, "aria-live"), 1);
  EXPECT_EQ(Count(html, "role=\"status\""), 1);
}

// The rows' names as a screen reader says them, from the layout: a picture by its alt text, a
// menu element by its caption without the "&", a named label as a picture of its text.
TEST(WebWindowHtml, theRowsStartWithTheNamesTheLayoutGivesThemTranslated) {
  WindowLayout layout = SmallLayout();
  // Image1 has an accessible name and Image2 has none. The unnamed picture still gets an alt
  // attribute, left empty, which tells a screen reader to pass over it; with no alt at all, some
  // would read out the file name.
  layout.controls.push_back(
      {.name = "Image1", .kind = ControlKind::Picture, .accessibleName = "A[1]"});
  layout.controls.push_back({.name = "Image2", .kind = ControlKind::Picture});
  layout.controls.push_back({.name = "LabelKrug", .caption = "^", .accessibleName = "Указатель"});
  const std::string html = WindowHtmlOf(layout, Marked).html;
  // Brackets are escaped because in a regular expression they would open a character class. N1 has
  // items below it and so announces a menu; in N2's pattern the label follows the role directly,
  // which leaves no room for aria-haspopup.
  for (const char* written :
       {"data-name=\"Image1\"[^>]* alt=\"\\[A\\[1\\]\\]\"", "data-name=\"Image2\"[^>]* alt=\"\"",
        "data-name=\"LabelKrug\"[^>]* role=\"img\" aria-label=\"\\[Указатель\\]\"",
        "data-name=\"N1\"[^>]* role=\"menuitem\" aria-haspopup=\"menu\" "
        "aria-label=\"\\[Меню\\]\"",
        "data-name=\"N2\"[^>]* role=\"menuitem\" aria-label=\"\\[Новый массив\\]\""}) {
    EXPECT_TRUE(std::regex_search(html, std::regex(written))) << written;
  }
  // Labels, buttons and fields the layout does not name are called by their own texts.
  for (const char* unnamed : {"LInside", "BSecond", "EFirst", "LHidden"}) {
    EXPECT_FALSE(std::regex_search(
        html, std::regex("data-name=\"" + std::string(unnamed) + "\"[^>]*aria-label")))
        << unnamed;
  }
}

// Attributes that do not apply to a label or button come back with an empty value instead of being
// left out, so writing the whole list also overwrites an earlier role or name. For a label, live
// wins over named: the role is "status" even when a name is given, and "img" just for a named
// label that is not live. Pictures and menu items take the name whether or not the layout names
// them.
TEST(WebWindowHtml, aScreenReaderIsToldTheNameAndDescriptionByTheAttributesOfTheControlsKind) {
  struct Case {
    ControlKind kind;
    bool live;
    bool named;
    std::vector<AccessibleAttribute> attributes;
  };
  const Case cases[] = {
      {ControlKind::Picture, false, true, {{"alt", "A[3] = 42"}, {"aria-description", "d"}}},
      {ControlKind::Picture, false, false, {{"alt", "A[3] = 42"}, {"aria-description", "d"}}},
      {ControlKind::MenuItem,
       false,
       false,
       {{"aria-label", "A[3] = 42"}, {"aria-description", "d"}}},
      {ControlKind::Label,
       false,
       true,
       {{"role", "img"}, {"aria-label", "A[3] = 42"}, {"aria-description", "d"}}},
      {ControlKind::Label,
       false,
       false,
       {{"role", ""}, {"aria-label", ""}, {"aria-description", "d"}}},
      {ControlKind::Label,
       true,
       false,
       {{"role", "status"}, {"aria-label", ""}, {"aria-description", "d"}}},
      {ControlKind::Label,
       true,
       true,
       {{"role", "status"}, {"aria-label", "A[3] = 42"}, {"aria-description", "d"}}},
      {ControlKind::Panel,
       false,
       true,
       {{"role", "group"}, {"aria-label", "A[3] = 42"}, {"aria-description", "d"}}},
      {ControlKind::Button, false, false, {{"aria-label", ""}, {"aria-description", "d"}}},
      {ControlKind::Button, false, true, {{"aria-label", "A[3] = 42"}, {"aria-description", "d"}}},
      {ControlKind::Edit, false, true, {{"aria-label", "A[3] = 42"}, {"aria-description", "d"}}},
  };
  for (const Case& c : cases) {
    const std::vector<AccessibleAttribute> found =
        AccessibleAttributesOf(c.kind, c.live, c.named, "A[3] = 42", "d");
    // The sizes must agree before the loop indexes both lists, so this check stops the test
    // instead of going on. The order of the attributes is compared too.
    ASSERT_EQ(found.size(), c.attributes.size()) << KindFacts(c.kind).name;
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].name, c.attributes[i].name) << KindFacts(c.kind).name << " " << i;
      EXPECT_EQ(found[i].value, c.attributes[i].value) << KindFacts(c.kind).name << " " << i;
    }
  }
}

// The result is plain text, not HTML: "A && B" gives "A & B" here but "A &amp; B" from
// MenuCaptionHtml. The mark may stand inside a word, as in "с&корость", and a caption without one
// comes back unchanged.
TEST(WebWindowHtml, aCaptionIsSaidWithoutTheMarkOfItsKeyboardLetter) {
  EXPECT_EQ(CaptionWithoutMarks("&Ученику"), "Ученику");
  EXPECT_EQ(CaptionWithoutMarks("Обычная с&корость"), "Обычная скорость");
  EXPECT_EQ(CaptionWithoutMarks("A && B"), "A & B");
  EXPECT_EQ(CaptionWithoutMarks("Язык / Language"), "Язык / Language");
}

}  // namespace
