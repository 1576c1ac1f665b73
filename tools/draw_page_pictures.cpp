// Draws the main window's outline picture and the three built-in base pictures
// of our fictional recharge centre "澜舟充值中心", with the places of the item
// texts and pictures left empty, into the assets folder:
//   draw_page_pictures <assets folder>
// Run it again after changing a picture and commit what it writes.

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <vector>

#include "asset_generator.h"

namespace {

const QColor page_background(244, 246, 250);
const QColor card_border(221, 228, 238);
const QColor text_grey(102, 102, 105);
const QColor light_grey(153, 153, 153);
const QColor brand_blue(30, 110, 200);
const QColor brand_deep(18, 72, 140);

QFont face(int pixels, bool bold = false) {
  QFont font(QStringLiteral("WenQuanYi Micro Hei"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

void text(QPainter& painter, const QRect& box, const char* words, int pixels, const QColor& colour,
          int alignment = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false) {
  painter.setFont(face(pixels, bold));
  painter.setPen(colour);
  painter.drawText(box, alignment, QString::fromUtf8(words));
}

void card(QPainter& painter, const QRect& box) {
  painter.setPen(card_border);
  painter.setBrush(Qt::white);
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  painter.setBrush(Qt::NoBrush);
}

// The wave-and-boat mark of the recharge centre, our own drawing.
void brand_mark(QPainter& painter, QPoint origin, const QColor& accent) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(accent);
  painter.drawEllipse(QRect(origin, QSize(40, 40)));
  painter.setBrush(Qt::white);
  QPainterPath sail;
  sail.moveTo(origin + QPointF(21, 8));
  sail.lineTo(origin + QPointF(21, 26));
  sail.lineTo(origin + QPointF(10, 26));
  sail.closeSubpath();
  painter.drawPath(sail);
  QPainterPath hull;
  hull.moveTo(origin + QPointF(8, 28));
  hull.lineTo(origin + QPointF(32, 28));
  hull.lineTo(origin + QPointF(27, 33));
  hull.lineTo(origin + QPointF(13, 33));
  hull.closeSubpath();
  painter.drawPath(hull);
  painter.setBrush(Qt::NoBrush);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

// The top bar (the welcome line's place at 868..1108 left empty), the header
// with the mark and the navigation, the current page's tab underlined.
void page_head(QPainter& painter, int width, int current_tab, const QColor& accent) {
  painter.fillRect(QRect(0, 0, width, 24), QColor(250, 250, 250));
  painter.fillRect(QRect(0, 23, width, 1), QColor(232, 232, 232));
  text(painter, QRect(150, 0, 300, 24), "澜舟充值中心 · 演示站点", 12, light_grey);
  text(painter, QRect(1116, 0, 120, 24), "帮助  |  退出", 12, light_grey);

  QLinearGradient band(0, 24, 0, 100);
  band.setColorAt(0, Qt::white);
  band.setColorAt(1, QColor(240, 245, 252));
  painter.fillRect(QRect(0, 24, width, 76), band);
  painter.fillRect(QRect(0, 99, width, 1), card_border);
  brand_mark(painter, QPoint(150, 42), accent);
  text(painter, QRect(200, 38, 220, 48), "澜舟充值中心", 26, brand_deep, Qt::AlignLeft | Qt::AlignVCenter,
       true);

  const char* tabs[] = {"首页", "服务开通", "游戏充值", "我的账户"};
  for (int i = 0; i < 4; ++i) {
    const QRect box(640 + i * 120, 50, 110, 32);
    const bool current = i == current_tab;
    text(painter, box, tabs[i], 16, current ? accent : QColor(60, 60, 60), Qt::AlignCenter, current);
    if (current) painter.fillRect(QRect(box.left() + 20, 96, 70, 3), accent);
  }
}

void page_foot(QPainter& painter, int width, int top, int height) {
  painter.fillRect(QRect(0, top, width, height), QColor(236, 239, 244));
  text(painter, QRect(0, top, width, height), "澜舟充值中心（虚构示例）· 页面样张仅供演示 · © 澜舟", 12,
       light_grey, Qt::AlignCenter);
}

// Service-opening and game top-up: the breadcrumb, the item card with its
// empty places on the left, the success panel on the right.
QImage purchase_page(int current_tab, const QColor& accent, const char* panel_title) {
  QImage image(1280, 916, QImage::Format_RGB32);
  image.fill(page_background);
  QPainter painter(&image);
  page_head(painter, 1280, current_tab, accent);

  text(painter, QRect(150, 131, 68, 24), "当前位置：", 14, text_grey);
  card(painter, QRect(140, 168, 1000, 400));
  painter.fillRect(QRect(141, 169, 998, 4), accent);
  painter.fillRect(QRect(356, 196, 1, 344), card_border);

  // The success panel: a ticked circle over the notice's place (359..1135, 314..383).
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(82, 186, 106));
  painter.drawEllipse(QRect(717, 228, 60, 60));
  painter.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(QPolygon({QPoint(732, 258), QPoint(743, 269), QPoint(763, 246)}));
  painter.setRenderHint(QPainter::Antialiasing, false);
  text(painter, QRect(359, 196, 776, 24), panel_title, 14, light_grey, Qt::AlignCenter);

  for (int i = 0; i < 2; ++i) {
    const QRect button(617 + i * 140, 420, 120, 36);
    painter.setPen(i == 0 ? accent : card_border);
    painter.setBrush(i == 0 ? accent : QColor(Qt::white));
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    text(painter, button, i == 0 ? "继续充值" : "返回首页", 14, i == 0 ? QColor(Qt::white) : text_grey,
         Qt::AlignCenter);
  }
  painter.setBrush(Qt::NoBrush);
  text(painter, QRect(359, 480, 776, 20), "如有疑问，请联系澜舟客服中心（示例）", 12, light_grey,
       Qt::AlignCenter);

  card(painter, QRect(140, 588, 1000, 220));
  text(painter, QRect(164, 604, 400, 28), "温馨提示", 16, QColor(40, 40, 40),
       Qt::AlignLeft | Qt::AlignVCenter, true);
  const char* tips[] = {"1. 开通或充值成功后，权益一般在数分钟内到账。",
                        "2. 本页面为虚构的示例页面，不对应任何真实服务。",
                        "3. 充值记录可在「我的账户」中查看。"};
  for (int i = 0; i < 3; ++i) text(painter, QRect(164, 644 + i * 34, 900, 28), tips[i], 13, text_grey);
  page_foot(painter, 1280, 848, 68);
  return image;
}

// The account template's avatar box, in its window, and the left edge of the
// base picture in that window.
constexpr QRect account_avatar_box(154, 118, 56, 56);
constexpr int account_base_left = -3;

// The account page: the member card with the avatar, name and balance places
// left empty, and an empty record list.
QImage account_page() {
  QImage image(1280, 737, QImage::Format_RGB32);
  image.fill(page_background);
  QPainter painter(&image);
  page_head(painter, 1280, 3, brand_blue);

  card(painter, QRect(140, 106, 1000, 190));
  painter.setPen(card_border);
  // One pixel outside the avatar box all round; drawRect strokes the right and
  // bottom lines one pixel past the rectangle.
  const QRect frame = account_avatar_box.adjusted(-1, -1, 1, 1).translated(-account_base_left, 0);
  painter.drawRect(frame.adjusted(0, 0, -1, -1));
  text(painter, QRect(391, 160, 200, 20), "账户余额", 13, light_grey);
  painter.fillRect(QRect(760, 126, 1, 150), card_border);
  text(painter, QRect(790, 140, 320, 24), "快捷入口", 14, QColor(40, 40, 40),
       Qt::AlignLeft | Qt::AlignVCenter, true);
  const char* links[] = {"充值Lumo币", "服务开通", "游戏充值", "交易记录"};
  for (int i = 0; i < 4; ++i) {
    const QRect button(790 + (i % 2) * 160, 180 + (i / 2) * 48, 140, 36);
    painter.setPen(card_border);
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    text(painter, button, links[i], 13, brand_blue, Qt::AlignCenter);
  }

  card(painter, QRect(140, 316, 1000, 360));
  text(painter, QRect(164, 330, 300, 28), "最近充值记录", 16, QColor(40, 40, 40),
       Qt::AlignLeft | Qt::AlignVCenter, true);
  painter.fillRect(QRect(160, 370, 960, 36), QColor(246, 248, 251));
  const char* columns[] = {"时间", "业务", "金额", "状态"};
  for (int i = 0; i < 4; ++i) text(painter, QRect(180 + i * 240, 370, 220, 36), columns[i], 13, text_grey);
  text(painter, QRect(160, 420, 960, 220), "暂无记录", 14, light_grey, Qt::AlignCenter);
  page_foot(painter, 1280, 690, 47);
  return image;
}

// White with a one-pixel (206, 206, 206) line along all four edges.
QImage main_window_outline() {
  QImage image(900, 550, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setPen(QColor(206, 206, 206));
  painter.drawRect(0, 0, 899, 549);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  return run_asset_generator(argc, argv, {"base_pictures", "main_window"}, [](const QDir& assets) {
    return save_png(main_window_outline(), assets.filePath("main_window/outline.png")) &&
           save_png(purchase_page(1, brand_blue, "服务开通结果"),
                    assets.filePath("base_pictures/service_base.png")) &&
           save_png(purchase_page(2, QColor(214, 96, 38), "游戏充值结果"),
                    assets.filePath("base_pictures/game_base.png")) &&
           save_png(account_page(), assets.filePath("base_pictures/account_base.png"));
  });
}
