// On the desktop the writers' own sync keeps a file on the disk.
#include "save/lasting_storage.h"

void keepWrites()
{
}

Keeping writesKept()
{
    return Keeping::kept;
}

bool keptInBrowser()
{
    return false;
}
