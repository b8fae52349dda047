/*
 * Overwrites the registry-kept fields of the given parameters, leaving fixedCount and hasChangeN
 * as opposites.
 */
#include "board/board_params.h"

BoardParams CompletedByRegistry(BoardParams params) {
  const WindowFacts& facts = FactsOf(params.window);
  params.tileCount = facts.tileCount;
  params.fixedCount = !facts.takesCount;
  params.hasChangeN = facts.takesCount;
  return params;
}
