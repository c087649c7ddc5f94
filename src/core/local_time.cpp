/*
 * Converts a time to local calendar fields in a caller-owned structure.
 */
#include "core/local_time.h"

std::tm localTime(std::time_t when)
{
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &when);
#else
    localtime_r(&when, &local);
#endif
    return local;
}
