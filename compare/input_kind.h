#pragma once

#include <cstdint>
#include <vector>

#include "board/growth_chart_request.h"

// Rearranges the drawn values into the kind asked for.
void ArrangeInput(InputKind kind, std::vector<std::int32_t>& values);
