// Preloaded into a program by the start-up instruction count (startup_instructions.sh): ends the
// program the moment it asks the X server to map its first top-level window, after sending the
// request, so that a profiler's count covers exactly the start-up up to the first window, the
// same end point as the map timer's MapNotify. The program itself knows nothing of it.
#include <dlfcn.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>

namespace {

using MapFunction = xcb_void_cookie_t (*)(xcb_connection_t*, xcb_window_t);

MapFunction RealMap(const char* name) {
  return reinterpret_cast<MapFunction>(dlsym(RTLD_NEXT, name));
}

// Only a top-level window counts: a child of the root window.
bool IsTopLevel(xcb_connection_t* connection, xcb_window_t window) {
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
  if (tree == nullptr) return false;
  const bool topLevel = tree->parent == tree->root;
  std::free(tree);
  return topLevel;
}

[[noreturn]] void EndHere(xcb_connection_t* connection) {
  xcb_flush(connection);
  _exit(0);  // no destructors run, so nothing after the map is counted; a profiler still writes
             // its counts at the process's end
}

}  // namespace

extern "C" xcb_void_cookie_t xcb_map_window(xcb_connection_t* connection, xcb_window_t window) {
  static const MapFunction real = RealMap("xcb_map_window");
  const xcb_void_cookie_t cookie = real(connection, window);
  if (IsTopLevel(connection, window)) EndHere(connection);
  return cookie;
}

extern "C" xcb_void_cookie_t xcb_map_window_checked(xcb_connection_t* connection,
                                                    xcb_window_t window) {
  static const MapFunction real = RealMap("xcb_map_window_checked");
  const xcb_void_cookie_t cookie = real(connection, window);
  if (IsTopLevel(connection, window)) EndHere(connection);
  return cookie;
}
