// The purchase page made three ways from the same inputs (the service page's
// built-in base picture, the ten default rows of the service grid, the item
// icon): our composition from the grid to the JPEG file the desktop save
// writes; ImageMagick's convert drawing the same texts, with the same font file,
// pixel sizes, colours and boxes, and the same pictures into a JPEG; and
// headless Chromium screenshotting an equivalent HTML page. The two others run
// as processes, so their times include process start-up: that is what a
// whole-picture job costs with them. Their scenes are written from the
// composed template's own controls, so all three draw the same page.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/builtin_base_pictures.h"
#include "app/default_rows.h"
#include "compose/picture_output.h"
#include "compose/purchase_template_window.h"
#include "compose/template_pictures.h"
#include "compose_fixture.h"
#include "platform/runtime/code_page.h"
#include "platform/ui/kit_label.h"
#include "platform/ui/kit_picture_box.h"
#include "platform/ui/resource_bytes.h"
#include "platform/ui/window_capture.h"
#include "process_run.h"

namespace {

// The installed WenQuanYi Micro Hei (Debian's fonts-wqy-microhei): the face the
// labels draw with, given to ImageMagick as a file and to Chromium by name.
const std::string font_file = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
const std::string font_family = "WenQuanYi Micro Hei";
const std::string convert_program = "/usr/bin/convert";
const std::string chromium_program = "chromium";

std::string colour_text(const QColor& colour) { return colour.name(QColor::HexRgb).toStdString(); }

std::string html_escaped(const QString& text) { return text.toHtmlEscaped().toStdString(); }

// convert reads "%" escapes, a leading "@" as a file name and backslash escapes.
std::string convert_escaped(const QString& text) {
  std::string escaped;
  for (const char c : text.toStdString()) {
    if (c == '%') escaped += '%';
    if (c == '\\') escaped += '\\';
    escaped += c;
  }
  return escaped.starts_with('@') ? "\\" + escaped : escaped;
}

std::string gravity(Qt::Alignment alignment) {
  const std::string vertical = alignment & Qt::AlignTop      ? "North"
                               : alignment & Qt::AlignBottom ? "South"
                                                             : "";
  const std::string horizontal = alignment & Qt::AlignLeft    ? "West"
                                 : alignment & Qt::AlignRight ? "East"
                                                              : "";
  if (vertical.empty() && horizontal.empty()) return "Center";
  return vertical + horizontal;
}

std::string flex_place(Qt::Alignment alignment, Qt::Alignment start, Qt::Alignment end) {
  return alignment & start ? "flex-start" : alignment & end ? "flex-end" : "center";
}

std::string text_align(Qt::Alignment alignment) {
  return alignment & Qt::AlignLeft ? "left" : alignment & Qt::AlignRight ? "right" : "center";
}

std::string box_style(const QRect& box) {
  return "left:" + std::to_string(box.x()) + "px;top:" + std::to_string(box.y()) +
         "px;width:" + std::to_string(box.width()) + "px;height:" + std::to_string(box.height()) + "px;";
}

std::string size_text(const QSize& size) {
  return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

std::string offset_text(const QPoint& place) {
  char text[32];
  std::snprintf(text, sizeof text, "+%d+%d", place.x(), place.y());
  return text;
}

// The composed service page and the other programs' descriptions of it.
struct Scene {
  Scene() {
    window.set_base_picture(builtin_service_base_picture());
    fill_service_grid_defaults(page.grid);
    page.item_picture = resource_bytes(purchase_icon_resource);
    compose_purchase_page(window, page.grid, page.services);
    describe();
  }

  std::string path(const std::string& name) const {
    return QDir(folder.path()).filePath(QString::fromStdString(name)).toStdString();
  }

  // The controls bottom-up, as they are stacked.
  void describe() {
    convert = {convert_program, "-respect-parentheses"};
    html =
        "<!doctype html><html><head><meta charset=\"utf-8\"><style>"
        "body{margin:0;overflow:hidden;background:#000}img,div{position:absolute}"
        "div{display:flex;overflow:hidden;line-height:1.2;font-family:\"" +
        font_family +
        "\"}"
        "</style></head><body>";
    bool first = true;
    for (QObject* child : window.children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (widget == nullptr || widget->isHidden()) continue;
      if (auto* label = qobject_cast<KitLabel*>(widget)) add_label(*label);
      if (auto* box = qobject_cast<KitPictureBox*>(widget)) add_picture(*box, first);
    }
    convert.insert(convert.end(), {"-quality", std::to_string(desktop_jpeg_quality), path("convert.jpg")});
    html += "</body></html>";
    QFile page_file(QString::fromStdString(path("page.html")));
    if (page_file.open(QIODevice::WriteOnly)) page_file.write(html.data(), static_cast<qint64>(html.size()));
  }

  void add_label(const KitLabel& label) {
    if (label.text().empty()) return;
    const QString text = QString::fromStdString(gbk_to_utf8(label.text()));
    const KitLabelLook& look = label.look();
    convert.insert(convert.end(),
                   {"(", "-size", size_text(label.size()), "-background", "none", "-fill",
                    colour_text(look.colour), "-font", font_file, "-pointsize",
                    std::to_string(look.pixel_size), "-gravity", gravity(look.alignment),
                    (look.wrap == KitTextWrap::wrapped ? "caption:" : "label:") + convert_escaped(text), ")",
                    "-geometry", offset_text(label.pos()), "-composite"});
    html += "<div style=\"" + box_style(label.geometry()) + "font-size:" + std::to_string(look.pixel_size) +
            "px;color:" + colour_text(look.colour) +
            ";justify-content:" + flex_place(look.alignment, Qt::AlignLeft, Qt::AlignRight) +
            ";align-items:" + flex_place(look.alignment, Qt::AlignTop, Qt::AlignBottom) +
            ";text-align:" + text_align(look.alignment) +
            ";white-space:" + (look.wrap == KitTextWrap::wrapped ? "normal" : "nowrap") + "\">" +
            html_escaped(text) + "</div>";
  }

  // The first picture, when it covers the window, is the page everything else goes on.
  void add_picture(const KitPictureBox& box, bool& first) {
    if (box.image().isNull()) return;
    const QRect place = box.picture_place().translated(box.pos());
    const std::string file = path("picture" + std::to_string(pictures++) + ".png");
    QFile picture_file(QString::fromStdString(file));
    if (picture_file.open(QIODevice::WriteOnly))
      picture_file.write(reinterpret_cast<const char*>(box.picture().data()),
                         static_cast<qint64>(box.picture().size()));
    std::vector<std::string> source = {file};
    if (box.image().size() != place.size())
      source.insert(source.end(), {"-resize", size_text(place.size()) + "!"});
    if (first && place == window.rect()) {
      convert.insert(convert.end(), source.begin(), source.end());
    } else {
      if (first) convert.insert(convert.end(), {"-size", size_text(window.size()), "xc:black"});
      convert.push_back("(");
      convert.insert(convert.end(), source.begin(), source.end());
      convert.insert(convert.end(), {")", "-geometry", offset_text(place.topLeft()), "-composite"});
    }
    first = false;
    html += "<img src=\"" + QFileInfo(QString::fromStdString(file)).fileName().toStdString() + "\" style=\"" +
            box_style(place) + "\">";
  }

  QApplication& application = bench_application();
  QTemporaryDir folder;
  PurchaseTemplateWindow window;
  BenchPage page;
  std::vector<std::string> convert;
  std::string html;
  int pictures = 0;
};

Scene& scene() {
  static Scene instance;
  return instance;
}

// The job's picture exists and has the page's size.
void check_picture(benchmark::State& state, const std::string& file) {
  const QImage picture(QString::fromStdString(file));
  if (picture.size() != scene().window.size())
    state.SkipWithError(("no page-sized picture in " + file).c_str());
}

void ours_grid_to_jpeg(benchmark::State& state) {
  Scene& page = scene();
  const std::filesystem::path folder = page.folder.path().toStdString();
  const GbkText name = "ours.jpg";
  for (auto _ : state) {
    compose_purchase_page(page.window, page.page.grid, page.page.services);
    if (save_picture_to_folder(capture_window_picture(&page.window), folder, name) !=
        PictureOutputResult::done)
      state.SkipWithError("save failed");
  }
  check_picture(state, page.path("ours.jpg"));
}

void imagemagick_convert(benchmark::State& state) {
  Scene& page = scene();
  for (auto _ : state) {
    const ProcessResult result = run_process(page.convert);
    if (result.exit_code != 0) state.SkipWithError("convert failed");
    state.counters["process_cpu_ms"] = result.cpu_ms;
  }
  check_picture(state, page.path("convert.jpg"));
}

void chromium_screenshot(benchmark::State& state) {
  Scene& page = scene();
  const std::string screenshot = page.path("chromium.png");
  const std::string size = std::to_string(page.window.width()) + "," + std::to_string(page.window.height());
  for (auto _ : state) {
    state.PauseTiming();
    auto profile = std::make_unique<QTemporaryDir>();  // a fresh profile each time
    state.ResumeTiming();
    const ProcessResult result = run_process(
        {chromium_program, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--user-data-dir=" + profile->path().toStdString(), "--screenshot=" + screenshot,
         "--window-size=" + size, "file://" + page.path("page.html")});
    if (result.exit_code != 0) state.SkipWithError("chromium failed");
    state.counters["process_cpu_ms"] = result.cpu_ms;
    state.PauseTiming();
    profile.reset();
    state.ResumeTiming();
  }
  check_picture(state, screenshot);
}

BENCHMARK(ours_grid_to_jpeg)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);
BENCHMARK(imagemagick_convert)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true);
BENCHMARK(chromium_screenshot)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
