/*
 * Builds the off-screen window in which the service-opening and game top-up pages are drawn. It
 * holds a skin, a stretched 1280 × 916 base picture, placeholder labels and two picture boxes at
 * fixed places. Controls are made bottom to top, so each later one is drawn over earlier ones
 * where they overlap. Unlike the account template, it parks itself once when created rather than
 * on every move.
 */
#include "compose/purchase_template_window.h"

#include "compose/template_label.h"
#include "compose/template_parking.h"
#include "compose/template_pictures.h"
#include "platform/ui/kit_skinned_window.h"
#include "platform/ui/resource_bytes.h"

namespace {

// Shared by the breadcrumb tail, the subtitle and the introduction.
const QColor grey_text{0x66, 0x66, 0x69};

}  // namespace

// The shared template definition with this page's height of 916.
WindowDefinition purchase_template_window_definition() { return template_window_definition(916); }

// Made from the bottom of the stack up: a later child covers an earlier one.
PurchaseTemplateWindow::PurchaseTemplateWindow() : Window(purchase_template_window_definition()) {
  // Made first so that it lies below every other control.
  new KitSkinnedWindow(this, default_window_skin());
  // Starts at the window's left edge, unlike the account template's base picture at -3.
  purchase_base_picture_box = new KitPictureBox(this, {0, 0, 1280, 916}, KitDisplayMode::stretch,
                                                resource_bytes(service_base_picture_resource));
  purchase_welcome_label =
      template_label(this, {868, 4, 240, 16},
                     {12, QColor(0xD5, 0xD5, 0xD5), right_middle, KitTextWrap::wrapped}, "修改项目1");
  // Spans 218 to 298 with its text centred. The tail label starts three pixels later, at 301.
  purchase_breadcrumb_head_label =
      template_label(this, {218, 131, 80, 24},
                     {14, QColor(0x0B, 0x5B, 0xA5), centre_middle, KitTextWrap::wrapped}, "修改项目2");
  purchase_breadcrumb_tail_label = template_label(
      this, {301, 131, 443, 24}, {14, grey_text, left_middle, KitTextWrap::wrapped}, "修改项目3");
  purchase_notice_label = template_label(this, {359, 314, 776, 69},
                                         {20, Qt::black, centre_middle, KitTextWrap::wrapped}, "修改项目8");
  // The name spans rows 302 to 326 and the subtitle spans 321 to 345. The subtitle is made later,
  // so it covers the name's bottom rows where they overlap.
  purchase_name_label = template_label(this, {150, 302, 204, 24},
                                       {18, Qt::black, centre_bottom, KitTextWrap::wrapped}, "修改项目4");
  purchase_subtitle_label = template_label(this, {150, 321, 204, 24},
                                           {13, grey_text, centre_bottom, KitTextWrap::wrapped}, "修改项目5");
  purchase_intro_label = template_label(this, {168, 350, 168, 121},
                                        {12, grey_text, centre_middle, KitTextWrap::wrapped}, "修改项目6");
  // Starts at 214, the tick's starting right edge (174 + 40). compose_purchase_page moves it to
  // two pixels past the tick.
  purchase_terms_label =
      template_label(this, {214, 471, 168, 24},
                     {12, QColor(0x2A, 0x69, 0xB6), left_middle, KitTextWrap::one_line}, "修改项目7");
  // Made after the terms label, so it is drawn over the label where they meet.
  purchase_agree_tick_picture_box = new KitPictureBox(this, {174, 477, 40, 12}, KitDisplayMode::stretch,
                                                      resource_bytes(agree_tick_resource));
  // Made last, so it is on top of every other control.
  purchase_icon_picture_box = new KitPictureBox(this, {208, 202, 90, 90}, KitDisplayMode::fit_centred,
                                                resource_bytes(purchase_icon_resource));
  // Parks the window once, when it is created.
  handlers.created = [this] { purchase_template_window_created(*this); };
}

void PurchaseTemplateWindow::set_base_picture(const ByteSet& picture) {
  purchase_base_picture_box->set_picture(picture);
}

void PurchaseTemplateWindow::set_base_picture(const EncodedPicture& picture) {
  purchase_base_picture_box->set_picture(picture);
}

const ByteSet& PurchaseTemplateWindow::base_picture() const { return purchase_base_picture_box->picture(); }

void purchase_template_window_created(PurchaseTemplateWindow& window) { park_template_window(window); }
