#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "platform/runtime/gbk_text.h"

class QTabBar;

// A tab control whose pages share its own area: a control placed on a page
// takes its place relative to the tab control's top-left corner, so a page's
// controls sit under the tab strip by their own coordinates. Only the current
// page is visible. It does not take the focus with the Tab key.
class TabControl : public QWidget {
  Q_OBJECT

 public:
  TabControl(QWidget* parent, const QRect& place, const std::vector<GbkText>& titles, const QFont& font);

  struct Handlers {
    // After the user has selected another tab.
    std::function<void()> tab_changed;
  } handlers;

  // The page to put a tab's controls on.
  QWidget& page(int tab) const { return *pages_.at(static_cast<std::size_t>(tab)); }
  int tab_count() const { return static_cast<int>(pages_.size()); }

  // tab_control_current_tab: the current tab, counted from 0.
  int current_tab() const;
  void set_current_tab(int tab);

  // The height of the tab strip; the page frame begins under it.
  int strip_height() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void show_current_page();

  QTabBar* bar_;
  std::vector<QWidget*> pages_;
};
