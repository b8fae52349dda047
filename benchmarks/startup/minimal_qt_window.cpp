// The floor of a Qt Widgets program's start-up, for the start-up benchmark: one window with five
// buttons in a layout, shown, and the event loop. Like any real window it sizes itself to its
// texts before it is shown, so its fonts are loaded before the window is mapped.
#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Qt start-up floor"));
  auto* column = new QVBoxLayout(&window);
  for (int n = 1; n <= 5; ++n)
    column->addWidget(new QPushButton(QStringLiteral("Кнопка %1").arg(n)));
  window.show();
  return app.exec();
}
