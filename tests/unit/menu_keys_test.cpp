// The menus from the keyboard: which letter a caption marks, which item a letter chooses, and how
// the core's menu state answers the keys, as a desktop menu bar does.
#include "hostcore/menu_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/window_registry.h"
#include "hostcore/host_core.h"
#include "hostcore/key_codes.h"
#include "language/translator.h"
#include "program/program.h"
#include "testing/headless_host.h"

namespace {

TEST(MenuKeys, aCaptionMarksTheLetterAfterASingleAmpersandInCapitals) {
  const struct {
    std::string_view caption;
    std::string_view letter;
  } cases[] = {
      {"&Меню", "М"},    {"<- На&зад ", "З"}, {"Сортирую сам", ""},
      {"&ёлка", "Ё"},    {"e&xit", "X"},      {"A && B", ""},
      {"A && &B", "B"},  {"trailing &", ""},  {"Сохранить &журнал...", "Ж"},
      {"&1 first", "1"},
  };
  for (const auto& c : cases) EXPECT_EQ(AcceleratorOf(c.caption), c.letter) << c.caption;
}

TEST(MenuKeys, aTypedLetterCountsInEitherCase) {
  const struct {
    std::string_view typed;
    std::string_view capital;
  } cases[] = {{"м", "М"}, {"М", "М"}, {"n", "N"}, {"ё", "Ё"}, {"я", "Я"}, {"7", "7"}, {"-", "-"}};
  for (const auto& c : cases) EXPECT_EQ(LetterInCapitals(c.typed), c.capital) << c.typed;
}

// Within each menu of every window the letters differ, in Russian and in English, so that a
// letter names one item.
TEST(MenuKeys, everyMenuOfEveryWindowMarksEachLetterOnceInEitherLanguage) {
  HeadlessHost host;
  Program program(host);
  for (const WindowFacts& facts : kWindowRegistry) {
    const WindowLayout& layout = program.Get(facts.id).Layout();
    const auto russian = [&](std::string_view item) {
      return std::string(layout.Find(item)->caption);
    };
    const auto english = [&](std::string_view item) {
      return EnglishCatalogue().Translate(layout.Find(item)->caption);
    };
    EXPECT_EQ(AcceleratorClashes(layout, russian), std::vector<std::string>{}) << facts.className;
    EXPECT_EQ(AcceleratorClashes(layout, english), std::vector<std::string>{}) << facts.className;
  }
}

TEST(MenuKeys, aClashIsNamedWithItsMenuAndItsItems) {
  const WindowLayout layout{
      .controls = {
          {.name = "N1", .kind = ControlKind::MenuItem, .caption = "&Меню"},
          {.name = "N2", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "&Новый"},
          {.name = "N3", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "-"},
          {.name = "N4", .kind = ControlKind::MenuItem, .parent = "N1", .caption = "&назад"},
          {.name = "N5", .kind = ControlKind::MenuItem, .caption = "&Мой"},
      }};
  const auto caption = [&](std::string_view item) {
    return std::string(layout.Find(item)->caption);
  };
  EXPECT_EQ(AcceleratorClashes(layout, caption),
            (std::vector<std::string>{"the menu bar: М (N1, N5)", "N1: Н (N2, N4)"}));
}

// A window with two menus: "&Файл" with a disabled item, a hidden one and a submenu, and
// "&Вид".
const WindowLayout& MenuFixtureLayout() {
  using K = ControlKind;
  // clang-format off
  static const WindowLayout layout{
      .id = WindowId::TForm2,
      .caption = "Menus",
      .controls = {
          {.name = "BGo", .kind = K::Button, .tabOrder = 0},
          {.name = "NFile", .kind = K::MenuItem, .caption = "&Файл"},
          {.name = "NOpen", .kind = K::MenuItem, .parent = "NFile", .caption = "&Открыть"},
          {.name = "NOff", .kind = K::MenuItem, .parent = "NFile", .caption = "&Печать", .enabled = false},
          {.name = "NGone", .kind = K::MenuItem, .parent = "NFile", .caption = "&Скрытый", .visible = false},
          {.name = "NLine", .kind = K::MenuItem, .parent = "NFile", .caption = "-"},
          {.name = "NMore", .kind = K::MenuItem, .parent = "NFile", .caption = "&Ещё"},
          {.name = "NOne", .kind = K::MenuItem, .parent = "NMore", .caption = "&Один"},
          {.name = "NTwo", .kind = K::MenuItem, .parent = "NMore", .caption = "&Два"},
          {.name = "NView", .kind = K::MenuItem, .caption = "&Вид"},
          {.name = "NBig", .kind = K::MenuItem, .parent = "NView", .caption = "&Крупно"},
      }};
  // clang-format on
  return layout;
}

class MenuFixture : public Window {
 public:
  explicit MenuFixture(BoardView& view) : Window(view) {}
  WindowId Id() const override { return WindowId::TForm2; }
  const WindowLayout& Layout() const override { return MenuFixtureLayout(); }
  bool Handle(EventKind kind, std::string_view source, int) override {
    if (kind == EventKind::Click) chosen.emplace_back(source);
    return true;
  }
  std::vector<std::string> chosen;
};

struct MenuTest : ::testing::Test {
  MenuTest() {
    core.Realize(window);
    core.ShowWindow(WindowId::TForm2);
  }
  // "Alt" alone, "alt+Ф" and "letter:о" letters, anything else a key by its name.
  void Press(std::string_view key) {
    constexpr WindowId w = WindowId::TForm2;
    if (key == "Alt") {
      core.MenuAlt(w);
    } else if (key.starts_with("alt+")) {
      core.MenuLetter(w, key.substr(4), true);
    } else if (key.starts_with("letter:")) {
      core.MenuLetter(w, key.substr(7), false);
    } else {
      core.MenuKeyDown(w, KeyCodeOfName(key));
    }
  }
  HostCore core;
  MenuFixture window{core};
};

// Each row: the keys pressed from closed menus, then the highlighted path and the items chosen.
TEST_F(MenuTest, theKeysMoveOpenAndChooseAsADesktopMenuBarDoes) {
  const struct {
    std::vector<std::string_view> keys;
    std::vector<std::string> path;
    std::vector<std::string> chosen;
  } cases[] = {
      {{"alt+ф"}, {"NFile", "NOpen"}, {}},
      {{"alt+Ф", "ArrowDown"}, {"NFile", "NMore"}, {}},  // past the disabled and the hidden
      {{"alt+ф", "ArrowDown", "ArrowDown"}, {"NFile", "NOpen"}, {}},  // around
      {{"alt+ф", "ArrowUp"}, {"NFile", "NMore"}, {}},
      {{"alt+ф", "Tab"}, {"NFile", "NMore"}, {}},
      {{"alt+ф", "ArrowRight"}, {"NView", "NBig"}, {}},
      {{"alt+ф", "ArrowLeft"}, {"NView", "NBig"}, {}},
      {{"alt+в", "ArrowRight"}, {"NFile", "NOpen"}, {}},
      {{"alt+ф", "ArrowUp", "ArrowRight"}, {"NFile", "NMore", "NOne"}, {}},
      {{"alt+ф", "ArrowUp", "Enter"}, {"NFile", "NMore", "NOne"}, {}},
      {{"alt+ф", "letter:е", "ArrowLeft"}, {"NFile", "NMore"}, {}},
      {{"alt+ф", "letter:е", "ArrowRight"}, {"NView", "NBig"}, {}},
      {{"alt+ф", "letter:е", "Escape"}, {"NFile", "NMore"}, {}},
      {{"alt+ф", "Escape"}, {"NFile"}, {}},  // the bar keeps the title highlighted
      {{"alt+ф", "Escape", "ArrowRight"}, {"NView"}, {}},
      {{"alt+ф", "Escape", "ArrowDown"}, {"NFile", "NOpen"}, {}},
      {{"alt+ф", "Escape", "letter:в"}, {"NView", "NBig"}, {}},
      {{"alt+ф", "Escape", "Escape"}, {}, {}},
      {{"alt+ф", "Enter"}, {}, {"NOpen"}},
      {{"alt+ф", "letter:О"}, {}, {"NOpen"}},
      {{"alt+ф", "letter:е", "letter:д"}, {}, {"NTwo"}},
      {{"alt+ф", "letter:п"}, {"NFile", "NOpen"}, {}},        // disabled: nothing
      {{"alt+ф", "letter:с"}, {"NFile", "NOpen"}, {}},        // hidden: not in the menu
      {{"alt+ф", "letter:ж"}, {"NFile", "NOpen"}, {}},        // no such letter
      {{"alt+ф", "alt+в"}, {"NView", "NBig"}, {}},            // Alt and a title's letter
      {{"alt+ф", "alt+о"}, {}, {"NOpen"}},                    // Alt and an item's letter
      {{"alt+ф", "alt+ж"}, {}, {}},                           // Alt and no letter: closed
      {{"alt+ф", "ArrowDown", " "}, {"NFile", "NOpen"}, {}},  // Space opens the menu anew
      {{"Alt"}, {"NFile"}, {}},  // Alt alone highlights the first title
      {{"Alt", "ArrowRight", "Enter"}, {"NView", "NBig"}, {}},
      {{"Alt", "Alt"}, {}, {}},
      {{"alt+ф", "ArrowDown", "Alt"}, {}, {}},
      {{"alt+ж"}, {}, {}},
      {{"letter:ф"}, {}, {}},  // a letter without Alt is the focused control's
      {{"ArrowDown"}, {}, {}},
  };
  for (const auto& c : cases) {
    core.CloseMenus();
    window.chosen.clear();
    std::string keys;
    for (std::string_view key : c.keys) {
      Press(key);
      keys += std::string(key) + " ";
    }
    EXPECT_EQ(core.MenuPath(WindowId::TForm2), c.path) << keys;
    EXPECT_EQ(window.chosen, c.chosen) << keys;
  }
}

TEST_F(MenuTest, theMenusTakeTheirKeysOnlyWhileTheyHaveTheKeyboard) {
  constexpr WindowId w = WindowId::TForm2;
  EXPECT_FALSE(core.MenuKeyDown(w, keys::kDown));
  EXPECT_FALSE(core.MenuLetter(w, "ф", false));
  EXPECT_FALSE(core.MenuLetter(w, "ж", true));
  EXPECT_TRUE(core.MenuLetter(w, "ф", true));
  EXPECT_TRUE(core.MenuLetter(w, "ж", false));
  EXPECT_TRUE(core.MenuKeyDown(w, keys::kHome));
  // A window that stops taking input closes its menus; its keys are then its controls'.
  core.HideWindow(w);
  EXPECT_EQ(core.MenuPath(w), std::vector<std::string>{});
  EXPECT_FALSE(core.MenuLetter(w, "ф", true));
}

TEST_F(MenuTest, aMenuThePointerOpenedClosesWholeOnEscape) {
  constexpr WindowId w = WindowId::TForm2;
  core.MenuTitleClicked(w, "NFile");
  EXPECT_EQ(core.MenuPath(w), std::vector<std::string>{"NFile"});
  core.MenuKeyDown(w, keys::kDown);
  EXPECT_EQ(core.MenuPath(w), (std::vector<std::string>{"NFile", "NOpen"}));
  core.MenuKeyDown(w, keys::kEscape);
  EXPECT_EQ(core.MenuPath(w), std::vector<std::string>{});
  // A second click on the open title closes it.
  core.MenuTitleClicked(w, "NView");
  core.MenuTitleClicked(w, "NView");
  EXPECT_EQ(core.MenuPath(w), std::vector<std::string>{});
}

}  // namespace
