#pragma once

#include "platform/runtime/gbk_text.h"

// The folder of the program file, without a trailing separator.
GbkText get_run_directory();
