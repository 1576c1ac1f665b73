#pragma once

// The request methods as the HTTP clients' callers number them; any other
// number means GET. The WinINet-style client knows the first three.
inline constexpr int request_method_get = 0;
inline constexpr int request_method_post = 1;
inline constexpr int request_method_head = 2;
inline constexpr int request_method_put = 3;
