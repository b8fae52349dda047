#pragma once

#include <functional>
#include <string>
#include <string_view>

// Writes the text to the descriptor whole.
void WriteAll(int fd, std::string_view text);

// What a copy of the process handed back.
struct CopyOutcome {
  std::string output;     // everything it wrote to its descriptor
  bool finished = false;  // it returned from its work; not killed, not crashed
  std::string ending;     // how it ended when it did not finish
};

// Runs `work` in a copy of this process (fork): the copy starts with every object exactly as it
// stands here, and what it changes stays in the copy, so a side trip from the middle of a long
// run costs only the trip itself. `work` writes what it has to say to the descriptor it is
// given; the copy ends without running exit handlers, which belong to this process.
CopyOutcome RunInProcessCopy(const std::function<void(int fd)>& work);
