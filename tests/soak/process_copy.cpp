/*
 * Forks a child to do the work and send its text back through a pipe, while the parent collects
 * the text, reaps the child and turns its wait status into a CopyOutcome. The parent reads to end
 * of file before it calls waitpid: a child blocked on a full pipe could not exit.
 */
#include "tests/soak/process_copy.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return;  // the reader is gone; nobody is left to tell
    }
    // write may take only part of the text, so the loop goes on with what is left.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

CopyOutcome RunInProcessCopy(const std::function<void(int fd)>& work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  const pid_t child = fork();
  if (child < 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
  }
  if (child == 0) {
    close(pipeEnds[0]);
    int status = 0;
    try {
      work(pipeEnds[1]);
    } catch (const std::exception& error) {
      WriteAll(pipeEnds[1], std::string("\nerror in the copy: ") + error.what() + "\n");
      status = 3;
    }
    close(pipeEnds[1]);
    _exit(status);
  }
  // While the parent keeps its own write end open, read never reports end of file and the loop
  // below would not end.
  close(pipeEnds[1]);
  CopyOutcome outcome;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    outcome.output.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
  }
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    outcome.finished = true;
  } else if (WIFSIGNALED(status)) {
    outcome.ending = std::string("killed by signal ") + std::to_string(WTERMSIG(status)) + " (" +
                     strsignal(WTERMSIG(status)) + ")";
  } else {
    outcome.ending = "exit status " + std::to_string(WEXITSTATUS(status));
  }
  return outcome;
}
