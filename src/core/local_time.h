#pragma once
#include <ctime>

// The calendar time of `when` in the player's time zone, on every platform (the C library's
// thread-safe form is localtime_r on POSIX and localtime_s, arguments swapped, on Windows).
std::tm localTime(std::time_t when);
