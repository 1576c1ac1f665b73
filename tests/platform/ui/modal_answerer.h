#pragma once

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

// While it lives, hands each modal widget (a dialog, a message box) to answer,
// once, from inside that widget's own event loop - as a user would, once it
// has become the active window, or after a second if the platform never says so.
// A dialog still open a second after its answer is closed.
class ModalAnswerer {
 public:
  explicit ModalAnswerer(std::function<void(QWidget&)> answer) : answer_(std::move(answer)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(5);
  }

 private:
  void poll() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (modal == answered_.data()) {
      // An answer that did not close it must not hang the test; the checks after tell.
      if (++polls_waiting_ == patience_polls) modal->close();
      return;
    }
    if (!modal->isActiveWindow() && ++polls_waiting_ < patience_polls) return;
    polls_waiting_ = 0;
    answered_ = modal;
    answer_(*modal);
  }

  static constexpr int patience_polls = 200;

  std::function<void(QWidget&)> answer_;
  int polls_waiting_ = 0;
  QTimer timer_;
  QPointer<QWidget> answered_;
};
