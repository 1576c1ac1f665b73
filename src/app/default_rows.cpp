/*
 * Holds each page grid's default item rows, written as UTF-8 literals and converted to GBK, and
 * fills a page's grid with them by passing a fresh copy of its row list to fill_page_grid inside
 * the grid's change_grid call.
 */
#include "app/default_rows.h"

#include <utility>

#include "platform/runtime/code_page.h"
#include "platform/ui/advanced_grid.h"

namespace {

using Utf8Row = std::pair<const char*, const char*>;

// Converts each key and content pair in the order listed, so the grid shows the rows in exactly
// this order.
std::vector<ItemRow> gbk_rows(std::initializer_list<Utf8Row> rows) {
  std::vector<ItemRow> items;
  for (const auto& [key, content] : rows) items.push_back({utf8_to_gbk(key), utf8_to_gbk(content)});
  return items;
}

void fill_grid(AdvancedGrid& grid, const std::vector<ItemRow>& rows) {
  // The filling works on the model that change_grid hands over, not on the grid object directly.
  grid.change_grid([&rows](GridModel& state) { fill_page_grid(state, rows); });
}

}  // namespace

// The picture links point at a reserved domain: no real picture server
// belongs to this tool.
std::vector<ItemRow> service_default_rows() {
  // The service and game lists hold the same ten keys in the same order; only their values differ.
  return gbk_rows({
      {"用户昵称", "青岚Studio"},
      {"Lumo账号", "3172094"},
      {"当前位置", "服务开通>超级会员"},
      {"图片外链", "https://img.lumo.example/service/svip_icon_80.png"},
      {"业务名称", "超级会员"},
      {"副标题", "Lumo会员官网"},
      {"业务介绍",
       "超级会员尊享最快Lumo等级加速、SVIP身份铭牌、酷炫出场动画、移动在线、聊天气泡、短信提醒、关注好友等特"
       "权！"},
      {"条例名称", "Lumo会员官网用户条例"},
      {"条例位置", "25"},
      {"提示内容", "成功开通1个月超级会员"},
  });
}

std::vector<ItemRow> game_default_rows() {
  return gbk_rows({
      {"用户昵称", "青岚Studio"},
      {"Lumo账号", "3172094"},
      {"当前位置", "游戏充值>雷鸣战域点券"},
      {"图片外链", "https://img.lumo.example/game/leiming_icon_80.png"},
      {"业务名称", "雷鸣战域点券"},
      {"副标题", "leiming.lumo.example"},
      {"业务介绍", "雷鸣战域，英雄一起去超越！"},
      {"条例名称", "雷鸣战域玩家条例"},
      {"条例位置", "28"},
      {"提示内容", "成功充值了1000点券"},
  });
}

// Six rows: the account page has an avatar link, balances and a picture position in place of the
// business fields.
std::vector<ItemRow> account_default_rows() {
  return gbk_rows({
      {"用户昵称", "青岚Studio"},
      {"Lumo账号", "3172094"},
      {"头像外链", "https://avatar.lumo.example/3172094/100.png"},
      {"Lumo币数量", "0.05"},
      {"澜舟积分", "4426"},
      {"图片位置", "0"},
  });
}

// Each call builds a new row list, so editing a grid never changes the defaults the next fill
// uses.
void fill_service_grid_defaults(AdvancedGrid& grid) { fill_grid(grid, service_default_rows()); }
void fill_game_grid_defaults(AdvancedGrid& grid) { fill_grid(grid, game_default_rows()); }
void fill_account_grid_defaults(AdvancedGrid& grid) { fill_grid(grid, account_default_rows()); }
