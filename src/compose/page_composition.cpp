/*
 * Fills the two template windows' controls from an item grid. Each text comes from
 * lookup_item_content on a fixed key, and each picture comes from downloading the link stored
 * under a key. Two controls are moved sideways by a number read from the grid. ItemReader bundles
 * the grid and the services so that each field takes one call. Each call walks the grid again and
 * may run waiting window events, which may in turn change the grid.
 */
#include "compose/page_composition.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "compose/account_template_window.h"
#include "compose/item_keys.h"
#include "compose/item_lookup.h"
#include "compose/purchase_template_window.h"
#include "compose/separator_text.h"
#include "compose/welcome_line.h"
#include "platform/runtime/text_commands.h"
#include "platform/ui/kit_control.h"

namespace {

// The head is the text before the first ">" and the tail is the text after the last one. For
// example, "A>B>C" gives head "A" and tail "C".
const GbkText breadcrumb_separator = ">";

// An item's number plus a base, as a left edge (the kit keeps it within its limits).
int offset_left(const GbkText& item, int base) {
  // The sum is made in 64 bits so that an item near the int limits cannot overflow. For example,
  // 2147483647 plus 499 clamps to the int maximum.
  const std::int64_t left = std::int64_t{to_integer(item)} + base;
  return static_cast<int>(
      std::clamp<std::int64_t>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

class ItemReader {
 public:
  ItemReader(const AdvancedGrid& grid, const CompositionServices& services)
      : grid_(grid), services_(services) {}
  GbkText operator()(const GbkText& key) const {
    return lookup_item_content(grid_, key, services_.process_events);
  }
  ByteSet picture(const GbkText& key) const {
    const GbkText link = (*this)(key);
    // The link is always looked up. Without a read_link service the box gets empty bytes, and an
    // empty link is passed to read_link unchanged.
    return services_.read_link ? services_.read_link(link) : ByteSet{};
  }

 private:
  // Held by reference, so a reader must not outlive the grid or the services; each one lives only
  // inside one compose call.
  const AdvancedGrid& grid_;
  const CompositionServices& services_;
};

}  // namespace

void compose_purchase_page(PurchaseTemplateWindow& window, const AdvancedGrid& grid,
                           const CompositionServices& services) {
  const ItemReader item(grid, services);
  const GbkText nickname = item(item_key::nickname);
  window.purchase_welcome_label->set_text(welcome_line(nickname, item(item_key::account_number)));
  // The breadcrumb item is looked up once for the head and again for the tail, with a full walk
  // each time.
  window.purchase_breadcrumb_head_label->set_text(
      text_before_separator(item(item_key::breadcrumb), breadcrumb_separator));
  window.purchase_breadcrumb_tail_label->set_text(
      text_after_last_separator(item(item_key::breadcrumb), breadcrumb_separator));
  window.purchase_icon_picture_box->set_picture(item.picture(item_key::icon_link));
  window.purchase_name_label->set_text(item(item_key::name));
  window.purchase_subtitle_label->set_text(item(item_key::subtitle));
  window.purchase_intro_label->set_text(item(item_key::introduction));
  window.purchase_terms_label->set_text(item(item_key::terms_name));

  KitPictureBox& tick = *window.purchase_agree_tick_picture_box;
  // The tick's left is the terms offset plus 149. For example, an offset of "25" gives 174, the
  // tick's starting place.
  set_kit_left(tick, offset_left(item(item_key::terms_position), agree_tick_base_left));
  // This must follow the tick's move because it reads the tick's new place. A tick at 174 that is
  // 40 wide puts the label at 174 + 40 + 2 = 216.
  set_kit_left(*window.purchase_terms_label, tick.x() + tick.width() + terms_label_gap);
  window.purchase_notice_label->set_text(item(item_key::notice));
}

void compose_account_page(AccountTemplateWindow& window, const AdvancedGrid& grid,
                          const CompositionServices& services) {
  const ItemReader item(grid, services);
  const GbkText nickname = item(item_key::nickname);
  window.account_welcome_label->set_text(welcome_line(nickname, item(item_key::account_number)));
  window.account_nickname_label->set_text(item(item_key::nickname));
  window.account_number_label->set_text(item(item_key::account_number));
  window.account_avatar_picture_box->set_picture(item.picture(item_key::avatar_link));
  window.account_coin_label->set_text(item(item_key::coin_balance));
  window.account_points_label->set_text(item(item_key::points_balance));
  // The left is the captions offset plus 499. For example, "0" keeps the box where the template
  // made it.
  set_kit_left(*window.account_captions_picture_box,
               offset_left(item(item_key::captions_position), captions_base_left));
}
