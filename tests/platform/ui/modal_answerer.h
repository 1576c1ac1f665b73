#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

// While it lives, hands each modal widget that becomes active (a dialog, a
// message box) to answer, once, from inside that widget's own event loop.
class ModalAnswerer {
 public:
  explicit ModalAnswerer(std::function<void(QWidget&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
  }

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == answered_.data()) return;
    answered_ = modal;
    answer_(*modal);
  }

  std::function<void(QWidget&)> answer_;
  QTimer timer_;
  QPointer<QWidget> answered_;
};
