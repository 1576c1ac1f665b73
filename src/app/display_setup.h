#pragma once

#include "app/display_environment.h"

// The display set-up of the start-up initialiser slots 2 and 3. Each gives 0,
// and nobody looks at it.
int load_alpha_blend();
int init_display_module();

// The set-up steps, in order, into the environment. No step reports anything:
// one that fails leaves its member empty and the next one runs.
void init_display_environment(DisplayEnvironment& environment);

// What init_display_module left behind; all empty before it has run.
const DisplayEnvironment& display_environment();
