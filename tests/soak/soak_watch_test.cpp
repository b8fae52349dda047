#include "tests/soak/soak_watch.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/soak/soak_session.h"

namespace {

// The program started, TForm1 opened from the main menu with a descending array drawn.
class SoakWatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Run("start");
    Run("values TForm1 50 45 40 35 30 25 20 15 10 9 8 7 6 5 4");
    Run("click TMainForm BVibor");
    ASSERT_FALSE(Run("menu TForm1 N2"));
  }

  std::optional<std::string> Run(const std::string& line) {
    const SoakLine parsed = ParseSoakLine(line);
    watch.Before(session.Host(), parsed.command);
    session.Run(parsed);
    return watch.After(session.Host(), parsed.command);
  }

  // An event that reaches no handler, after which the watch looks at the state again.
  std::optional<std::string> Look() { return Run("hover TForm1 Panel1"); }

  Control Ctl(std::string_view name) { return Control(WindowId::TForm1, std::string(name)); }

  SoakSession session;
  SoakWatch watch;
};

TEST_F(SoakWatchTest, AStepOfTheMethodBreaksNoInvariant) {
  EXPECT_FALSE(Run("click TForm1 BBegin"));
  EXPECT_FALSE(Run("settle"));
  EXPECT_TRUE(watch.ArrayDrawn(WindowId::TForm1));
}

TEST_F(SoakWatchTest, ATileOffThePanelIsReported) {
  session.Host().SetLeft(Ctl("Image3"), -1);
  const std::optional<std::string> broken = Look();
  ASSERT_TRUE(broken);
  EXPECT_NE(broken->find("Image3 off Panel1"), std::string::npos) << *broken;
}

TEST_F(SoakWatchTest, ABannerOverAnUnsortedRowIsReported) {
  session.Host().SetVisible(Ctl("LRezultVibor"), true);
  const std::optional<std::string> broken = Look();
  ASSERT_TRUE(broken);
  EXPECT_NE(broken->find("banner shown over the row 50 45"), std::string::npos) << *broken;
}

TEST_F(SoakWatchTest, ACounterGoingDownIsReported) {
  session.Host().SetCaption(Ctl("LSrav"), "7");
  ASSERT_FALSE(Look());
  session.Host().SetCaption(Ctl("LSrav"), "3");
  const std::optional<std::string> broken = Look();
  ASSERT_TRUE(broken);
  EXPECT_NE(broken->find("counters went down from 7/0 to 3/0"), std::string::npos) << *broken;
}

TEST_F(SoakWatchTest, AnErrorReportTheProgramDoesNotMeanIsReported) {
  session.Host().ShowMessage("TForm1 has no control \"BPoisk2\"");
  EXPECT_TRUE(Look());
}

TEST_F(SoakWatchTest, TheProgramsOwnErrorReportsAreAccepted) {
  EXPECT_TRUE(IsIntendedMessage("'1a' is not a valid integer value"));
  EXPECT_TRUE(IsIntendedMessage("Количество элементов должно быть от 2 до 15"));
  EXPECT_FALSE(IsIntendedMessage("Unknown error"));
}

TEST_F(SoakWatchTest, ATimerLeftRunningByANewArrayIsReported) {
  ASSERT_FALSE(Run("click TForm1 BBegin"));
  session.Host().SetTimerEnabled(Ctl("Timer1"), true);
  // The window's new array stops its timers, so the check is made with the timer started
  // again by hand after it, as a faulty new array would leave it.
  const SoakLine newArray = ParseSoakLine("menu TForm1 N2");
  watch.Before(session.Host(), newArray.command);
  session.Run(newArray);
  session.Host().SetTimerEnabled(Ctl("Timer1"), true);
  const std::optional<std::string> broken = watch.After(session.Host(), newArray.command);
  ASSERT_TRUE(broken);
  EXPECT_NE(broken->find("Timer1 still running after a new array"), std::string::npos) << *broken;
}

}  // namespace
