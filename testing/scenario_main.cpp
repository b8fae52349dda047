// scenario FILE...: runs scenario files against the program's windows on the headless host.

#include <iostream>
#include <string>
#include <vector>

#include "shell/program.h"
#include "testing/scenario_runner.h"

namespace {

class RealProgram : public ScenarioProgram {
 public:
  explicit RealProgram(WindowHost& host) : host_(host), program_(host) {}
  void Start() override { StartUp(program_, host_); }

 private:
  WindowHost& host_;
  Program program_;
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> paths(argv + 1, argv + argc);
  return RunScenarioFiles(
      paths, [](HeadlessHost& host) { return std::make_unique<RealProgram>(host); }, std::cout);
}
