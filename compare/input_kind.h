#pragma once

#include <cstdint>
#include <vector>

#include "compare/growth_chart_request.h"

// Rearranges the drawn values into the kind asked for.
void ArrangeInput(InputKind kind, std::vector<std::int32_t>& values);
