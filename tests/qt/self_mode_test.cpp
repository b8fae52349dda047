// "Сортирую сам" on the real widgets: the learner answers with mouse clicks on the pixels of the
// tiles (and of the place numbers in the counting window) and from the keyboard, and the focused
// tile shows a frame; with the mode off the tiles take neither clicks nor the focus.

#include <QCursor>
#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <vector>

#include "tests/qt/e2e_driver.h"

namespace {

constexpr WindowId kBubble = WindowId::TForm5;
constexpr WindowId kCounting = WindowId::TForm7;

// In the bubble window the first exchange of 5 9 1 9 is the pair (2,3): its left tile is right.
const std::vector<int> kRow{5, 9, 1, 9};
const QString kRightTile = QStringLiteral("Image2");
constexpr char kRightVerdict[] = "Верно.";
constexpr char kWrongVerdict[] = "Не так.";
constexpr char kGivenUpVerdict[] = "Не так. Ход сделан за вас";

QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A left click of the mouse on the window at the middle of the widget's pixels: it reaches
// whichever widget is drawn there, as a learner's click does.
void ClickPixels(QWidget* widget) {
  QWidget* top = widget->window();
  QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    widget->mapTo(top, widget->rect().center()));
}

void DoubleClickPixels(QWidget* widget) {
  QWidget* top = widget->window();
  QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                     widget->mapTo(top, widget->rect().center()));
}

// A key pressed and released on the keyboard: it goes to the window's focused widget.
void PressKey(QWidget* top, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(top->windowHandle(), key, modifiers);
}

QString FocusedName(const QWidget* top) {
  const QWidget* focused = top->focusWidget();
  return focused != nullptr && focused->hasFocus() ? focused->objectName() : QString();
}

bool SetSelfMode(E2eSession& session, WindowId id, bool on) {
  const auto* item = session.Find<QAction>(id, "NSelf");
  if (item == nullptr) return false;
  if (item->isChecked() != on) session.TriggerMenu(id, "NSelf");
  return item->isChecked() == on;
}

// Opens the window from the main menu with the row `values` (as many tiles as values, set in the
// count dialog), switches "Сортирую сам" on or off and makes the window active, so that the
// keyboard reaches it.
void OpenWithRow(E2eSession& session, WindowId id, const std::vector<int>& values, bool selfOn) {
  QVERIFY(session.Click(WindowId::TMainForm, OpenerOf(id)));
  QWidget* top = session.Top(id);
  QVERIFY(top->isVisible());
  QCOMPARE(session.ChangeCount(id, {QString::number(values.size())}), QStringList());
  session.Host().ScriptValues(id, values);
  QVERIFY(session.TriggerMenu(id, "N2"));
  QCOMPARE(session.Values(id), values);
  QVERIFY(SetSelfMode(session, id, selfOn));
  top->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(top));
}

QLabel* Tile(E2eSession& session, const QString& name) {
  return session.Find<QLabel>(kBubble, name);
}

bool AnimationEnds(E2eSession& session, WindowId id) {
  return QTest::qWaitFor([&] { return !session.AnyTimerRunning(id); }, kStepWaitMs);
}

// The bubble window's row and counters as a learner reads them.
struct BubbleState {
  std::vector<int> values;
  QString comparisons, exchanges, score, comment;
  friend bool operator==(const BubbleState&, const BubbleState&) = default;
};

BubbleState StateOf(E2eSession& session) {
  return {session.Values(kBubble), session.Text(kBubble, "LSrav"), session.Text(kBubble, "LPeres"),
          session.Text(kBubble, "LSelfScore"), session.Text(kBubble, "LComment")};
}

// The picture inside a margin along the widget's edges, where the focus frame is drawn.
QImage Inside(const QImage& grab, int margin) {
  return grab.copy(grab.rect().adjusted(margin, margin, -margin, -margin));
}

// Pixels on every edge of the widget, where the focus frame is drawn.
std::vector<QPoint> EdgePoints(const QImage& grab) {
  const int right = grab.width() - 1;
  const int bottom = grab.height() - 1;
  return {{0, 0}, {right / 2, 1}, {1, bottom / 2}, {right, bottom}, {right / 2, bottom - 1}};
}

bool IsDark(QRgb pixel) {
  return qRed(pixel) < 60 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
}

}  // namespace

class SelfModeTest : public QObject {
  Q_OBJECT

 private slots:
  void clickOnATilesPixelsAnswersTheDecision_data() {
    QTest::addColumn<QString>("tile");
    QTest::addColumn<bool>("right");
    QTest::newRow("left of the pair") << kRightTile << true;
    QTest::newRow("right of the pair") << QStringLiteral("Image3") << false;
    QTest::newRow("first") << QStringLiteral("Image1") << false;
    QTest::newRow("last") << QStringLiteral("Image4") << false;
  }

  void clickOnATilesPixelsAnswersTheDecision() {
    QFETCH(QString, tile);
    QFETCH(bool, right);
    E2eSession session;
    OpenWithRow(session, kBubble, kRow, true);
    if (QTest::currentTestFailed()) return;
    const BubbleState before = StateOf(session);
    QCOMPARE(session.Text(kBubble, "LVerdict"), QString());

    ClickPixels(Tile(session, tile));
    if (right) {
      QCOMPARE(session.Text(kBubble, "LVerdict"), QString(kRightVerdict));
      // The two comparisons up to the exchange are made and the exchange is counted; the tiles
      // travel and end exchanged.
      QCOMPARE(session.Text(kBubble, "LSrav"), QString("2"));
      QCOMPARE(session.Text(kBubble, "LPeres"), QString("1"));
      QVERIFY(session.AnyTimerRunning(kBubble));
      QVERIFY(AnimationEnds(session, kBubble));
      QCOMPARE(session.Values(kBubble), (std::vector<int>{5, 1, 9, 9}));
      QCOMPARE(session.Text(kBubble, "LSelfScore"), QString("Верных ходов: 1 из 1"));
      QCOMPARE(session.TileRowProblem(kBubble), QString());
    } else {
      const QString verdict = session.Text(kBubble, "LVerdict");
      QVERIFY2(verdict.startsWith(kWrongVerdict) && !verdict.startsWith(kGivenUpVerdict),
               qPrintable(verdict));
      QVERIFY(!session.AnyTimerRunning(kBubble));
      QVERIFY(StateOf(session) == before);
      QCOMPARE(session.TileRowProblem(kBubble), QString());
    }
    QCOMPARE(session.Problems(), QStringList());
  }

  void aDoubleClickOnAWrongTileIsOneWrongClick() {
    E2eSession session;
    OpenWithRow(session, kBubble, kRow, true);
    if (QTest::currentTestFailed()) return;
    QLabel* wrong = Tile(session, "Image3");
    // Two double clicks are two of the three wrong clicks allowed, the third makes the move.
    DoubleClickPixels(wrong);
    DoubleClickPixels(wrong);
    QVERIFY(!session.Text(kBubble, "LVerdict").startsWith(kGivenUpVerdict));
    QVERIFY(!session.AnyTimerRunning(kBubble));
    ClickPixels(wrong);
    QVERIFY2(session.Text(kBubble, "LVerdict").startsWith(kGivenUpVerdict),
             qPrintable(session.Text(kBubble, "LVerdict")));
    QVERIFY(session.AnyTimerRunning(kBubble));
    QVERIFY(AnimationEnds(session, kBubble));
    QCOMPARE(session.Text(kBubble, "LSelfScore"), QString("Верных ходов: 0 из 1"));
  }

  void tabVisitsTheTilesInRowOrderAfterTheWindowsOwnControls() {
    E2eSession session;
    OpenWithRow(session, kBubble, kRow, false);
    if (QTest::currentTestFailed()) return;
    QWidget* top = session.Top(kBubble);
    QCOMPARE(FocusedName(top), QString("BBegin"));
    // The step buttons wait while the mode is on, so the focus goes on to the first tile, and Tab
    // goes round the tiles; the core follows every move.
    QVERIFY(SetSelfMode(session, kBubble, true));
    QCOMPARE(FocusedName(top), QString("Image1"));
    for (const char* next : {"Image2", "Image3", "Image4", "Image1"}) {
      PressKey(top, Qt::Key_Tab);
      QCOMPARE(FocusedName(top), QString(next));
      QCOMPARE(session.Host().FocusOf(kBubble), std::optional<std::string>(next));
    }
    PressKey(top, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(FocusedName(top), QString("Image4"));
    QCOMPARE(session.Host().FocusOf(kBubble), std::optional<std::string>("Image4"));
  }

  void whileTheTilesTravelTabVisitsThemWhereTheyStandAsTheCoreOrdersThem() {
    E2eSession session;
    OpenWithRow(session, kBubble, kRow, true);
    if (QTest::currentTestFailed()) return;
    QWidget* top = session.Top(kBubble);
    ClickPixels(Tile(session, kRightTile));
    QCOMPARE(session.Text(kBubble, "LVerdict"), QString(kRightVerdict));
    // The window's clock is held and the exchange taken part of the way by hand: the tile of A[2]
    // has risen above the row and the tile of A[3] sunk below it, so the core orders the tiles by
    // where they stand now, not by the row.
    auto* clock = top->findChild<QTimer*>("Timer1", Qt::FindDirectChildrenOnly);
    QVERIFY(clock != nullptr && clock->isActive());
    clock->stop();
    QCOMPARE(session.Host().Tick(kBubble, "Timer1", 20), 20);
    const std::vector<std::string> coreOrder = session.Host().TabOrder(kBubble);
    QCOMPARE(coreOrder.size(), kRow.size());
    QVERIFY(coreOrder != (std::vector<std::string>{"Image1", "Image2", "Image3", "Image4"}));
    // The clicked tile has the focus; Tab goes round from it in the core's order.
    QCOMPARE(FocusedName(top), kRightTile);
    std::vector<std::string> visited;
    for (std::size_t press = 0; press < coreOrder.size(); ++press) {
      PressKey(top, Qt::Key_Tab);
      visited.push_back(FocusedName(top).toStdString());
    }
    std::vector<std::string> expected = coreOrder;
    const auto focused = std::ranges::find(expected, kRightTile.toStdString());
    QVERIFY(focused != expected.end());
    std::ranges::rotate(expected, std::next(focused));
    QCOMPARE(visited, expected);
    clock->start();
    QVERIFY(AnimationEnds(session, kBubble));
    QCOMPARE(session.Values(kBubble), (std::vector<int>{5, 1, 9, 9}));
  }

  void theArrowKeysMoveTheFocusAmongTheTiles_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("visited");
    QTest::newRow("right") << int(Qt::Key_Right)
                           << QStringList{"Image2", "Image3", "Image4", "Image1"};
    QTest::newRow("down") << int(Qt::Key_Down) << QStringList{"Image2", "Image3"};
    QTest::newRow("left") << int(Qt::Key_Left)
                          << QStringList{"Image4", "Image3", "Image2", "Image1"};
    QTest::newRow("up") << int(Qt::Key_Up) << QStringList{"Image4", "Image3"};
  }

  void theArrowKeysMoveTheFocusAmongTheTiles() {
    QFETCH(int, key);
    QFETCH(QStringList, visited);
    E2eSession session;
    OpenWithRow(session, kBubble, kRow, true);
    if (QTest::currentTestFailed()) return;
    QWidget* top = session.Top(kBubble);
    QCOMPARE(FocusedName(top), QString("Image1"));
    const BubbleState before = StateOf(session);
    for (const QString& next : visited) {
      PressKey(top, static_cast<Qt::Key>(key));
      QCOMPARE(FocusedName(top), next);
      QCOMPARE(session.Host().FocusOf(kBubble), std::optional<std::string>(next.toStdString()));
    }
    // Moving the focus answers nothing.
    QCOMPARE(session.Text(kBubble, "LVerdict"), QString());
    QVERIFY(StateOf(session) == before);
  }

  void enterOrSpaceOnTheFocusedTileClicksIt_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("rightPresses");  // arrow presses from the first tile to the focused
    QTest::addColumn<bool>("right");
    QTest::newRow("Enter on the right tile") << int(Qt::Key_Return) << 1 << true;
    QTest::newRow("Space on the right tile") << int(Qt::Key_Space) << 1 << true;
    QTest::newRow("Enter on a wrong tile") << int(Qt::Key_Return) << 2 << false;
    QTest::newRow("Space on a wrong tile") << int(Qt::Key_Space) << 0 << false;
  }

  void enterOrSpaceOnTheFocusedTileClicksIt() {
    QFETCH(int, key);
    QFETCH(int, rightPresses);
    QFETCH(bool, right);
    E2eSession session;
    OpenWithRow(session, kBubble, kRow, true);
    if (QTest::currentTestFailed()) return;
    QWidget* top = session.Top(kBubble);
    for (int press = 0; press < rightPresses; ++press) PressKey(top, Qt::Key_Right);
    const BubbleState before = StateOf(session);
    PressKey(top, static_cast<Qt::Key>(key));
    if (right) {
      QCOMPARE(session.Text(kBubble, "LVerdict"), QString(kRightVerdict));
      QCOMPARE(session.Text(kBubble, "LPeres"), QString("1"));
      QVERIFY(AnimationEnds(session, kBubble));
      QCOMPARE(session.Values(kBubble), (std::vector<int>{5, 1, 9, 9}));
    } else {
      QVERIFY2(session.Text(kBubble, "LVerdict").startsWith(kWrongVerdict),
               qPrintable(session.Text(kBubble, "LVerdict")));
      QVERIFY(StateOf(session) == before);
    }
    QCOMPARE(session.Problems(), QStringList());
  }

  void theFocusedTileShowsAFrameOverItsUnchangedPicture() {
    E2eSession session;
    OpenWithRow(session, kBubble, kRow, true);
    if (QTest::currentTestFailed()) return;
    QWidget* top = session.Top(kBubble);
    QLabel* tile = Tile(session, kRightTile);
    QVERIFY(!tile->hasFocus());
    const QImage unfocused = Grab(tile);
    QCOMPARE(unfocused, E2eSession::PictureOf("Images/9.jpg"));
    PressKey(top, Qt::Key_Right);
    QVERIFY(tile->hasFocus());
    const QImage focused = Grab(tile);
    QCOMPARE(focused.size(), unfocused.size());
    for (const QPoint& at : EdgePoints(focused)) {
      QVERIFY2(focused.pixel(at) != unfocused.pixel(at) && IsDark(focused.pixel(at)),
               qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
    }
    QCOMPARE(Inside(focused, 3), Inside(unfocused, 3));
    // Moved on, the tile is drawn as before.
    PressKey(top, Qt::Key_Right);
    QCOMPARE(Grab(tile), unfocused);
  }

  void withTheModeOffATileTakesNeitherTheClickNorTheFocus() {
    E2eSession session;
    OpenWithRow(session, kBubble, kRow, false);
    if (QTest::currentTestFailed()) return;
    QWidget* top = session.Top(kBubble);
    QLabel* tile = Tile(session, kRightTile);
    const BubbleState before = StateOf(session);
    const QImage picture = Grab(tile);
    QCOMPARE(tile->cursor().shape(), Qt::ArrowCursor);

    ClickPixels(tile);
    QCOMPARE(FocusedName(top), QString("BBegin"));
    QCOMPARE(session.Host().FocusOf(kBubble), std::optional<std::string>("BBegin"));
    QVERIFY(StateOf(session) == before);
    QCOMPARE(session.Text(kBubble, "LVerdict"), QString());
    // Tab stays on the window's own controls.
    for (int press = 0; press < 5; ++press) {
      PressKey(top, Qt::Key_Tab);
      QVERIFY2(!FocusedName(top).startsWith("Image"), qPrintable(FocusedName(top)));
    }
    QCOMPARE(Grab(tile), picture);

    // On, the tile shows it can be clicked; off again, the focus leaves the tile for the
    // window's own controls.
    QVERIFY(SetSelfMode(session, kBubble, true));
    QCOMPARE(tile->cursor().shape(), Qt::PointingHandCursor);
    ClickPixels(Tile(session, "Image3"));
    QCOMPARE(FocusedName(top), QString("Image3"));
    QVERIFY(SetSelfMode(session, kBubble, false));
    QCOMPARE(tile->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(FocusedName(top), QString("BBegin"));
    QCOMPARE(session.Host().FocusOf(kBubble), std::optional<std::string>("BBegin"));
    QCOMPARE(Grab(Tile(session, "Image3")), E2eSession::PictureOf("Images/1.jpg"));
  }

  void clickOnAPlaceNumbersPixelsAnswersWhereTheElementGoes() {
    // Row 2 4 2 1 in the counting window: the comparisons are answered through the core, then
    // the place of A[1] = 2 (place 2, the label Label7) with the mouse on the label's pixels.
    E2eSession session;
    OpenWithRow(session, kCounting, {2, 4, 2, 1}, true);
    if (QTest::currentTestFailed()) return;
    for (const char* larger : {"Image1", "Image2", "Image3", "Image3", "Image2", "Image2"}) {
      session.Host().Click(kCounting, larger);
      QCOMPARE(session.Text(kCounting, "LVerdict"), QString(kRightVerdict));
      QVERIFY(AnimationEnds(session, kCounting));
    }
    QVERIFY2(session.Text(kCounting, "LTask").contains("A[1] = 2"),
             qPrintable(session.Text(kCounting, "LTask")));
    auto* wrongPlace = session.Find<QLabel>(kCounting, "Label6");
    auto* place = session.Find<QLabel>(kCounting, "Label7");
    ClickPixels(wrongPlace);
    QVERIFY(session.Text(kCounting, "LVerdict").startsWith(kWrongVerdict));
    QVERIFY(!session.AnyTimerRunning(kCounting));
    const QImage unfocused = Grab(place);
    ClickPixels(place);
    QCOMPARE(session.Text(kCounting, "LVerdict"), QString(kRightVerdict));
    QVERIFY(session.AnyTimerRunning(kCounting));
    // The clicked place has the focus and shows the frame.
    QVERIFY(place->hasFocus());
    const QImage focused = Grab(place);
    QVERIFY(IsDark(focused.pixel(0, 0)) && focused.pixel(0, 0) != unfocused.pixel(0, 0));
    QVERIFY(AnimationEnds(session, kCounting));
    QCOMPARE(session.Problems(), QStringList());
  }
};

int main(int argc, char* argv[]) {
  return RunWithOwnSettings<SelfModeTest>(argc, argv);
}
#include "self_mode_test.moc"
