#pragma once

#include <QWidget>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/runtime/gbk_text.h"
#include "platform/runtime/optional_arg.h"

// The system's open-file dialog: the platform's own dialog widget (never a
// desktop's native one), modal, kept over its owner; its file list writes
// sizes, types and dates in the program's locale.

// Dialog flags, as the callers give them.
inline constexpr std::uint32_t open_file_hide_read_only = 0x4;  // no read-only box; ours never has one
inline constexpr std::uint32_t open_file_path_must_exist = 0x800;
inline constexpr std::uint32_t open_file_file_must_exist = 0x1000;
inline constexpr std::uint32_t open_file_default_flags =
    open_file_file_must_exist | open_file_path_must_exist | open_file_hide_read_only;

// The longest path the dialog hands back, in GBK bytes (its file buffer holds
// 254 with the terminating zero); a longer choice counts as none.
inline constexpr std::size_t open_file_max_path_bytes = 253;

// filters alternates descriptions and patterns ("Pictures", "*.png;*.jpg");
// an empty list shows every file. filter_index picks the first one shown,
// counted from 1 (1 when not given); 0 shows the first. An empty or not given
// initial folder leaves the choice to the platform. True when a file was
// chosen: result_path holds its full path as the file system names it (only
// its length is taken in GBK). Otherwise (cancelled, or a path longer than
// open_file_max_path_bytes) false with result_path empty.
bool open_file_dialog(OptionalArg<QWidget*> owner, std::uint32_t flags, const GbkText& title,
                      const std::vector<GbkText>& filters, OptionalArg<int> filter_index,
                      const OptionalArg<GbkText>& initial_folder, std::filesystem::path& result_path);

// open_file_dialog with open_file_default_flags, every optional argument
// passed on as given (so a filter index not given arrives as 0).
bool open_file_dialog_defaults(OptionalArg<QWidget*> owner, const GbkText& title,
                               const std::vector<GbkText>& filters, OptionalArg<int> filter_index,
                               const OptionalArg<GbkText>& initial_folder,
                               std::filesystem::path& result_path);
