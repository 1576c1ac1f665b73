#pragma once

#include <QFont>
#include <QString>
#include <optional>

#include "platform/runtime/gbk_text.h"

// The installed family that serves a face name: the family itself, or the
// first installed substitute the program mapped the name to. nullopt when the
// font system does not know the name; Qt would quietly draw with some other
// font, which is not the same as knowing it.
std::optional<QString> installed_font_family(const GbkText& face);

// A regular font of the face at a pixel size, drawn with the installed family
// that serves it (as installed_font_family gives it).
QFont create_font(const GbkText& face, const QString& family, int pixel_size);

// The face name as Qt spells it.
QString face_to_qstring(const GbkText& face);
