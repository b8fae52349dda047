// Every text of every layout, and every text the windows show while they run, fits its box with
// the installed fonts that stand in for the layouts' faces: a substitute that is too wide would
// cut off captions, comments and the banner. In Russian, the program's own language, and in
// English, whose texts take the same boxes.

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "board/board_params.h"
#include "board/self_mode.h"
#include "board/window_registry.h"
#include "program/program.h"
#include "qt/qt_fonts.h"
#include "qt/qt_host.h"
#include "qt/qt_text.h"
#include "testing/headless_host.h"
#include "tests/qt/own_settings.h"

namespace {

// Every caption the windows' logic sets, by window and control.
class CaptionRecorder : public HeadlessHost {
 public:
  using Texts = std::map<std::pair<WindowId, std::string>, std::set<std::string>>;

  void SetCaption(const Control& control, std::string_view text) override {
    HeadlessHost::SetCaption(control, text);
    texts_[{control.window, control.name}].emplace(text);
  }
  const Texts& Recorded() const { return texts_; }

 private:
  Texts texts_;
};

// A learner who sorts the row to the banner: points at every button and panel before each click
// (some windows explain a button when the mouse rests on it), clicks the enabled step buttons in
// turn and answers the questions of "Проверь себя", right and wrong alternately. Returns whether
// the banner came up.
bool SortToTheBanner(HeadlessHost& host, WindowId id) {
  const WindowLayout& layout = host.WindowOf(id)->Layout();
  for (int round = 0; round < 4000; ++round) {
    if (host.Settle()) return false;
    for (const LayoutRow& row : layout.controls) {
      const bool pointable = row.kind == ControlKind::Button || row.kind == ControlKind::Panel;
      if (pointable && host.TakesInput(id, row.name)) host.Hover(id, row.name);
    }
    if (host.Find(id, "LRezultVibor")->visible) return true;
    if (host.TakesInput(id, "BYes")) {
      host.Click(id, round % 2 == 0 ? "BYes" : "BNo");
      continue;
    }
    bool clicked = false;
    for (const StepButton& button : ParamsOf(id).stepButtons) {
      if (!clicked && host.TakesInput(id, button.name)) {
        host.Click(id, button.name);
        clicked = true;
      }
    }
    if (!clicked) return false;
  }
  return false;
}

// A learner who sorts the row by hand in "Сортирую сам" and misses every decision three times:
// each decision shows its question, its hint and the window's own move. The first tiles are
// clicked in turn, so a decision whose answer is one of them is made right now and then.
// Returns whether the banner came up.
bool SortByHandMissingEveryDecision(HeadlessHost& host, WindowId id) {
  for (int round = 0; round < 4000; ++round) {
    if (host.Settle()) return false;
    if (host.Find(id, "LRezultVibor")->visible) return true;
    host.Click(id, "Image" + std::to_string(1 + round % 2));
  }
  return false;
}

// The widest line of the text in the font.
int TextWidth(const QFont& font, const QString& text) {
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : text.split('\n')) {
    widest = std::max(widest, metrics.horizontalAdvance(line));
  }
  return widest;
}

// Why the control does not show its text whole, or an empty text.
QString Misfit(QWidget* widget) {
  if (auto* label = qobject_cast<QLabel*>(widget)) {
    const int width = TextWidth(label->font(), label->text());
    if (width > label->contentsRect().width()) {
      return QStringLiteral("%1 px in a %2 px label").arg(width).arg(label->contentsRect().width());
    }
    const QRect inside = label->parentWidget()->contentsRect();
    if (label->geometry().right() > inside.right()) {
      return QStringLiteral("the label ends at %1, its panel's inside at %2")
          .arg(label->geometry().right())
          .arg(inside.right());
    }
  } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
    const int width = TextWidth(button->font(), button->text());
    if (width > button->width()) {
      return QStringLiteral("%1 px on a %2 px button").arg(width).arg(button->width());
    }
  }
  return {};
}

}  // namespace

class LayoutFitTest : public QObject {
  Q_OBJECT

 private:
  // The width of a row's parent: a panel of the layout, or the window's client area.
  static int ParentWidth(const WindowLayout& layout, const LayoutRow& row) {
    if (row.parent.empty()) return layout.clientWidth;
    const LayoutRow* parent = layout.Find(row.parent);
    return parent != nullptr ? parent->width : layout.clientWidth;
  }

  static void AddLanguageRows() {
    QTest::addColumn<bool>("english");
    QTest::newRow("Russian") << false;
    QTest::newRow("English") << true;
  }

  static Language LanguageOfRow(bool english) {
    return english ? Language::English : Language::Russian;
  }

 private slots:
  void everyCaptionFitsInsideItsParent_data() { AddLanguageRows(); }
  void everyCaptionFitsInsideItsParent() {
    QFETCH(bool, english);
    // Only the layouts are read; no window is realized.
    QtHost host(QtHostOptions{.language = LanguageOfRow(english)});
    Program program(host);
    QStringList misfits;
    int translated = 0;  // captions shown otherwise than the layout writes them
    for (WindowId id : kCreationOrder) {
      const WindowLayout& layout = program.Get(id).Layout();
      for (const LayoutRow& row : layout.controls) {
        if (row.caption.empty()) continue;
        const bool isLabel = row.kind == ControlKind::Label;
        const bool isRadio = row.kind == ControlKind::RadioButton;
        // A radio button's text has its round mark before it; a group box's title sits inside
        // its frame.
        const bool isButton =
            row.kind == ControlKind::Button || isRadio || row.kind == ControlKind::GroupBox;
        if (!isLabel && !isButton) continue;
        const QFontMetrics metrics(MakeFont(row.font.value_or(layout.font)));
        const QStyle* style = QApplication::style();
        const int mark = isRadio ? style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                       style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
                                 : 0;
        translated += host.Shown(row.caption) != row.caption;
        const int width = metrics.horizontalAdvance(ToQString(host.Shown(row.caption))) + mark;
        const QString where = QString("%1 %2 \"%3\" (%4 px, %5 px room)")
                                  .arg(ToQString(WindowName(id)), ToQString(row.name),
                                       ToQString(host.Shown(row.caption)))
                                  .arg(width)
                                  .arg(isButton ? row.width : ParentWidth(layout, row) - row.left);
        const bool fits =
            isButton ? width <= row.width : row.left + width <= ParentWidth(layout, row);
        if (!fits) misfits << where;
      }
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    QCOMPARE(translated > 0, english);
  }

  // Comments, markers, counters and questions change with every step: two-digit indices and
  // values, the longest comments, the verdicts of "Проверь себя". The texts are gathered from
  // whole sorts of every demonstration window at its largest row on the headless host, then set
  // on the real widgets, in the language of the row.
  void everyTextTheWindowsShowWhileSortingFitsItsBox_data() { AddLanguageRows(); }
  void everyTextTheWindowsShowWhileSortingFitsItsBox() {
    QFETCH(bool, english);
    CaptionRecorder recorder;
    {
      Program program(recorder);
      StartUp(program, recorder);
      for (WindowId id : kDemoWindows) {
        recorder.Click(WindowId::TMainForm, FactsOf(id).mainMenuButton);
        QVERIFY2(recorder.IsShown(id), WindowName(id).data());
        QCOMPARE(recorder.WindowOf(id)->Values().size(), std::size_t(FactsOf(id).tileCount));
        for (const char* row : {"N2", "N2", "NDescending", "NFewDistinct", "NCheck", "N2",
                                "NDescending", "NAscending"}) {
          if (std::string_view(row) == "NCheck") {
            recorder.Menu(id, "NCheck");  // the following rows are sorted answering questions
            continue;
          }
          recorder.Menu(id, row);
          const QString where = QStringLiteral("%1 after %2").arg(WindowName(id).data(), row);
          QVERIFY2(SortToTheBanner(recorder, id), qPrintable(where));
        }
        // By hand: every question, hint and move the window makes itself.
        recorder.Menu(id, "NSelf");
        for (const char* row : {"N2", "NDescending", "NFewDistinct"}) {
          recorder.Menu(id, row);
          const QString where =
              QStringLiteral("%1 by hand after %2").arg(WindowName(id).data(), row);
          QVERIFY2(SortByHandMissingEveryDecision(recorder, id), qPrintable(where));
        }
        recorder.Menu(id, "NSelf");
        // The widest score: every decision of the counting window's 15 elements made right.
        recorder.SetCaption(Control(id, "LSelfScore"), SelfScoreText({.right = 120, .made = 120}));
        recorder.Menu(id, "N3");  // back to the main menu
      }
    }

    QtHost host(QtHostOptions{.language = LanguageOfRow(english)});
    Program program(host);
    StartUp(program, host);
    QStringList misfits;
    int checked = 0;
    int translated = 0;
    for (const auto& [control, texts] : recorder.Recorded()) {
      const auto& [id, name] = control;
      host.ShowWindow(id);
      QWidget* widget = host.WindowWidget(id)->findChild<QWidget*>(ToQString(name));
      if (widget == nullptr) continue;  // the window's own title
      const LayoutRow* row = program.Get(id).Layout().Find(name);
      for (const std::string& text : texts) {
        host.SetCaption(Control(id, name), text);
        translated += host.Shown(text) != text;
        QString why = Misfit(widget);
        // The task shares its line with the score: it must end inside its own box.
        if (why.isEmpty() && name == "LTask" && row != nullptr) {
          const int width = TextWidth(widget->font(), ToQString(host.Shown(text)));
          if (width > row->width)
            why = QStringLiteral("%1 px in a %2 px box").arg(width).arg(row->width);
        }
        if (!why.isEmpty()) {
          misfits << QStringLiteral("%1 %2 \"%3\": %4")
                         .arg(WindowName(id).data(), ToQString(name),
                              ToQString(host.ShownCaption(*host.Find(id, name))), why);
        }
        ++checked;
      }
      host.HideWindow(id);
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("\n")));
    QVERIFY(checked > 1000);
    QCOMPARE(translated > 0, english);
  }
};

int main(int argc, char* argv[]) {
  return RunWithOwnSettings<LayoutFitTest>(argc, argv);
}
#include "layout_fit_test.moc"
