#include "app/choose_file_to_open.h"

#include "platform/runtime/code_page.h"
#include "platform/ui/open_file_dialog.h"
#include "platform/ui/window.h"
#include "platform/ui/window_layer.h"

std::filesystem::path choose_file_to_open(Window& owner) {
  std::filesystem::path path;
  open_file_dialog_defaults(&owner, utf8_to_gbk("请选择文件"), {}, {}, {}, path);
  // The return to the owner is an activation like any other; it comes before
  // the caller goes on with the chosen file.
  if (owner.isVisible() && !owner.isActiveWindow()) activate_window(owner);
  return path;
}
