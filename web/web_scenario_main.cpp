// The scenario page: the scenario runner on the web host. The browser driver (tests/web) writes
// the scenario files into the page's file system and calls runScenarioFiles with their paths and
// the language of a sweep ("en"; empty: the files' own run).

#include <emscripten/bind.h>

#include <sstream>
#include <string>
#include <vector>

#include "testing/real_program.h"
#include "testing/scenario_runner.h"
#include "web/web_scenario_host.h"

namespace {

// The runner's report, ending on its closing line, and its exit status.
emscripten::val RunScenarioFilesOnPage(emscripten::val paths, const std::string& sweep) {
  const std::vector<std::string> files = emscripten::vecFromJSArray<std::string>(paths);
  ScenarioTarget onThePage{
      .makeHost = [] { return std::make_unique<WebScenarioHost>(); },
      .makeProgram = [](ScenarioHost& host) { return MakeRealProgram(host.Host()); }};
  std::ostringstream report;
  if (!sweep.empty()) {
    onThePage.sweep = LanguageNamed(sweep);
    if (!onThePage.sweep) {
      emscripten::val result = emscripten::val::object();
      result.set("status", 2);
      result.set("report", "no language named " + sweep + "\n");
      return result;
    }
  }
  const int status = RunScenarioFiles(files, onThePage, report);
  emscripten::val result = emscripten::val::object();
  result.set("status", status);
  result.set("report", report.str());
  return result;
}

}  // namespace

EMSCRIPTEN_BINDINGS(sortdemo_scenarios) {
  emscripten::function("runScenarioFiles", &RunScenarioFilesOnPage);
}

int main() {
  return 0;
}
