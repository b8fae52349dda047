#pragma once

#include <emscripten/val.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "board/control.h"
#include "board/layout.h"
#include "web/web_window_html.h"

// The page's fixed parts (index.html): the desktop the windows stand on, the backdrop behind a
// modal dialog, the layer of message boxes and the notice that the program has ended.
struct WebPage {
  emscripten::val desktop;
  emscripten::val backdrop;
  emscripten::val messages;
  emscripten::val ended;
};
WebPage Page();

// A window's elements, built from its layout table (web_window_html.h): the window with its
// title bar, menu bar and client area, and every control and menu item by its layout name; and,
// apart from the window (so that it is heard while the window takes no input), the window's
// visually hidden live region, whose text a screen reader says when it changes.
struct WebBuiltWindow {
  emscripten::val element = emscripten::val::undefined();
  emscripten::val title = emscripten::val::undefined();
  emscripten::val announcer = emscripten::val::undefined();
  std::map<std::string, emscripten::val> elements;
  std::vector<std::string> keyboardOrder;  // the focusable controls, as WindowHtml has them
};
// Its texts as `shown` gives them (web_window_html.h).
WebBuiltWindow BuildWindowElement(const WindowLayout& layout, const ShownText& shown);
// Says the text: the live region's text becomes it (a text said again is said again).
void AnnounceIn(emscripten::val announcer, std::string_view text);

// A message box in the page's message layer, with its OK button; `id` names it to the listener.
emscripten::val BuildMessageBox(std::string_view title, std::string_view text, int id,
                                bool isError);

// A menu caption marks its keyboard letter with "&"; the item keeps the caption as written.
void SetMenuCaption(emscripten::val item, std::string_view caption);
std::string MenuCaption(const emscripten::val& item);

// Labels and buttons keep their caption in an inner span that draws it to the stand-in's width.
void SetText(emscripten::val element, std::string_view text);
void SetElementEnabled(emscripten::val element, bool on);
// A picture or label the learner can click is focusable (its place in the Tab order is the
// host's to give) and shows the pointer's hand; off, it takes no focus at all.
void SetElementClickable(emscripten::val element, bool on);
void SetPixels(emscripten::val element, const char* property, int pixels);
void SetTextColor(emscripten::val element, Rgb color);
// The window comes in front of the other windows.
void RaiseWindow(emscripten::val window);
