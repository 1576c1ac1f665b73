#pragma once

#include <QRect>

#include "platform/ui/kit_label.h"

// The alignments the templates' labels use: horizontal, then vertical.
inline constexpr Qt::Alignment left_middle = Qt::AlignLeft | Qt::AlignVCenter;
inline constexpr Qt::Alignment centre_middle = Qt::AlignHCenter | Qt::AlignVCenter;
inline constexpr Qt::Alignment centre_bottom = Qt::AlignHCenter | Qt::AlignBottom;
inline constexpr Qt::Alignment right_middle = Qt::AlignRight | Qt::AlignVCenter;

// A label of a page template, made on the window with its place, look and
// placeholder text (UTF-8 here, held as GBK); the window owns it.
KitLabel* template_label(QWidget* window, QRect place, KitLabelLook look, const char* placeholder);
