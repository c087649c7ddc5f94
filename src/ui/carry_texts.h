#pragma once
#include "core/language.h"

// The texts of saves carried to another browser or machine: the two entries, what Export and
// Import say, and the question before an import. In the font's bytes, as every text of the
// game (ui/texts.h): Russian in cp1251, English in ASCII.
struct CarryTexts {
    const char* exportEntry;
    const char* importEntry;
    const char* exportedNotice;     // before the file's name
    const char* notExportedNotice;
    const char* nothingToExport;
    const char* noFileToImport;     // the desktop: no export's file beside the saves
    const char* emptyFileNotice;    // a whole file, but of no save
    const char* lateFileNotice;     // the browser's file came once its menu had gone
    const char* questionTitle;
    const char* questionLine;       // above the file's name
    const char* holdsPrefix;        // "It holds: " before the autosave and the slots
    const char* autosaveWord;
    const char* slotWord;           // before one slot's number
    const char* slotsWord;          // before several
    const char* questionWarning;    // under them: what becomes of the rest
};

const CarryTexts& carryTextsFor(Language language);
