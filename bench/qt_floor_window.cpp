// The yardstick of start-up: the least a Qt Widgets program does to put one
// 900 × 550 window on the screen, mapped and painted. startup_bench starts it
// and the program in turns and times both the same way.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(900, 550);
  window.show();
  return QApplication::exec();
}
