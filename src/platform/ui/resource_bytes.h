#pragma once

#include <QString>

#include "platform/runtime/byte_set.h"

// The bytes of a file compiled into the program (":/<path>"); empty when there
// is no such resource.
ByteSet resource_bytes(const QString& path);
