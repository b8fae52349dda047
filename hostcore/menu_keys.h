#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/layout.h"

// The menus' keyboard letters, one rule for every host. A caption marks its letter with "&"
// ("&Меню": М; "&&" is a plain ampersand). A letter, typed in either case, chooses the item of
// the menu that marks it; a hidden item is not in the menu, and a disabled one's letter does
// nothing. The letters of one menu's items differ (AcceleratorClashes), so a letter names at
// most one item.

// The letter a caption marks, in capitals (Latin or Cyrillic; ё as Ё); empty when it marks none.
std::string AcceleratorOf(std::string_view caption);

// One typed character in capitals, as AcceleratorOf gives letters: "м" is "М", "n" is "N"; any
// other text stays as it is.
std::string LetterInCapitals(std::string_view character);

// The items of the menu `parent` ("" for the menu bar's titles), in table order, without its
// separators.
std::vector<std::string_view> MenuItemsOf(const WindowLayout& layout, std::string_view parent);

// Whether the item opens a menu of its own (a title with items, or a submenu).
bool OpensMenu(const WindowLayout& layout, std::string_view item);

// A menu item's caption as the learner sees it (in the program's language): the letters are the
// shown captions' own.
using MenuCaptionOf = std::function<std::string(std::string_view item)>;

// The item of the menu `parent` whose shown caption marks the letter, among the items `inMenu`
// says the menu shows now (a hidden item is not in it); nothing when none marks it. Whether the
// learner can choose it is the caller's: a disabled item's letter does nothing.
std::optional<std::string> ItemOfLetter(const WindowLayout& layout, std::string_view parent,
                                        std::string_view letter, const MenuCaptionOf& captionOf,
                                        const std::function<bool(std::string_view)>& inMenu);

// Every letter marked by two or more items of one menu, as "N1: Н (N2, N4)"; none in a layout
// whose letters each choose one item.
std::vector<std::string> AcceleratorClashes(const WindowLayout& layout,
                                            const MenuCaptionOf& captionOf);
