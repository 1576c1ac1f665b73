#pragma once

#include <filesystem>

// The user's home folder as the program and every library in it (Qt's
// standard paths and file dialog read HOME) take it.

// HOME; empty when it is unset or empty.
std::filesystem::path home_folder();

// Sets HOME, when it is unset or empty, to the home folder that the user
// database holds for the user the program runs as, as a login would; leaves it
// unset when the database names none. Without it Qt puts the home at the file
// system's root. It changes the environment: call it before any thread starts.
void fill_in_home_folder();
