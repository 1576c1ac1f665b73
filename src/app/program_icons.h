#pragma once

#include <QIcon>
#include <QString>
#include <array>

// The program's icon set "DEFAULT_ICON", compiled in as one picture per size.
inline constexpr std::array<int, 11> program_icon_sizes = {256, 128, 96, 72, 64, 48, 40, 32, 24, 20, 16};

QString program_icon_resource(int size);

// The icon of one size; empty when that picture is missing, does not decode or
// is not size × size.
QIcon load_program_icon(int size);

struct ProgramIcons {
  QIcon small;  // 16 pixels
  QIcon large;  // 32 pixels
};

ProgramIcons load_program_icons();

// Makes the icons the default of every window; without either icon the
// windows keep the platform's own.
void use_as_window_icon(const ProgramIcons& icons);
