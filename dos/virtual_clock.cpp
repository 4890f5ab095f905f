// The virtual clock: calendar arithmetic from a start date and the seconds that passed.
#include "dos/virtual_clock.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "dos/calendar.h"

namespace dos {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
long long DaysFromCivil(int y, int m, int d) {
  y -= m <= 2;
  long long era = (y >= 0 ? y : y - 399) / 400;
  long long yoe = y - era * 400;
  long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long doe = z - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

}  // namespace

VirtualClock::VirtualClock(std::string_view start) {
  int y, mo, d, h, mi, s, used = 0;
  std::string text(start);
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 ||
      used != static_cast<int>(text.size()) || y < 1980 || y > 2099 || mo < 1 || mo > 12 || d < 1 ||
      d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
    throw std::invalid_argument("bad clock \"" + text + "\" (want YYYY-MM-DD HH:MM:SS)");
  start_days_ = DaysFromCivil(y, mo, d);
  start_seconds_ = h * 3600.0 + mi * 60.0 + s;
}

DateTime VirtualClock::now() const {
  double total = start_seconds_ + elapsed_;
  // A hair of rounding keeps 10 seconds of ticks from reading as 9.99.
  long long centis = static_cast<long long>(std::floor(total * 100 + 1e-6));
  long long days = centis / 8640000;
  long long in_day = centis % 8640000;
  DateTime t;
  CivilFromDays(start_days_ + days, t.year, t.month, t.day);
  t.hour = static_cast<int>(in_day / 360000);
  t.minute = static_cast<int>(in_day / 6000 % 60);
  t.second = static_cast<int>(in_day / 100 % 60);
  t.hundredths = static_cast<int>(in_day % 100);
  return t;
}

}  // namespace dos
