#pragma once

#include <QFont>
#include <functional>
#include <optional>

#include "platform/runtime/gbk_text.h"

inline const GbkText songti_face = "\xCB\xCE\xCC\xE5";  // 宋体

enum class SystemFont { menu = 1, caption = 2, message = 3 };

// Whether the font system can make a family of that face.
using FaceKnown = std::function<bool(const GbkText&)>;

// The system font's face as the default font may use it: "Tahoma" (exactly so
// spelled) and a face the font system does not know become "宋体".
GbkText accepted_system_face(const GbkText& face, const FaceKnown& known);

// The first of "宋体" and the system face that the font system knows. The
// system face is asked for only when "宋体" is unknown: finding it makes a
// font of the desktop's, some millions of instructions.
std::optional<GbkText> default_font_face(const std::function<GbkText()>& system_face, const FaceKnown& known);

// The face of the desktop's menu, caption (title bar) or message font.
GbkText system_font_face_name(SystemFont which = SystemFont::caption);

// "宋体" when the font system knows it, else the caption font; 12 pixels,
// regular. nullopt when neither face is known.
std::optional<QFont> create_default_font();
