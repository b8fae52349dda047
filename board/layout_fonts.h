#pragma once

#include "board/layout.h"

// The fonts the layout tables are drawn with, named once for every window. A name says the face
// and the pixel height; every face here is bold unless its name says otherwise.

// Captions, counters and the element count dialog.
inline constexpr Font kTimes19{.face = "Times New Roman", .pixelSize = 19, .bold = true};
inline constexpr Font kTimes19Regular{.face = "Times New Roman", .pixelSize = 19};
// The texts of "Сортирую сам", which run longer than a caption.
inline constexpr Font kTimes17Regular{.face = "Times New Roman", .pixelSize = 17};
inline constexpr Font kTimes19Underlined{
    .face = "Times New Roman", .pixelSize = 19, .bold = true, .underline = true};
inline constexpr Font kTimes21{.face = "Times New Roman", .pixelSize = 21, .bold = true};
inline constexpr Font kTimes24{.face = "Times New Roman", .pixelSize = 24, .bold = true};
inline constexpr Font kTimes27{.face = "Times New Roman", .pixelSize = 27, .bold = true};

// Titles, comments and step buttons.
inline constexpr Font kComic16{.face = "Comic Sans MS", .pixelSize = 16, .bold = true};
inline constexpr Font kComic19{.face = "Comic Sans MS", .pixelSize = 19, .bold = true};
inline constexpr Font kComic21{.face = "Comic Sans MS", .pixelSize = 21, .bold = true};
inline constexpr Font kComic24{.face = "Comic Sans MS", .pixelSize = 24, .bold = true};
// The banner "Сортировка выполнена!!!".
inline constexpr Font kComic48{.face = "Comic Sans MS", .pixelSize = 48, .bold = true};

// The "^" markers under the tiles.
inline constexpr Font kMarker{.face = "Tahoma", .pixelSize = 96, .bold = true};
// The braces "{" and "}" around the range in play; the only regular Tahoma.
inline constexpr Font kBrace{.face = "Tahoma", .pixelSize = 71};
// The red "v" group marks of Shell's method.
inline constexpr Font kGroupMark{.face = "Trebuchet MS", .pixelSize = 64, .bold = true};
// The place numbers of the counting window's new row.
inline constexpr Font kRowLabel{.face = "Tahoma", .pixelSize = 32, .bold = true};
inline constexpr Font kTahoma21{.face = "Tahoma", .pixelSize = 21, .bold = true};

// The main menu and the comparison window.
inline constexpr Font kMethodButton{.face = "System", .pixelSize = 13, .bold = true};
inline constexpr Font kCorsiva19{
    .face = "Monotype Corsiva", .pixelSize = 19, .bold = true, .italic = true};
inline constexpr Font kCorsiva32{
    .face = "Monotype Corsiva", .pixelSize = 32, .bold = true, .italic = true};
