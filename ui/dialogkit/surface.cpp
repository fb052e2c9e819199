#include "dialogkit/surface.h"

namespace dialogkit {

void Surface::on(int control, Event event, Handler handler) {
    handlers_[{control, event}] = [h = std::move(handler)](const EventArgs&) { h(); };
}

void Surface::on(int control, Event event, HandlerWithArgs handler) {
    handlers_[{control, event}] = std::move(handler);
}

void Surface::notify(const EventArgs& args) {
    const auto found = handlers_.find({args.control, args.event});
    if (found == handlers_.end()) return;
    // A handler may replace itself while it runs; keep the running copy alive.
    const HandlerWithArgs running = found->second;
    running(args);
}

}  // namespace dialogkit
