// In a browser the page's store (web/storage.js) brings IndexedDB up to date with the folders
// it mounted there.
#include "save/lasting_storage.h"

#include <emscripten.h>

namespace {

EM_JS(void, startStoring, (), { Module["quendrathStore"].store(); });

// 0 kept, 1 still storing, 2 refused.
EM_JS(int, storingState, (), { return Module["quendrathStore"].state(); });

}  // namespace

void keepWrites()
{
    startStoring();
}

Keeping writesKept()
{
    switch (storingState()) {
    case 0:
        return Keeping::kept;
    case 1:
        return Keeping::pending;
    default:
        return Keeping::refused;
    }
}

bool keptInBrowser()
{
    return true;
}
