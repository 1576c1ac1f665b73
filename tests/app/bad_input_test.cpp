// Hostile input through the program's own controls: huge cells, far-out
// offsets, pictures that are huge or not pictures at all, and a huge file
// offered for import. Nothing may crash or hang, and memory stays bounded.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QFileDialog>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtEndian>
#include <array>
#include <functional>
#include <string>

#include "app/main_window.h"
#include "app/message_window.h"
#include "compose/account_template_window.h"
#include "compose/purchase_template_window.h"
#include "platform/grid/grid_file.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/advanced_grid.h"
#include "platform/ui/button.h"
#include "platform/ui/file_dialog_answer.h"
#include "platform/ui/kit_label.h"
#include "platform/ui/kit_picture_box.h"
#include "platform/ui/modal_answerer.h"
#include "platform/ui/picture_box.h"
#include "started_program.h"
#include "support/loopback_server.h"

namespace {

MainWindow& main_window() { return *started_program().main_window; }

// The item row holding the key in a page grid.
int row_of(const AdvancedGrid& grid, const char* key) {
  for (int row = 1; row < grid_row_count(grid); ++row)
    if (grid_get_cell_data(grid, row, 0) == utf8_to_gbk(key)) return row;
  ADD_FAILURE() << "no row " << key;
  return 1;
}

// Sets an item's content as a finished edit of its cell does.
void set_item(AdvancedGrid& grid, const char* key, const GbkText& content) {
  const int row = row_of(grid, key);
  grid.change_grid([&](GridModel& model) { model.set_cell_text(row, 1, content); });
}

// A PNG of width x height 8-bit RGB pixels, all black: small on the wire,
// width * height * 4 bytes once decoded.
std::string black_png(std::uint32_t width, std::uint32_t height) {
  const auto chunk = [](const char* type, const QByteArray& data) {
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(data.size()), out.data());
    const QByteArray typed = QByteArray(type) + data;
    QByteArray crc(4, '\0');
    // The CRC of a PNG chunk is zlib's CRC-32 over its type and data.
    quint32 c = 0xFFFFFFFFU;
    for (const char byte : typed) {
      c ^= static_cast<quint8>(byte);
      for (int k = 0; k < 8; ++k) c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1) : c >> 1;
    }
    qToBigEndian<quint32>(c ^ 0xFFFFFFFFU, crc.data());
    return out + typed + crc;
  };
  QByteArray header(13, '\0');
  qToBigEndian<quint32>(width, header.data());
  qToBigEndian<quint32>(height, header.data() + 4);
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  // Each row: filter byte 0, then three zero bytes a pixel.
  const QByteArray raw(static_cast<qsizetype>(height) * (1 + 3 * static_cast<qsizetype>(width)), '\0');
  const QByteArray zlib = qCompress(raw, 9).mid(4);  // qCompress puts the length in front
  const QByteArray png =
      QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", zlib) + chunk("IEND", {});
  return png.toStdString();
}

// A BMP of width x height pixels at one bit each, all black: an eighth of a
// byte a pixel on the wire, four bytes a pixel once decoded.
std::string black_one_bit_bmp(std::uint32_t width, std::uint32_t height) {
  const std::uint32_t row_bytes = (width + 31) / 32 * 4;
  const std::uint32_t pixels_at = 14 + 40 + 8;
  QByteArray head(pixels_at, '\0');
  const auto put32 = [&head](int at, std::uint32_t value) {
    qToLittleEndian<quint32>(value, head.data() + at);
  };
  head[0] = 'B';
  head[1] = 'M';
  put32(2, pixels_at + row_bytes * height);
  put32(10, pixels_at);
  put32(14, 40);
  put32(18, width);
  put32(22, height);
  head[26] = 1;  // planes
  head[28] = 1;  // bits a pixel
  put32(46, 2);  // palette: black, then white
  head[58] = head[59] = head[60] = '\xff';
  return head.toStdString() + std::string(static_cast<std::size_t>(row_bytes) * height, '\0');
}

class BadInput : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { started_program(); }
  void SetUp() override {
    for (std::size_t i = 0; i < grids().size(); ++i) saved[i] = grids()[i]->grid();
  }
  void TearDown() override {
    for (std::size_t i = 0; i < grids().size(); ++i) grids()[i]->set_grid(saved[i]);
  }
  static std::array<AdvancedGrid*, 3> grids() {
    return {main_window().service_grid, main_window().game_grid, main_window().account_grid};
  }
  static PurchaseTemplateWindow& purchase() { return *main_window().purchase_template; }
  static AccountTemplateWindow& account() { return *main_window().account_template; }
  static bool preview_made() { return !main_window().preview_picture_box->picture().empty(); }

  std::array<GridModel, 3> saved;
  QTemporaryDir temp;
};

TEST_F(BadInput, ACellOfAHundredThousandCharactersComposesAndSurvivesTheGridFile) {
  AdvancedGrid& grid = *main_window().service_grid;
  QString long_text;
  for (int i = 0; i < 100000; ++i) long_text += QChar(i % 2 == 0 ? u'长' : u'x');
  const GbkText content = utf8_to_gbk(long_text.toStdString());
  const int row = row_of(grid, "业务介绍");
  // The edit as the grid's editor commits it.
  grid.model()->setData(grid.model()->index(row, 1), long_text);
  ASSERT_EQ(grid_get_cell_data(grid, row, 1), content);

  main_window().service_preview_button->click();

  EXPECT_EQ(purchase().purchase_intro_label->text(), content);
  EXPECT_TRUE(preview_made());
  const std::filesystem::path path = temp.filePath(QStringLiteral("long.data")).toStdString();
  GridModel state = grid.grid();
  ASSERT_TRUE(grid_save_to_file(state, path));
  GridModel loaded = saved[0];
  ASSERT_TRUE(grid_load_from_file(loaded, path));
  EXPECT_EQ(loaded.cell_text(row, 1), content);
  ASSERT_EQ(loaded.row_count(), state.row_count());
  for (int r = 0; r < state.row_count(); ++r)
    for (int c = 0; c < 2; ++c) EXPECT_EQ(loaded.cell_text(r, c), state.cell_text(r, c)) << r << "," << c;
}

TEST_F(BadInput, FarOutAndHexOffsetsPlaceTheControlsAsTheIntegerConversionGivesThem) {
  const struct {
    const char* offset;
    int tick_left, terms_left, captions_left;
  } cases[] = {
      // Held at the int32 limit, then at the window layer's coordinate limit.
      {"99999999999", 32627, 32627, 32627},
      {"-99999999999", -32627, -32585, -32627},
      // The minus sign, then "0", then the "x" ends the number: 0.
      {"-0x10", 149, 191, 499},
  };
  for (const auto& c : cases) {
    set_item(*main_window().service_grid, "条例位置", c.offset);
    set_item(*main_window().account_grid, "图片位置", c.offset);
    main_window().service_preview_button->click();
    EXPECT_EQ(purchase().purchase_agree_tick_picture_box->x(), c.tick_left) << c.offset;
    EXPECT_EQ(purchase().purchase_terms_label->x(), c.terms_left) << c.offset;
    EXPECT_TRUE(preview_made()) << c.offset;
    main_window().account_preview_button->click();
    EXPECT_EQ(account().account_captions_picture_box->x(), c.captions_left) << c.offset;
    EXPECT_TRUE(preview_made()) << c.offset;
  }
}

TEST_F(BadInput, AHugePictureOrABodyThatIsNoPictureIsShownWithinBoundsOrNotAtAll) {
  // 7072 x 7072: fifty megapixels, 200 MB once decoded.
  const auto huge_png = std::make_shared<const std::string>(black_png(7072, 7072));
  const auto huge_bmp = std::make_shared<const std::string>(black_one_bit_bmp(7072, 7072));
  LoopbackServer server([&](const RecordedRequest& request) {
    if (request.target == "/huge.png" || request.target == "/huge.bmp") {
      Response response;
      response.shared_body = request.target == "/huge.png" ? huge_png : huge_bmp;
      return response;
    }
    return Response::text("HTTP/1.1 200 OK",
                          std::string("GIF89a\x40\x1f\x40\x1f", 10) + std::string(4000, '\xff'));
  });
  const qsizetype limit = qsizetype{QImageReader::allocationLimit()} * 1024 * 1024;
  for (const char* path : {"/huge.png", "/huge.bmp", "/not-a-picture"}) {
    set_item(*main_window().service_grid, "图片外链", server.url(path));
    main_window().service_preview_button->click();
    const KitPictureBox& icon = *purchase().purchase_icon_picture_box;
    EXPECT_FALSE(icon.picture().empty()) << path;  // the body is kept, whatever it is
    EXPECT_LE(icon.image().sizeInBytes(), limit) << path;
    EXPECT_TRUE(preview_made()) << path;
  }
}

TEST_F(BadInput, AGigabyteOfZerosIsRefusedAndTold) {
  const QString path = temp.filePath(QStringLiteral("zeros.data"));
  {
    const int fd = ::open(path.toLocal8Bit().constData(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    EXPECT_EQ(::ftruncate(fd, off_t{1} << 30), 0);  // sparse: no disk, no time
    ::close(fd);
  }
  std::vector<std::string> shown;
  ModalAnswerer answerer([&](QWidget& modal) {
    if (auto* dialog = qobject_cast<QFileDialog*>(&modal)) {
      choose_in_file_dialog(*dialog, path);
      return;
    }
    auto* box = qobject_cast<MessageWindow*>(&modal);
    ASSERT_NE(box, nullptr) << modal.metaObject()->className();
    shown.push_back(gbk_to_utf8(box->message_label->text()));
    box->message_confirm_button->click();
  });

  main_window().service_import_button->click();
  QCoreApplication::processEvents();

  EXPECT_EQ(main_window().service_grid->grid(), saved[0]);
  EXPECT_EQ(shown, std::vector<std::string>{"导入失败，所选文件无法读取或不是表格备份文件！"});
}

}  // namespace
