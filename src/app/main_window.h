#pragma once

#include <QImage>
#include <QPointer>

#include "compose/account_template_window.h"
#include "compose/purchase_template_window.h"
#include "platform/ui/window.h"

class AdvancedGrid;
class Button;
class PictureBox;
class TabControl;

// The one window the user works in: the preview on the left, the page tabs
// with their grids and buttons on the right. Frameless, white with a grey
// outline, dragged by its background or the preview.
class MainWindow : public Window {
  Q_OBJECT

 public:
  // The templates stay loaded for the whole run; page switching writes their
  // base pictures and the compositions fill them.
  MainWindow(PurchaseTemplateWindow* purchase_template, AccountTemplateWindow* account_template);

  Button* exit_button = nullptr;
  PictureBox* preview_picture_box = nullptr;
  TabControl* page_tabs = nullptr;
  Button* copy_button = nullptr;
  Button* save_to_desktop_button = nullptr;

  AdvancedGrid* service_grid = nullptr;
  Button* service_preview_button = nullptr;
  Button* service_save_button = nullptr;
  Button* service_import_button = nullptr;

  AdvancedGrid* game_grid = nullptr;
  Button* game_preview_button = nullptr;
  Button* game_save_button = nullptr;
  Button* game_import_button = nullptr;

  AdvancedGrid* account_grid = nullptr;
  Button* account_preview_button = nullptr;
  Button* account_save_button = nullptr;
  Button* account_import_button = nullptr;

  QPointer<PurchaseTemplateWindow> purchase_template;
  QPointer<AccountTemplateWindow> account_template;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void bind_handlers();

  QImage outline_;
};

WindowDefinition main_window_definition();
