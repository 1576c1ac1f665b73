/*
 * Builds page grids from UTF-8 source text for the tests. item_rows converts each key and content
 * with utf8_to_gbk, since grid texts are GBK, and page_grid_with fills a fresh
 * page_grid_definition with the rows. service_items gives ten rows and account_items six, so with
 * the header row the filled grids have 11 and 7 rows.
 */
#pragma once

#include <vector>

#include "platform/grid/page_grid.h"
#include "platform/runtime/code_page.h"

// The page grids as the main window fills them at start.
inline std::vector<ItemRow> item_rows(std::initializer_list<std::pair<const char*, const char*>> utf8_rows) {
  std::vector<ItemRow> rows;
  for (const auto& [key, content] : utf8_rows) rows.push_back({utf8_to_gbk(key), utf8_to_gbk(content)});
  return rows;
}

inline std::vector<ItemRow> service_items() {
  return item_rows({{"用户昵称", "青岚Studio"},
                    {"Lumo账号", "3172094"},
                    {"当前位置", "服务开通>超级会员"},
                    {"图片外链", "https://img.lumo.example/icons/svip.png"},
                    {"业务名称", "超级会员"},
                    {"副标题", "Lumo会员官网"},
                    {"业务介绍",
                     "超级会员尊享最快Lumo等级加速、SVIP身份铭牌、酷炫出场动画、移动在线、聊天气泡、"
                     "短信提醒、关注好友等特权！"},
                    {"条例名称", "Lumo会员官网用户条例"},
                    {"条例位置", "25"},
                    {"提示内容", "成功开通1个月超级会员"}});
}

inline std::vector<ItemRow> account_items() {
  return item_rows({{"用户昵称", "青岚Studio"},
                    {"Lumo账号", "3172094"},
                    {"头像外链", "https://avatar.lumo.example/u/3172094?s=100"},
                    {"Lumo币数量", "0.05"},
                    {"澜舟积分", "4426"},
                    {"图片位置", "0"}});
}

inline GridModel page_grid_with(const std::vector<ItemRow>& items) {
  GridModel grid = page_grid_definition();
  fill_page_grid(grid, items);
  return grid;
}
