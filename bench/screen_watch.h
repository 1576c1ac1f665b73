#pragma once

// Watches an X screen from outside the programs that draw on it: which
// top-level window is mapped, where, and every rectangle drawn on the screen
// (the DAMAGE extension on the root window), each with the moment it arrived.
// The start-up benchmark times "mapped" and "painted" with it the same way for
// any program, without a hook inside the program.

#include <poll.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct ScreenRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool overlaps(const ScreenRect& other) const {
    return left < other.left + other.width && other.left < left + width && top < other.top + other.height &&
           other.top < top + height;
  }
};

// One thing seen on the screen: a window mapped (its outer rectangle), or a
// rectangle drawn.
struct ScreenEvent {
  enum Kind { mapped, drawn } kind;
  ScreenRect rect;
  std::chrono::steady_clock::time_point at;
};

class ScreenWatch {
 public:
  ScreenWatch() : connection_(xcb_connect(nullptr, nullptr), &xcb_disconnect) {
    if (xcb_connection_has_error(connection_.get()) != 0) return;
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_.get(), &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) return;
    damage_event_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    free(xcb_damage_query_version_reply(connection_.get(), xcb_damage_query_version(connection_.get(), 1, 1),
                                        nullptr));
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &mask);
    xcb_damage_create(connection_.get(), xcb_generate_id(connection_.get()), root_,
                      XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    ready_ = true;
    skip_pending();
  }

  bool ready() const { return ready_; }

  // Drops everything seen so far, once the server has answered all we asked.
  void skip_pending() {
    free(xcb_get_input_focus_reply(connection_.get(), xcb_get_input_focus(connection_.get()), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get())) free(event);
  }

  // The next event, or nothing once the deadline has passed.
  std::optional<ScreenEvent> next(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(connection_.get())) {
        const auto at = std::chrono::steady_clock::now();
        std::optional<ScreenEvent> seen = interpret(*event, at);
        free(event);
        if (seen) return seen;
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || xcb_connection_has_error(connection_.get()) != 0) return std::nullopt;
      pollfd wait{xcb_get_file_descriptor(connection_.get()), POLLIN, 0};
      poll(&wait, 1, static_cast<int>(left.count()));
    }
  }

  // The screen's pixels inside the rectangle, 32 bits each, or nothing.
  std::vector<std::uint32_t> pixels(const ScreenRect& rect) {
    std::vector<std::uint32_t> values;
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        connection_.get(),
        xcb_get_image(connection_.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, root_,
                      static_cast<std::int16_t>(rect.left), static_cast<std::int16_t>(rect.top),
                      static_cast<std::uint16_t>(rect.width), static_cast<std::uint16_t>(rect.height), ~0U),
        nullptr);
    if (reply == nullptr) return values;
    const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply));
    const int length = xcb_get_image_data_length(reply) / 4;
    if (length >= rect.width * rect.height) values.assign(data, data + rect.width * rect.height);
    free(reply);
    return values;
  }

 private:
  std::optional<ScreenEvent> interpret(const xcb_generic_event_t& event,
                                       std::chrono::steady_clock::time_point at) {
    const std::uint8_t type = event.response_type & 0x7F;
    if (type == damage_event_) {
      const auto& damage = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
      return ScreenEvent{
          ScreenEvent::drawn, {damage.area.x, damage.area.y, damage.area.width, damage.area.height}, at};
    }
    if (type != XCB_MAP_NOTIFY) return std::nullopt;
    const auto& map = reinterpret_cast<const xcb_map_notify_event_t&>(event);
    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection_.get(), xcb_get_geometry(connection_.get(), map.window), nullptr);
    if (geometry == nullptr) return std::nullopt;
    const ScreenRect rect{geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                          geometry->height + 2 * geometry->border_width};
    free(geometry);
    return ScreenEvent{ScreenEvent::mapped, rect, at};
  }

  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
  xcb_window_t root_ = 0;
  std::uint8_t damage_event_ = 0;
  bool ready_ = false;
};
