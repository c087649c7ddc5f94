#pragma once
#include <optional>

#include "core/language.h"
#include "gfx/sprite.h"
#include "gfx/text_label.h"
#include "input/input_record.h"

// Export and Import: two small plates, beside the Keys entry under the settings panel and
// beside the Load list, each pressable by the pointer (a touch too) and lit while hovered or
// while the keys' walk stands on it.
enum class CarryEntry { exportSaves, importSaves };
inline constexpr int carryEntryCount = 2;

struct CarryEntries {
    bool loaded = false;
    Language language = Language::russian;  // of the labels as rendered
    Sprite plate;
    Sprite glow;
    TextLabel labels[carryEntryCount];
};

// The size of entry_plate.png, which the Keys entry shares, and the gap between two plates.
inline constexpr int entryPlateWidth = 88;
inline constexpr int entryPlateHeight = 28;
inline constexpr int entryPlateGap = 4;

// Pictures once, labels again whenever the language changes.
void loadCarryEntries(CarryEntries& entries, Language language);

// Where an entry lies when the two stand side by side from (left, top), or one under the
// other (`stacked`).
Sprite carryEntryArea(const CarryEntries& entries, CarryEntry entry, int left, int top, bool stacked = false);

// Draws both from (left, top), `focused` lit (or none), each lit while hovered too; the entry
// a live press began on, if any. `hovered` gets the entry under the pointer, if any.
std::optional<CarryEntry> showCarryEntries(const CarryEntries& entries, int left, int top, const PointerView& pointer,
                                           std::optional<CarryEntry> focused, std::optional<CarryEntry>* hovered = nullptr,
                                           bool stacked = false);
