/*
 * Describes the host as expect lines, from the coarse to the fine: whether the program runs, which
 * realized windows are shown, then the controls of the windows worth describing. What cannot be
 * said in a scenario line is left out rather than approximated, so the lines describe the state
 * only as far as the format reaches.
 */
#include "tests/soak/soak_state_lines.h"

#include <algorithm>

#include "board/window_registry.h"
#include "testing/scenario_line.h"

namespace {

std::optional<std::string> ColorWord(Rgb color) {
  if (color == kBlack) return "black";
  if (color == kGrey) return "grey";
  if (color == kRed) return "red";
  return std::nullopt;  // a scenario line names only these colours
}

// Appends the lines that suit the control's kind: one for a timer, two for a menu item, and place,
// caption and looks for the rest. The prefix must end in a blank, as the word is put straight
// after it.
void ControlLines(const ControlRecord& state, const std::string& prefix,
                  std::vector<std::string>& lines) {
  if (state.kind == ControlKind::Timer) {
    lines.push_back(prefix + (state.running ? "running" : "stopped"));
    return;
  }
  lines.push_back(prefix + (state.enabled ? "enabled" : "disabled"));
  if (state.kind == ControlKind::MenuItem) {
    lines.push_back(prefix + (state.checked ? "checked" : "unchecked"));
    return;
  }
  lines.push_back(prefix + (state.visible ? "visible" : "hidden"));
  lines.push_back(prefix + "left " + std::to_string(state.left));
  lines.push_back(prefix + "top " + std::to_string(state.top));
  // A scenario line holds one line of text.
  if (state.caption.find('\n') == std::string::npos)
    lines.push_back(prefix + "caption " + QuoteText(state.caption));
  if (state.kind == ControlKind::Picture)
    lines.push_back(prefix + "picture " + (state.picture ? QuoteText(*state.picture) : "none"));
  // A colour without a word gets no line, so a replay does not check it.
  if (std::optional<std::string> color = ColorWord(state.color))
    lines.push_back(prefix + "color " + *color);
}

}  // namespace

std::vector<std::string> StateExpectLines(const HeadlessHost& host, WindowId focus) {
  std::vector<std::string> lines;
  if (host.Ended()) {
    // Once the program has ended this is the whole description; no window is looked up.
    lines.emplace_back("expect ended");
    return lines;
  }
  lines.emplace_back("expect running");
  std::vector<WindowId> described;
  for (WindowId window : kCreationOrder) {
    if (!host.IsRealized(window)) continue;
    const std::string name(WindowName(window));
    lines.push_back("expect " + name + (host.IsShown(window) ? " shown" : " hidden"));
    // The focus window is described even while hidden, but only if realized, since unrealized
    // windows were skipped above.
    if (window == focus || host.IsShown(window)) described.push_back(window);
  }
  for (WindowId window : described) {
    const std::string name(WindowName(window));
    const Window& logic = *host.WindowOf(window);
    for (const LayoutRow& row : logic.Layout().controls) {
      const std::string control(row.name);
      ControlLines(*host.Find(window, control), "expect " + name + " " + control + " ", lines);
    }
    if (FactsOf(window).demonstration) {
      std::string values = "expect " + name + " A";
      // The values follow the array's own order, which need not be the order of the tiles on
      // screen.
      for (int v : logic.Values()) values += " " + std::to_string(v);
      lines.push_back(values);
    }
  }
  return lines;
}
