#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

// A window skin: a picture laid over the whole window in nine parts. The corners
// keep their size, the edges stretch along their side and the middle fills the
// rest; transparent pixels let what lies behind show through.
struct KitWindowSkin {
  QImage picture;
  int border = 0;
};

// The kit's default skin: white, with a one-pixel #B2CBFF frame.
KitWindowSkin default_window_skin();

// The kit's skinned-window control: paints its host window with a skin, under
// every other control of the window, and follows the host's size.
class KitSkinnedWindow : public QWidget {
  Q_OBJECT

 public:
  KitSkinnedWindow(QWidget* host, const KitWindowSkin& skin);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void cover_host();

  int border_;
  QPixmap picture_;
};
