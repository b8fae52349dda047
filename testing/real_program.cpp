/*
 * Builds the Program on the given host but leaves starting it to Start; the host is held by
 * reference and must outlive it.
 */
#include "testing/real_program.h"

#include "program/program.h"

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

std::unique_ptr<ScenarioProgram> MakeRealProgram(WindowHost& host) {
  return std::make_unique<RealProgram>(host);
}
