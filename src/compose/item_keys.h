/*
 * Declares the GBK keys that the compositions compare, byte for byte, with column 0 of a grid's
 * item rows. Each key is converted once from a UTF-8 literal, and the inline const gives one
 * shared object per key. Editing a literal changes which row a field is read from.
 */
#pragma once

#include "platform/runtime/code_page.h"
#include "platform/runtime/gbk_text.h"

// The keys of the page grids' item rows that the compositions look up.
namespace item_key {

// Both page compositions read this key, for the welcome line and for the account page's nickname
// label.
inline const GbkText nickname = utf8_to_gbk("用户昵称");
inline const GbkText account_number = utf8_to_gbk("Lumo账号");
inline const GbkText breadcrumb = utf8_to_gbk("当前位置");
inline const GbkText icon_link = utf8_to_gbk("图片外链");
inline const GbkText name = utf8_to_gbk("业务名称");
inline const GbkText subtitle = utf8_to_gbk("副标题");
inline const GbkText introduction = utf8_to_gbk("业务介绍");
inline const GbkText terms_name = utf8_to_gbk("条例名称");
inline const GbkText terms_position = utf8_to_gbk("条例位置");
inline const GbkText notice = utf8_to_gbk("提示内容");
inline const GbkText avatar_link = utf8_to_gbk("头像外链");
inline const GbkText coin_balance = utf8_to_gbk("Lumo币数量");
inline const GbkText points_balance = utf8_to_gbk("澜舟积分");
inline const GbkText captions_position = utf8_to_gbk("图片位置");

}  // namespace item_key
