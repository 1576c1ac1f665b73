#pragma once

#include <filesystem>

#include "platform/runtime/byte_set.h"
#include "platform/runtime/gbk_text.h"

// The two ways a mock-up picture leaves the program, and what can go wrong.

enum class PictureOutputResult {
  done,
  no_picture,         // the preview holds no picture, or bytes that do not decode
  no_desktop_folder,  // the desktop folder is unknown or cannot be made
  write_failed,
  clipboard_refused,
};

inline constexpr int desktop_jpeg_quality = 95;

// caption, "_", the 13-digit stamp and ".jpg".
GbkText desktop_picture_name(const GbkText& caption, const GbkText& stamp);

// The user's desktop folder (XDG's), made when missing; empty when it cannot
// be, or when the home folder is not set or does not exist.
std::filesystem::path desktop_folder();

// Writes the picture as JPEG data under the name into the folder, replacing a
// file of that name (write_file: a failed write leaves no broken file).
PictureOutputResult save_picture_to_folder(const ByteSet& picture, const std::filesystem::path& folder,
                                           const GbkText& name);

// Puts the picture on the clipboard at its own size.
PictureOutputResult copy_picture_to_clipboard(const ByteSet& picture);

// The message for each outcome: the success texts, or what failed.
GbkText save_message_text(PictureOutputResult result, const GbkText& name);
GbkText copy_message_text(PictureOutputResult result);
