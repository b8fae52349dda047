/*
 * Spells scenario commands as text: a verb, a window name and whatever the command acts on, parted
 * by single blanks. Commands aimed at a control, menu item or timer share Targeted, and their
 * callers append the text, key code or count after it. Nothing is checked here, so a refusal can
 * only come later, when the line is parsed or run.
 */
#include "tests/soak/soak_lines.h"

#include "testing/scenario_line.h"

namespace soak_line {
namespace {

std::string Targeted(std::string_view verb, WindowId window, std::string_view name) {
  return std::string(verb) + " " + std::string(WindowName(window)) + " " + std::string(name);
}

}  // namespace

std::string Start() {
  return "start";
}

// An empty vector yields just the verb and the window; {3, 1} adds " 3 1", in the vector's order.
std::string Values(WindowId window, const std::vector<int>& values) {
  std::string line = "values " + std::string(WindowName(window));
  for (int v : values) line += " " + std::to_string(v);
  return line;
}

std::string Click(WindowId window, std::string_view control) {
  return Targeted("click", window, control);
}

std::string Hover(WindowId window, std::string_view control) {
  return Targeted("hover", window, control);
}

std::string Menu(WindowId window, std::string_view item) {
  return Targeted("menu", window, item);
}

std::string Close(WindowId window) {
  return "close " + std::string(WindowName(window));
}

// Only the free text goes through QuoteText; the names go in bare.
std::string Type(WindowId window, std::string_view edit, std::string_view text) {
  return Targeted("type", window, edit) + " " + QuoteText(text);
}

std::string Paste(WindowId window, std::string_view edit, std::string_view text) {
  return Targeted("paste", window, edit) + " " + QuoteText(text);
}

std::string Key(WindowId window, std::string_view control, int code) {
  return Targeted("key", window, control) + " " + std::to_string(code);
}

std::string Tick(WindowId window, std::string_view timer, int count) {
  return Targeted("tick", window, timer) + " " + std::to_string(count);
}

std::string Settle() {
  return "settle";
}

}  // namespace soak_line
