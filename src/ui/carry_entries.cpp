/*
 * Loads, places and draws the entries for exporting and importing saves, in a row or stacked. The
 * pictures are loaded once and the labels rendered again only when the language changes. Positions
 * are not stored: they are worked out from left, top and stacked, so drawing and hit tests agree
 * only when given the same three values.
 */
#include "ui/carry_entries.h"

#include "ui/carry_texts.h"

void loadCarryEntries(CarryEntries& entries, Language language)
{
    if (!entries.loaded) {
        loadSizedPicture("data/img/ui/entry_plate.png", entries.plate, entryPlateWidth, entryPlateHeight);
        loadSizedPicture("data/img/ui/row_highlight.png", entries.glow, entryPlateWidth, entryPlateHeight,
                         StandIn::glow);
    }
    if (entries.loaded && entries.language == language) {
        return;
    }
    const CarryTexts& texts = carryTextsFor(language);
    entries.labels[static_cast<int>(CarryEntry::exportSaves)].setText(texts.exportEntry);
    entries.labels[static_cast<int>(CarryEntry::importSaves)].setText(texts.importEntry);
    entries.language = language;
    entries.loaded = true;
}

Sprite carryEntryArea(const CarryEntries& entries, CarryEntry entry, int left, int top, bool stacked)
{
    Sprite area = entries.plate;
    // The size is set from the constants, so the hit area does not depend on what the picture's
    // loading left in the sprite.
    area.w = entryPlateWidth;
    area.h = entryPlateHeight;
    const int n = static_cast<int>(entry);
    // In a row, the entry of value 1 starts one plate and one gap to the right of left; stacked,
    // the same step goes down from top.
    area.x = stacked ? left : left + n * (entryPlateWidth + entryPlateGap);
    area.y = stacked ? top + n * (entryPlateHeight + entryPlateGap) : top;
    return area;
}

std::optional<CarryEntry> showCarryEntries(const CarryEntries& entries, int left, int top, const PointerView& pointer,
                                           std::optional<CarryEntry> focused, std::optional<CarryEntry>* hovered,
                                           bool stacked)
{
    std::optional<CarryEntry> pressed;
    for (int n = 0; n < carryEntryCount; ++n) {
        const auto entry = static_cast<CarryEntry>(n);
        const Sprite area = carryEntryArea(entries, entry, left, top, stacked);
        area.draw();
        const bool over = pointInside(area, pointer.x, pointer.y);
        // Written only when the pointer is over an entry, so the caller must clear it beforehand
        // to tell that none is hovered.
        if (over && hovered != nullptr) {
            *hovered = entry;
        }
        if (over || focused == entry) {
            Sprite glow = entries.glow;
            glow.x = area.x;
            glow.y = area.y;
            glow.draw();
        }
        // A copy is moved, since the entries are const here and the place differs with each
        // caller's left and top.
        Sprite label = entries.labels[n].sprite;
        label.x = area.x + (area.w - label.w) / 2;
        label.y = area.y + (area.h - label.h) / 2;
        label.draw();
        if (!pressed && pointer.pressBeganIn(area)) {
            pressed = entry;
        }
    }
    return pressed;
}
