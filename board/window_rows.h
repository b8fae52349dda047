#pragma once

// The program's windows, one row each: the only list of them. The enum WindowId, the window
// registry (board/window_registry.h), the main menu's buttons and the classes start-up makes
// (program/program.cpp) are all read from these rows. A row names the window's class and then
// sets the registry's fields that differ from their defaults (WindowFacts); start-up creates the
// windows in the order of the rows.
//
// A new window adds a row here, its class (which defines ClassOf<name>, see
// board/window_class.h), its layout table and its scenario files; nothing else.
// clang-format off
#define SORT_PROGRAM_WINDOWS(ROW) \
  ROW(TMainForm, .method = "the main menu") \
  ROW(TForm1, .method = "straight selection", .demonstration = true, .takesCount = true, \
      .mainMenuButton = "BVibor", .mainMenuRow = 2, .mainMenuCaption = "2. Метод прямого выбора", \
      .mainMenuTabOrder = 0, .tileCount = 15, .holdsWholeRow = true) \
  ROW(TForm2, .method = "binary insertion", .demonstration = true, .takesCount = true, \
      .mainMenuButton = "BitBtn3", .mainMenuRow = 5, .mainMenuCaption = "5. Метод бинарных вставок", \
      .mainMenuTabOrder = 2, .tileCount = 15) \
  ROW(TForm3, .method = "Shell's method", .demonstration = true, \
      .mainMenuButton = "BitBtn2", .mainMenuRow = 6, .mainMenuCaption = "6. Метод Шелла", \
      .mainMenuTabOrder = 1, .tileCount = 19) \
  ROW(TForm4, .method = "the efficiency comparison", \
      .mainMenuButton = "BitBtn1", .mainMenuRow = 7, .mainMenuCaption = "Сравнение эффективности", \
      .mainMenuTabOrder = 4) \
  ROW(TForm5, .method = "bubble sort", .demonstration = true, .takesCount = true, \
      .mainMenuButton = "BitBtn4", .mainMenuRow = 3, .mainMenuCaption = "3. Метод пузырька", \
      .mainMenuTabOrder = 5, .tileCount = 15, .holdsWholeRow = true) \
  ROW(TForm6, .method = "straight insertion", .demonstration = true, .takesCount = true, \
      .mainMenuButton = "BitBtn5", .mainMenuRow = 4, .mainMenuCaption = "4. Метод простых вставок", \
      .mainMenuTabOrder = 6, .tileCount = 15) \
  ROW(TForm7, .method = "counting", .demonstration = true, .takesCount = true, \
      .mainMenuButton = "BitBtn6", .mainMenuRow = 1, .mainMenuCaption = "1. Метод подсчета", \
      .mainMenuTabOrder = 7, .tileCount = 15, .holdsWholeRow = true, .ordersByPlacing = true) \
  ROW(TFromN, .method = "the element count dialog", .dialog = true) \
  ROW(TOwnValues, .method = "the dialog of the learner's own row", .dialog = true) \
  ROW(TLesson, .method = "the lesson window")
// clang-format on
