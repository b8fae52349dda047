// scenario [--qt] [--language-sweep en] FILE...: runs scenario files against the program's
// windows, on the headless host or, with --qt, on the real Qt host offscreen; a language sweep
// runs their steps in English and lists every text still shown in Russian.

#include <iostream>
#include <string>
#include <vector>

#include "testing/qt/qt_scenario_host.h"
#include "testing/real_program.h"
#include "testing/scenario_runner.h"

int main(int argc, char** argv) {
  std::vector<std::string> paths(argv + 1, argv + argc);
  bool qt = false;
  std::optional<Language> sweep;
  for (;;) {
    if (!paths.empty() && paths.front() == "--qt") {
      qt = true;
      paths.erase(paths.begin());
    } else if (paths.size() > 1 && paths.front() == "--language-sweep") {
      sweep = LanguageNamed(paths[1]);
      if (!sweep) {
        std::cout << "usage: scenario [--qt] [--language-sweep en] FILE...\n";
        return 2;
      }
      paths.erase(paths.begin(), paths.begin() + 2);
    } else {
      break;
    }
  }
  if (qt) return RunScenarioFilesOnQt(paths, MakeRealProgram, std::cout, sweep);
  ScenarioTarget target = OnHeadlessHost([](HeadlessHost& host) { return MakeRealProgram(host); });
  target.sweep = sweep;
  return RunScenarioFiles(paths, target, std::cout);
}
