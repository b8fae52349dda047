// scenario FILE...: runs scenario files against the program's windows on the headless host.

#include <iostream>
#include <string>
#include <vector>

#include "testing/real_program.h"
#include "testing/scenario_runner.h"

int main(int argc, char** argv) {
  const std::vector<std::string> paths(argv + 1, argv + argc);
  return RunScenarioFiles(
      paths, [](HeadlessHost& host) { return MakeRealProgram(host); }, std::cout);
}
