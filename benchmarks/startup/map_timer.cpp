// Starts a program on the X display and times it until the X server maps its first top-level
// window (MapNotify on the root window, which the server sends when the map request arrives, so
// nothing polls). Prints one line: the wall time and the CPU time the program (all its threads)
// had used by then, in milliseconds; then ends the program.
// Usage: startup_map_timer PROGRAM [ARGUMENT...]
#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

extern char** environ;

namespace {

// The time every thread of the process has run, from the scheduler's nanosecond counts.
double CpuMilliseconds(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(tasks.c_str()), closedir);
  if (!dir) return -1;
  double total = 0;
  while (const dirent* entry = readdir(dir.get())) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
    unsigned long long runNs = 0;
    if (stat >> runNs) total += static_cast<double>(runNs) / 1e6;
  }
  return total;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  // A busy server may turn a connection away now and then: a few tries before giving up.
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  for (int tries = 1; xcb_connection_has_error(connection) && tries < 20; ++tries) {
    xcb_disconnect(connection);
    usleep(100000);
    connection = xcb_connect(nullptr, nullptr);
  }
  if (xcb_connection_has_error(connection)) {
    std::fprintf(stderr, "startup_map_timer: cannot open the display\n");
    return 2;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
  // A round trip: the server has the event mask before the program starts.
  free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));

  const auto started = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
    std::fprintf(stderr, "startup_map_timer: cannot start %s\n", argv[1]);
    return 2;
  }
  int status = 1;
  while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
    const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY &&
                        !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
    free(event);
    if (!mapped) continue;
    const double cpu = CpuMilliseconds(pid);
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    std::printf("%.2f %.2f\n", wall, cpu);
    status = 0;
    break;
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  xcb_disconnect(connection);
  return status;
}
