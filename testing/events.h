// Reading a run's event log in the tests ("start PATH", "tone FREQ TICKS", "shell ...",
// "end" ...): the same questions for a suite-directory run and for a play.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace jex_test {

using Events = std::vector<std::string>;

// True when some event is exactly `event`.
inline bool HasEvent(const Events& events, std::string_view event) {
  return std::find(events.begin(), events.end(), event) != events.end();
}
// The events that begin with `prefix`, whole.
inline Events EventsStarting(const Events& events, std::string_view prefix) {
  Events out;
  for (const std::string& e : events)
    if (e.rfind(prefix, 0) == 0) out.push_back(e);
  return out;
}
// The tone events ("tone 37 1").
inline Events Tones(const Events& events) { return EventsStarting(events, "tone "); }
// The "start" events, each without its "start " prefix.
inline Events Starts(const Events& events) {
  Events out = EventsStarting(events, "start ");
  for (std::string& e : out) e.erase(0, 6);
  return out;
}
// The last "start ..." event, whole, or "" when the run handed over to nothing.
inline std::string LastStart(const Events& events) {
  const Events starts = EventsStarting(events, "start ");
  return starts.empty() ? "" : starts.back();
}

}  // namespace jex_test
