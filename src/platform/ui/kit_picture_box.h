#pragma once

#include <QImage>
#include <QWidget>
#include <future>
#include <optional>

#include "platform/runtime/byte_set.h"
#include "platform/ui/picture_decoding.h"

// How a kit picture box lays its picture out.
enum class KitDisplayMode {
  stretch = 1,      // over the whole box
  fit_centred = 2,  // shrunk to fit keeping its proportions when larger, centred either way
};

// The kit's picture box: holds encoded picture bytes and shows them decoded,
// without a frame, on a transparent background. Bytes that do not decode show
// nothing.
class KitPictureBox : public QWidget {
  Q_OBJECT

 public:
  KitPictureBox(QWidget* parent, const QRect& place, KitDisplayMode mode, ByteSet picture = {});

  // Keeps its own copy and redraws; the bytes are decoded when first needed.
  // The picture it replaces is kept with its decoded form, so that a box whose
  // picture goes back and forth between two (the purchase template's base
  // picture, from one purchase page to the other) decodes each only once.
  void set_picture(const ByteSet& picture);
  void set_picture(ByteSet&& picture);
  // The same write for bytes decoded ahead (or being decoded): the box takes
  // their decoded form, and waits for it only when it first needs it. Given
  // the bytes it already holds but has not decoded yet, it takes that too.
  void set_picture(const EncodedPicture& picture);
  const ByteSet& picture() const { return current_.picture; }
  // The decoded picture; a null image when the bytes do not decode. A
  // stretched picture larger than the box comes at the box's size.
  const QImage& image() const;

  // Where the picture stands inside the box under the display mode.
  QRect picture_place() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // True when the picture is the one shown or the one replaced last, which
  // then comes back with its decoded form.
  bool show_again(const ByteSet& picture);
  void replace_picture(ByteSet&& picture);

  // A picture's bytes and what the box has of its decoded form.
  struct Held {
    ByteSet picture;
    mutable std::shared_future<QImage> decoded_ahead;  // taken when first used
    mutable std::optional<QImage> image;               // made on first use
  };

  KitDisplayMode mode_;
  Held current_;
  Held previous_;
};
