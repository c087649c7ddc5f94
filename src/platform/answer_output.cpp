#include "platform/answer_output.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>

namespace {

bool given(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

}  // namespace

bool answerOutputReady()
{
    if (given(STD_OUTPUT_HANDLE)) {
        return true;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        return false;
    }
    std::FILE* reopened = nullptr;
    if (freopen_s(&reopened, "CONOUT$", "w", stdout) != 0) {
        return false;
    }
    if (!given(STD_ERROR_HANDLE)) {
        freopen_s(&reopened, "CONOUT$", "w", stderr);
    }
    SetConsoleOutputCP(CP_UTF8);
    // The prompt does not wait for a windowed program and has printed itself already: the
    // answer starts on a line of its own.
    std::fputs("\n", stdout);
    return true;
}

#else

bool answerOutputReady()
{
    return true;
}

#endif
