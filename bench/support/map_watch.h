#pragma once
// Windows mapped on the display DISPLAY names, as the X server tells of them: how a benchmark
// sees another process's window appear.

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "bench/support/bench_timing.h"

namespace tovi::bench {

// Mapped windows on the display, told by the X server.
class MapWatch {
public:
    MapWatch() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) return;
        xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, screen->root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        ok_ = true;
    }
    ~MapWatch() { xcb_disconnect(connection_); }
    bool Ok() const { return ok_; }
    // Events already told are dropped.
    void Drain() {
        while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) std::free(e);
    }
    // The time the next top-level window was mapped; nullopt when none was within 20 seconds.
    std::optional<double> NextMap() {
        double limit = Now() + 20;
        while (Now() < limit) {
            while (xcb_generic_event_t* e = xcb_poll_for_event(connection_)) {
                bool mapped = (e->response_type & 0x7f) == XCB_MAP_NOTIFY;
                std::free(e);
                if (mapped) return Now();
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, 100);
        }
        return std::nullopt;
    }

private:
    xcb_connection_t* connection_;
    bool ok_ = false;
};

}  // namespace tovi::bench
