#pragma once

#include <optional>
#include <string_view>

#include "board/window.h"
#include "testing/scenario_host.h"

class QAction;
class QWidget;
class QtHost;

// Finding a window's controls among the real widgets by their object names, and reading back
// what they show. The window's layout table tells only which kind of object a name is.

// The widget of a label, button, picture box, panel or edit field, or the window itself when
// `name` is the window's class name; nullptr for anything else.
QWidget* WidgetOf(const QtHost& host, const Window& window, std::string_view name);
// The menu item's action; nullptr when `name` is no menu item of the window.
QAction* MenuItemOf(const QtHost& host, const Window& window, std::string_view name);

// What the control, timer or menu item shows now; nothing when the window has none of that name.
std::optional<ControlRecord> ReadControlState(const QtHost& host, const Window& window,
                                              std::string_view name);

// Reads the tiles' pictures from the working directory's Images/, so that a picture box can be
// told which tile it shows; call before any picture is taken away.
void LearnTilePictures();
