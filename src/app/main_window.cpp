/*
 * Builds the main window: a frameless 900 x 550 window with the preview box on the left and a
 * three-page tab control on the right, plus exit, copy and save-to-desktop buttons. Each tab page
 * gets the same grid and three buttons. The constructor makes every control first and stores it in
 * its public member, then marks the background and the preview as drag handles, and only then
 * binds handlers, so each handler lambda finds its controls already set. Painting fills the window
 * white and draws the outline image over it.
 */
#include "app/main_window.h"

#include <QPainter>

#include "app/grid_backup_handlers.h"
#include "app/main_window_events.h"
#include "app/page_previews.h"
#include "app/page_switching.h"
#include "app/picture_output_handlers.h"
#include "platform/grid/page_grid.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/advanced_grid.h"
#include "platform/ui/button.h"
#include "platform/ui/control_font.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/window_layer.h"

namespace {

// Heights handed to control_font for the button captions and the tab titles.
constexpr int button_font_height = 14;
constexpr int tab_font_height = 12;

// Captions are written here in UTF-8 and converted to GBK, the text type Button takes.
Button* make_button(QWidget* parent, QRect place, const char* text) {
  return new Button(parent, place, utf8_to_gbk(text), control_font(button_font_height));
}

// One page of the tabs: its grid and its three buttons, in the same places on
// every page, relative to the tab control.
struct PageControls {
  AdvancedGrid* grid;
  Button* preview;
  Button* save;
  Button* import;
};

// Places are in the page's coordinates: the grid spans 8..256 across and 32..440 down, and the
// buttons sit 8 below it at 448, side by side within the same span (8+96=104, 110+67=177,
// 184+71=255).
PageControls make_page(QWidget& page) {
  return {new AdvancedGrid(&page, QRect(8, 32, 248, 408), page_grid_definition()),
          make_button(&page, QRect(8, 448, 96, 32), "左侧预览"),
          make_button(&page, QRect(110, 448, 67, 32), "保存"),
          make_button(&page, QRect(184, 448, 71, 32), "导入")};
}

}  // namespace

WindowDefinition main_window_definition() {
  WindowDefinition definition;
  definition.width = 900;
  definition.height = 550;
  definition.left = 50;
  definition.top = 50;
  definition.centred = true;
  definition.frame = WindowFrame::none;
  // The caption is converted to GBK like every other text the window layer takes.
  definition.caption = utf8_to_gbk("PC澜舟充值中心");
  definition.in_task_bar = true;
  definition.minimise_box = true;
  definition.visible = true;
  return definition;
}

MainWindow::MainWindow(PurchaseTemplateWindow* purchase_template, AccountTemplateWindow* account_template)
    : Window(main_window_definition()),
      purchase_template(purchase_template),
      account_template(account_template),
      // Stored grey, the cheaper to decode; drawn without a conversion at every paint.
      outline_(QImage(QStringLiteral(":/main_window/outline.png")).convertToFormat(QImage::Format_RGB32)) {
  setObjectName(QStringLiteral("main_window"));
  exit_button = make_button(this, QRect(8, 8, 128, 32), "退出软件");
  preview_picture_box = new PictureBox(this, QRect(9, 75, 600, 400));
  // The order fixes the tab indices that page() below and main_window_tab_changed rely on: 0
  // service, 1 game, 2 account.
  const std::vector<GbkText> titles = {utf8_to_gbk("服务开通"), utf8_to_gbk("游戏充值"),
                                       utf8_to_gbk("我的账户")};
  page_tabs = new TabControl(this, QRect(621, 8, 264, 488), titles, control_font(tab_font_height));
  copy_button = make_button(this, QRect(621, 504, 128, 32), "复制剪辑板");
  save_to_desktop_button = make_button(this, QRect(757, 504, 128, 32), "保存桌面");

  // Each page's controls are copied into named members, so handlers and other files reach them
  // without going through the tab control.
  const PageControls service = make_page(page_tabs->page(0));
  service_grid = service.grid;
  service_preview_button = service.preview;
  service_save_button = service.save;
  service_import_button = service.import;
  const PageControls game = make_page(page_tabs->page(1));
  game_grid = game.grid;
  game_preview_button = game.preview;
  game_save_button = game.save;
  game_import_button = game.import;
  const PageControls account = make_page(page_tabs->page(2));
  account_grid = account.grid;
  account_preview_button = account.preview;
  account_save_button = account.save;
  account_import_button = account.import;

  // With no frame to grab, both the window's own background and the preview box move the window
  // when dragged.
  make_drag_handle(*this, *this);
  make_drag_handle(*preview_picture_box, *this);
  // Bound last, because the lambdas dereference the control pointers filled in above.
  bind_handlers();
}

// Only the service and account grids get an edit handler, so a finished edit in the game grid does
// not recompose its page.
void MainWindow::bind_handlers() {
  handlers.created = [this] { main_window_created(*this); };
  handlers.got_focus = [this] { main_window_got_focus(*this); };
  // Takes no capture: ending the program needs nothing from the window.
  handlers.will_be_destroyed = [] { main_window_will_be_destroyed(); };
  page_tabs->handlers.tab_changed = [this] { main_window_tab_changed(*this); };
  service_grid->handlers.cell_edit_finished = [this] { main_window_service_grid_edit_finished(*this); };
  account_grid->handlers.cell_edit_finished = [this] { main_window_account_grid_edit_finished(*this); };

  // Takes no capture either; the exit handler ends the program without touching the window.
  exit_button->handlers.clicked = [] { main_window_exit_button_clicked(); };
  copy_button->handlers.clicked = [this] { main_window_copy_button_clicked(*this); };
  save_to_desktop_button->handlers.clicked = [this] { main_window_save_to_desktop_button_clicked(*this); };
  service_preview_button->handlers.clicked = [this] { main_window_service_preview_button_clicked(*this); };
  service_save_button->handlers.clicked = [this] { main_window_service_save_button_clicked(*this); };
  service_import_button->handlers.clicked = [this] { main_window_service_import_button_clicked(*this); };
  game_preview_button->handlers.clicked = [this] { main_window_game_preview_button_clicked(*this); };
  game_save_button->handlers.clicked = [this] { main_window_game_save_button_clicked(*this); };
  game_import_button->handlers.clicked = [this] { main_window_game_import_button_clicked(*this); };
  account_preview_button->handlers.clicked = [this] { main_window_account_preview_button_clicked(*this); };
  account_save_button->handlers.clicked = [this] { main_window_account_save_button_clicked(*this); };
  account_import_button->handlers.clicked = [this] { main_window_account_import_button_clicked(*this); };
}

// Any part of the window beyond the outline image's size stays white.
void MainWindow::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  painter.drawImage(QPoint(0, 0), outline_);
}
