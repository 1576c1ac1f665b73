#pragma once

#include <QImage>

// Puts the image on the system clipboard; the program serves it to other
// programs while it runs. False when there is no clipboard, the image is null,
// or the clipboard did not take it.
bool put_image_on_clipboard(const QImage& image);
