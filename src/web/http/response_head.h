#pragma once

#include <string_view>

#include "platform/runtime/gbk_text.h"

// The head of the answer a transfer reads, kept by one rule for both clients
// from the lines libcurl's header callback hands over:
//
// - a line ends at LF, with or without CR before it; in the block every line
//   ends CR LF;
// - a status line ("HTTP/...") starts the head afresh, so that only the last
//   answer's lines stay (after an interim 1xx answer, at each hop);
// - a folded continuation line (one that starts with a blank or a tab) is no
//   header of its own and is skipped (libcurl itself refuses an answer with a
//   line that has no colon, or that opens the head folded);
// - once the blank line of a final head (status 200 or above) is in, what
//   follows is a chunked body's trailers, and no part of the head.
class ResponseHead {
 public:
  // Forgets the last head; before each request of a redirect chain.
  void clear() { *this = ResponseHead(); }

  // Takes one line as the header callback gives it, line end included. True
  // when it is the blank line that ends a final head.
  bool take(std::string_view line);

  // The status line and the header lines kept, each ending CR LF, then the
  // blank line once it came.
  const GbkText& block() const { return block_; }
  GbkText take_block() { return std::move(block_); }
  // The status code of the status line; 0 before one came.
  int status() const { return status_; }
  // Whether the blank line of a final head is in.
  bool complete() const { return complete_; }

 private:
  GbkText block_;
  int status_ = 0;
  bool complete_ = false;
};
