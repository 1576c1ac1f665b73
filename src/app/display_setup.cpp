#include "app/display_setup.h"

int load_alpha_blend() { return 0; }

int init_display_module() { return 0; }
