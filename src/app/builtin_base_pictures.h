#pragma once

#include "platform/runtime/byte_set.h"
#include "platform/ui/picture_decoding.h"

// The pages' built-in base pictures, PNG files compiled into the program.
ByteSet builtin_service_base_picture();  // 1280 × 916
ByteSet builtin_game_base_picture();     // 1280 × 916
ByteSet builtin_account_base_picture();  // 1280 × 737

// The service-opening page's built-in picture, decoded on a worker thread from
// the first call on: that page is the first composed, and its decode would
// otherwise fall inside the first composition on the GUI thread. The other
// two pages' pictures are decoded when their page is first shown.
const EncodedPicture& builtin_service_base_picture_decoded_ahead();
