#pragma once

#include "platform/runtime/byte_set.h"

// The pages' built-in base pictures, PNG files compiled into the program.
ByteSet builtin_service_base_picture();  // 1280 × 916
ByteSet builtin_game_base_picture();     // 1280 × 916
ByteSet builtin_account_base_picture();  // 1280 × 737
