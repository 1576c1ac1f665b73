/*
 * Feeds header-callback lines into a ResponseHead. Each line loses its LF and any CR; a status
 * line restarts the block and sets the status; folded lines are skipped; only the blank line of a
 * final head completes it.
 */
#include "web/http/response_head.h"

#include "platform/runtime/text_commands.h"

namespace {

std::string_view without_line_end(std::string_view line) {
  if (line.ends_with('\n')) line.remove_suffix(1);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

// "HTTP/1.1 302 Found": the three digits after the version and its blank.
int status_of(std::string_view status_line) {
  const std::size_t blank = status_line.find(' ');
  return blank == std::string_view::npos ? 0 : to_integer(status_line.substr(blank + 1, 3));
}

}  // namespace

bool ResponseHead::take(std::string_view line) {
  if (complete_) return false;  // a trailer
  const std::string_view content = without_line_end(line);
  if (content.starts_with("HTTP/")) {
    block_.clear();
    status_ = status_of(content);
  } else if (content.starts_with(' ') || content.starts_with('\t')) {
    return false;
  }
  block_.append(content).append("\r\n");
  // After "HTTP/1.1 100 Continue" the blank line is kept but does not complete the head, because
  // 100 is below 200; the next status line clears it.
  if (!content.empty() || status_ < 200) return false;
  complete_ = true;
  return true;
}
