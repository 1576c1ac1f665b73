#pragma once

// The display set-up of the start-up initialiser slots 2 and 3. Each gives 0,
// and nobody looks at it.
int load_alpha_blend();
int init_display_module();
