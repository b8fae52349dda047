// scenario [--qt] FILE...: runs scenario files against the program's windows, on the headless
// host or, with --qt, on the real Qt host offscreen.

#include <iostream>
#include <string>
#include <vector>

#include "testing/qt/qt_scenario_host.h"
#include "testing/real_program.h"
#include "testing/scenario_runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> paths(argv + 1, argv + argc);
  if (!paths.empty() && paths.front() == "--qt") {
    paths.erase(paths.begin());
    return RunScenarioFilesOnQt(paths, MakeRealProgram, std::cout);
  }
  return RunScenarioFiles(
      paths, [](HeadlessHost& host) { return MakeRealProgram(host); }, std::cout);
}
