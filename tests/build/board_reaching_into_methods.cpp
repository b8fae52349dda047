// A board source that uses a method window, against the layer order: linking it with the board's
// layers alone must fail (tests/CMakeLists.txt expects the undefined reference).
#include "board/board_view.h"
#include "methods/tform5_bubble.h"

void MakeABubbleWindowFromTheBoard(BoardView& view) { TForm5 window(view); }
