#pragma once

#include <cstdint>
#include <string_view>

// The platform's decimal text-to-integer conversion: optional blanks, an optional sign and
// decimal digits that fit in 32 bits. Anything else raises ToolkitError with the message
// "'<text>' is not a valid integer value".
std::int32_t StrToInt(std::string_view text);
