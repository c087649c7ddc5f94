#pragma once
// Forced into every test file of the Windows build (tests/CMakeLists.txt). The tests call a
// few POSIX functions that Windows names otherwise; here they are, with the same meaning.
// QUENDRATH_SOURCE_DIR stands for quendrathSourceFolder(): the folder tools/windows.sh names
// in the variable QUENDRATH_SOURCE_DIR when it runs the tests.
#ifdef _WIN32
const char* quendrathSourceFolder();
int setenv(const char* name, const char* value, int overwrite);
int unsetenv(const char* name);
// A new folder named `pattern` with its six trailing X replaced; the pattern, or null.
char* mkdtemp(char* pattern);
#include <ctime>
// localtime_s with POSIX's order of arguments.
std::tm* localtime_r(const std::time_t* time, std::tm* local);
#endif
