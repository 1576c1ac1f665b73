#pragma once

#include <functional>

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"
#include "platform/runtime/process_events.h"

class AdvancedGrid;
class AccountTemplateWindow;
class PurchaseTemplateWindow;

// What a composition needs from outside: the window layer's event handling
// (run as the lookups walk the grid rows) and the download of a picture link.
struct CompositionServices {
  ProcessEvents process_events;
  std::function<ByteSet(const GbkText& link)> read_link;
};

// The tick stands this far right of the 条例位置 offset, the captions picture
// this far right of the 图片位置 offset; the terms label follows the tick at a gap.
inline constexpr int agree_tick_base_left = 149;
inline constexpr int terms_label_gap = 2;
inline constexpr int captions_base_left = 499;

// Fills the purchase template from a service-opening or game top-up grid: the
// welcome line, the breadcrumb's head and tail, the icon downloaded by its
// link, the name, subtitle, introduction, terms and notice, and the places of
// the tick and the terms label. The capture is the caller's next step.
void compose_purchase_page(PurchaseTemplateWindow& window, const AdvancedGrid& grid,
                           const CompositionServices& services);

// Fills the account template from the account grid: the welcome line, nickname,
// account number, the avatar downloaded by its link, both balances and the
// captions picture's place.
void compose_account_page(AccountTemplateWindow& window, const AdvancedGrid& grid,
                          const CompositionServices& services);
