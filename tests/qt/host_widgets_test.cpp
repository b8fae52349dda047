// The Qt host builds a window from its layout table: names, places, kinds, fonts and labels.

#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <QtTest>
#include <memory>

#include "fixture_window.h"
#include "qt/qt_fonts.h"
#include "qt/qt_host.h"

// Realizes the fixture window and reads the resulting widgets back through Qt's own calls, to
// compare them with what the layout asks for. A new host and window are built for each test row,
// and top_ is the widget from which the tests find menus, timers and controls by object name.
// Several tests then change a control through the host, using its Control handle, and read the
// same widget again. The window is never shown here, so the checks rest on geometry and
// properties, not on what is painted.
class HostWidgetsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<FixtureWindow> window_;
  // Not owned here: each init sets it anew, and it must not be used once cleanup has dropped the
  // host.
  QWidget* top_ = nullptr;

  // Searches at any depth, so a picture inside a panel is found as well. Gives null when no child
  // has that name or when the child is not a T.
  template <class T = QWidget>
  T* Child(const char* name) {
    return top_->findChild<T*>(name);
  }

 private slots:
  void init() {
    host_ = std::make_unique<QtHost>();
    window_ = std::make_unique<FixtureWindow>(*host_, WindowId::TForm1);
    host_->Realize(*window_);
    // Asking for the window's widget also builds its controls if they do not exist yet, so the
    // searches below it find them.
    top_ = host_->WindowWidget(WindowId::TForm1);
  }

  void cleanup() {
    host_.reset();
    window_.reset();
  }

  void windowIsNamedAfterItsClassAndTitledWithItsCaption() {
    QVERIFY(top_ != nullptr);
    QCOMPARE(top_->objectName(), QString("TForm1"));
    QCOMPARE(top_->windowTitle(), QString("Проба окна"));
    QVERIFY(!top_->isVisible());  // realizing shows nothing
    QCOMPARE(top_->pos(), QPoint(50, 60));
    // The application has no icon in this test, so this is the window's own.
    QVERIFY(!top_->windowIcon().isNull());
  }

  void clientAreaLiesBelowTheMenuBar() {
    auto* menuBar = top_->findChild<QMenuBar*>();
    QVERIFY(menuBar != nullptr);
    // The bar's height depends on style and font, so it is read, not written down. With a bar of
    // 22 pixels the window would be 480 by 342, and BBegin, at 40 in the layout, would lie at 62.
    const int menuHeight = menuBar->height();
    QVERIFY(menuHeight > 0);
    QCOMPARE(top_->size(), QSize(480, 320 + menuHeight));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(top_->minimumSize(), top_->maximumSize());
    // Control positions are in the client area's coordinates.
    QCOMPARE(Child("BBegin")->mapTo(top_, QPoint(0, 0)), QPoint(10, 40 + menuHeight));
  }

  void controlsCarryTheirLayoutNamesKindsAndGeometry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("parentName");
    QTest::newRow("button") << "BBegin"
                            << "QPushButton" << QRect(10, 40, 120, 30) << "";
    QTest::newRow("panel") << "PanelVibor1"
                           << "QFrame" << QRect(250, 40, 100, 100) << "";
    // The place is relative to the panel: (5, 6) inside a panel at (250, 40) is (255, 46) in the
    // client area.
    QTest::newRow("picture in panel") << "ImageMin"
                                      << "QLabel" << QRect(5, 6, 50, 50) << "PanelVibor1";
    QTest::newRow("edit") << "Edit1"
                          << "QLineEdit" << QRect(150, 200, 60, 24) << "";
  }

  void controlsCarryTheirLayoutNamesKindsAndGeometry() {
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(QString, parentName);
    QWidget* widget = Child(name.toUtf8().constData());
    QVERIFY2(widget != nullptr, qPrintable(name));
    // Accepts subclasses too, so the host is free to use a class of its own derived from the Qt
    // one.
    QVERIFY(widget->inherits(className.toUtf8().constData()));
    QCOMPARE(widget->geometry(), geometry);
    // An empty parentName leaves the parent unchecked; it does not mean that there is none.
    if (!parentName.isEmpty()) QCOMPARE(widget->parentWidget()->objectName(), parentName);
  }

  void labelKeepsItsLayoutBoxWhenTheTextFits() {
    auto* label = Child<QLabel>("LComment");
    QVERIFY(label != nullptr);
    QCOMPARE(label->geometry().topLeft(), QPoint(10, 8));
    // A lower bound, because a label may be widened to fit its text.
    QVERIFY(label->width() >= 200);
    QCOMPARE(label->text(), QString("***"));
    QVERIFY(!label->wordWrap());
  }

  // A face substituted for a wider one must not cut the end of a caption off.
  void fixedLabelGrowsRatherThanClipItsText() {
    auto* label = Child<QLabel>("LNarrow");
    QVERIFY(label->width() >= label->sizeHint().width());
    // No caption has been set yet, so this growth must already happen when the window is built.
    QVERIFY(label->width() > 20);
    host_->SetCaption(Control(WindowId::TForm1, "LNarrow"), "Ещё более длинная подпись в строку");
    QVERIFY(label->width() >= label->sizeHint().width());
  }

  void centredLabelDrawsItsTextInTheMiddleOfItsBox() {
    auto* centred = Child<QLabel>("LCentred");
    QVERIFY(centred->alignment() & Qt::AlignHCenter);
    // Centring depends on the box keeping its width: a label shrunk to its text would have no
    // middle to draw in.
    QCOMPARE(centred->width(), 50);
    QVERIFY(Child<QLabel>("LComment")->alignment() & Qt::AlignLeft);
  }

  void autoSizeLabelFollowsItsCaption() {
    auto* label = Child<QLabel>("LAuto");
    const Control autoLabel(WindowId::TForm1, "LAuto");
    host_->SetCaption(autoLabel, "Короткая");
    const int shortWidth = label->width();
    QCOMPARE(label->size(), label->sizeHint());
    host_->SetCaption(autoLabel, "Гораздо более длинная подпись");
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->width() > shortWidth);
    // Going back to the short caption shows that the label shrinks as well as grows, and that its
    // top left corner stays where it was.
    host_->SetCaption(autoLabel, "Короткая");
    QCOMPARE(label->width(), shortWidth);
    QCOMPARE(label->pos(), QPoint(300, 200));
  }

  void timerIsNamedStoppedAndPacedAtSixteenMilliseconds() {
    auto* timer = top_->findChild<QTimer*>("Timer1");
    QVERIFY(timer != nullptr);
    // Building the window must not start its timers; they wait for SetTimerEnabled.
    QVERIFY(!timer->isActive());
    QCOMPARE(timer->interval(), 16);
  }

  void menuItemsFollowTheTableWithSeparators() {
    auto* menuBar = top_->findChild<QMenuBar*>();
    const QList<QAction*> top = menuBar->actions();
    QCOMPARE(top.size(), 1);
    QCOMPARE(top[0]->text(), QString("&Меню"));
    QCOMPARE(top[0]->objectName(), QString("N1"));
    QStringList names;
    QList<bool> separators;
    for (QAction* action : top[0]->menu()->actions()) {
      names << action->objectName();
      separators << action->isSeparator();
    }
    // actions() keeps the order of the menu, so both lists check the order too. The separator N5
    // is an action with a name like the others.
    QCOMPARE(names, QStringList({"N2", "N5", "N6"}));
    QCOMPARE(separators, QList<bool>({false, true, false}));
  }

  void buttonsShowAHandCursorAndEditsKeepTheirLimit() {
    QCOMPARE(Child("BBegin")->cursor().shape(), Qt::PointingHandCursor);
    auto* edit = Child<QLineEdit>("Edit1");
    QCOMPARE(edit->text(), QString("15"));
    QVERIFY(edit->validator() != nullptr);
    // validate() takes its text and cursor position by reference and may change them, so both must
    // be variables.
    QString six = "123456";
    QString five = "12345";
    int position = 0;
    // Invalid, unlike Intermediate, makes the edit refuse the keystroke, so a sixth digit cannot
    // be typed.
    QCOMPARE(edit->validator()->validate(six, position), QValidator::Invalid);
    QCOMPARE(edit->validator()->validate(five, position), QValidator::Acceptable);
  }

  void layoutFontsAreSubstitutedWithPixelSizes() {
    const QFont font = Child("LComment")->font();
    // family() tells the face that was asked for, not the one found on the system; the test of the
    // substitutes below checks the latter.
    QCOMPARE(font.family(), QString("Z003"));
    QCOMPARE(font.pixelSize(), 37);
    QVERIFY(font.bold());
    QVERIFY(font.italic());
    // A control without a font of its own takes the window's.
    QCOMPARE(Child("BBegin")->font().family(), QString("Liberation Sans"));
    QCOMPARE(Child("BBegin")->font().pixelSize(), 11);
  }

  void everyLayoutFaceHasAnInstalledCyrillicSubstitute_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("installed");
    QTest::newRow("Monotype Corsiva") << "Monotype Corsiva"
                                      << "Z003";
    QTest::newRow("Times New Roman") << "Times New Roman"
                                     << "Liberation Serif";
    QTest::newRow("Georgia") << "Georgia"
                             << "Liberation Serif";
    QTest::newRow("Arial") << "Arial"
                           << "Liberation Sans";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << "Liberation Sans";
    QTest::newRow("Tahoma") << "Tahoma"
                            << "Liberation Sans";
    QTest::newRow("Trebuchet MS") << "Trebuchet MS"
                                  << "Liberation Sans";
    QTest::newRow("System") << "System"
                            << "Liberation Sans";
    QTest::newRow("Comic Sans MS") << "Comic Sans MS"
                                   << "Comfortaa";
  }

  // Guards against a substitute that is missing on the system, which would fall back silently.
  void everyLayoutFaceHasAnInstalledCyrillicSubstitute() {
    QFETCH(QString, face);
    QFETCH(QString, installed);
    const std::string faceText = face.toStdString();
    // Checks the substitution alone; the lines below check that the system really has that face.
    QCOMPARE(SubstituteFace(faceText), installed);
    const QFont font = MakeFont(Font{.face = faceText, .pixelSize = 19});
    // Two packages may install the same family; Qt then adds the foundry, as in "Z003 [urw]".
    const QString matched = QFontInfo(font).family();
    // The opening bracket is part of the prefix, so "Liberation Sans [x]" passes while "Liberation
    // Sans Narrow" does not.
    QVERIFY2(matched == installed || matched.startsWith(installed + " ["), qPrintable(matched));
    // A family can be installed and still lack Cyrillic letters, so one of them is looked up in
    // the font itself.
    QVERIFY(QFontMetrics(font).inFontUcs4(U'Ж'));
  }

  void textColourComesFromTheLayoutAndSetFontColor() {
    QWidget* label = Child("LComment");
    // WindowText is the palette role in which a QLabel draws its text.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    host_->SetFontColor(Control(WindowId::TForm1, "LComment"), kRed);
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
  }
};

QTEST_MAIN(HostWidgetsTest)
#include "host_widgets_test.moc"
