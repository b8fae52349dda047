/*
 * Translates between window ids and class names through the registry; a name must match exactly,
 * case included, or the result is nullopt.
 */
#include "board/window_id.h"

#include "board/window_registry.h"

std::string_view WindowName(WindowId id) {
  return FactsOf(id).className;
}

std::optional<WindowId> WindowByName(std::string_view name) {
  for (const WindowFacts& facts : kWindowRegistry)
    if (facts.className == name) return facts.id;
  return std::nullopt;
}
