/*
 * Builds a tab control from a QTabBar strip and one full-size page per title, showing only the
 * page at the strip's current index. The pages are made after the strip, so the strip is raised to
 * stay over them. A grey frame is painted from the strip's bottom edge down.
 */
#include "platform/ui/tab_control.h"

#include <QPainter>
#include <QTabBar>

#include "platform/runtime/code_page.h"

namespace {

// A page covers the whole control but lets presses between its controls fall
// to nothing, so they neither reach the tab strip's neighbours nor drag the window.
class TabPage : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // The press stays accepted and is not passed to the base class, so it stops at the page.
  void mousePressEvent(QMouseEvent* /*event*/) override {}
};

const QColor frame_colour(204, 204, 204);

}  // namespace

TabControl::TabControl(QWidget* parent, const QRect& place, const std::vector<GbkText>& titles,
                       const QFont& font)
    : QWidget(parent), bar_(new QTabBar(this)) {
  setGeometry(place);
  setFocusPolicy(Qt::NoFocus);
  bar_->setFont(font);
  bar_->setFocusPolicy(Qt::NoFocus);
  bar_->setDrawBase(false);
  bar_->setExpanding(false);
  for (const GbkText& title : titles) {
    bar_->addTab(QString::fromStdString(gbk_to_utf8(title)));
    auto* page = new TabPage(this);
    page->setGeometry(rect());
    pages_.push_back(page);
  }
  bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
  bar_->raise();
  show_current_page();
  // The connection is made after the tabs are added, so the strip's first selection of tab 0
  // raises no handler. A set_current_tab to a different index raises it like a click.
  connect(bar_, &QTabBar::currentChanged, this, [this] {
    show_current_page();
    if (handlers.tab_changed) handlers.tab_changed();
  });
}

int TabControl::current_tab() const { return bar_->currentIndex(); }

void TabControl::set_current_tab(int tab) { bar_->setCurrentIndex(tab); }

int TabControl::strip_height() const { return bar_->height(); }

void TabControl::show_current_page() {
  for (int tab = 0; tab < tab_count(); ++tab) page(tab).setVisible(tab == current_tab());
}

void TabControl::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(frame_colour);
  painter.drawRect(QRect(0, strip_height() - 1, width() - 1, height() - strip_height()));
}
