#include "ui/texts.h"

namespace {

// The Russian texts as Windows-1251 bytes, each with what it says beside it.
constexpr HelpLine russianHelp[] = {
    {"\xCB\xE5\xE2\xE0\xFF \xEA\xED\xEE\xEF\xEA\xE0 \xEC\xFB\xF8\xE8", "\xE8\xE4\xF2\xE8 \xEA \xEA\xEB\xE5\xF2\xEA\xE5; \xE2 \xEA\xEB\xE5\xF2\xEA\xE5 \xE3\xE5\xF0\xEE\xFF - \xEA \xF3\xEA\xE0\xE7\xE0\xF2\xE5\xEB\xFE", std::nullopt},  // Левая кнопка мыши: идти к клетке; в клетке героя - к указателю
    {"\xCB\xE5\xE2\xE0\xFF \xEA\xED\xEE\xEF\xEA\xE0 \xEC\xFB\xF8\xE8", "\xED\xE0\xE6\xE0\xF2\xFC \xEA\xED\xEE\xEF\xEA\xF3 \xEC\xE5\xED\xFE (\xEC\xFB\xF8\xFC \xED\xE5\xEF\xEE\xE4\xE2\xE8\xE6\xED\xE0)", std::nullopt},  // Левая кнопка мыши: нажать кнопку меню (мышь неподвижна)
    {"\xCF\xF0\xEE\xE1\xE5\xEB", "\xED\xE0 \xEF\xEE\xF0\xF2\xE0\xEB\xE5: \xEF\xE5\xF0\xE5\xE9\xF2\xE8 \xED\xE0 \xE4\xF0\xF3\xE3\xF3\xFE \xEA\xE0\xF0\xF2\xF3", KeyAction::space},  // Пробел: на портале: перейти на другую карту
    {"\xCF\xF0\xEE\xE1\xE5\xEB", "\xEF\xEE\xF1\xEB\xE5 \xEF\xEE\xF0\xE0\xE6\xE5\xED\xE8\xFF: \xED\xE0\xF7\xE0\xF2\xFC \xE7\xE0\xED\xEE\xE2\xEE", KeyAction::space},  // Пробел: после поражения: начать заново
    {"Tab \xE8\xEB\xE8 I", "\xE8\xED\xE2\xE5\xED\xF2\xE0\xF0\xFC", KeyAction::inventory},  // Tab или I: инвентарь
    {"T", "\xEF\xEE\xEA\xE0\xE7\xE0\xF2\xFC \xEF\xF3\xF2\xFC \xE1\xE5\xEB\xFB\xEC\xE8 \xEB\xE8\xED\xE8\xFF\xEC\xE8", KeyAction::routeOverlay},  // T: показать путь белыми линиями
    {"Esc", "\xEF\xE0\xF3\xE7\xE0: \xF1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC, \xE2\xFB\xE9\xF2\xE8; \xE7\xE0\xEA\xF0\xFB\xF2\xFC \xEE\xEA\xED\xEE", KeyAction::pause},  // Esc: пауза: сохранить, выйти; закрыть окно
    {"M", "\xE2\xFB\xEA\xEB\xFE\xF7\xE8\xF2\xFC \xE8 \xE2\xEA\xEB\xFE\xF7\xE8\xF2\xFC \xE7\xE2\xF3\xEA", KeyAction::mute},  // M: выключить и включить звук
    {"F1", "\xFD\xF2\xE0 \xF1\xEF\xF0\xE0\xE2\xEA\xE0", KeyAction::help},  // F1: эта справка
    {"F2 \xE8\xEB\xE8 \xF8\xE5\xF1\xF2\xE5\xF0\xB8\xED\xEA\xE0", "\xED\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8 (\xE2 \xEC\xE5\xED\xFE \xE8 \xE2 \xEF\xE0\xF3\xE7\xE5)", std::nullopt},  // F2 или шестерёнка: настройки (в меню и в паузе)
    {"F11 \xE8\xEB\xE8 Alt+Enter", "\xEF\xEE\xEB\xED\xFB\xE9 \xFD\xEA\xF0\xE0\xED \xE8\xEB\xE8 \xEE\xEA\xED\xEE", KeyAction::fullscreen},  // F11 или Alt+Enter: полный экран или окно
    {"F12 \xE8\xEB\xE8 PrintScreen", "\xF1\xED\xE8\xEC\xEE\xEA \xFD\xEA\xF0\xE0\xED\xE0 \xE2 \xEF\xE0\xEF\xEA\xF3 \xF1 \xEA\xE0\xF0\xF2\xE8\xED\xEA\xE0\xEC\xE8", KeyAction::screenshot},  // F12 или PrintScreen: снимок экрана в папку с картинками
    {"\xD1\xF2\xF0\xE5\xEB\xEA\xE8, Enter", "\xE2 \xED\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE0\xF5: \xE2\xFB\xE1\xF0\xE0\xF2\xFC \xE8 \xE8\xE7\xEC\xE5\xED\xE8\xF2\xFC", std::nullopt},  // Стрелки, Enter: в настройках: выбрать и изменить
    {"\xD1\xEB\xEE\xE6\xED\xEE\xF1\xF2\xFC", "\xEE\xE1\xFB\xF7\xED\xE0\xFF: \xF0\xE0\xED\xE8\xF2 \xEA\xE0\xE6\xE4\xFB\xE9 \xF3\xE4\xE0\xF0 \xFD\xEB\xFC\xF4\xE0; \xEC\xFF\xE3\xEA\xE0\xFF: \xF7\xE5\xF0\xE5\xE7 \xF0\xE0\xE7", std::nullopt},  // Сложность: обычная: ранит каждый удар эльфа; мягкая: через раз
};

constexpr Texts russianTexts{
    "HP: ",
    "\xCA\xE0\xF0\xF2\xE0: ",                                               // Карта:
    "\xCD\xE0\xE6\xEC\xE8\xF2\xE5 \xEF\xF0\xEE\xE1\xE5\xEB",              // Нажмите пробел
    "\xCD\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8",                                 // Настройки
    "\xCF\xEE\xEB\xED\xFB\xE9 \xFD\xEA\xF0\xE0\xED",                        // Полный экран
    "\xD2\xEE\xEB\xFC\xEA\xEE \xF6\xE5\xEB\xFB\xE9 \xEC\xE0\xF1\xF8\xF2\xE0\xE1",  // Только целый масштаб
    "\xC3\xF0\xEE\xEC\xEA\xEE\xF1\xF2\xFC \xEC\xF3\xE7\xFB\xEA\xE8",        // Громкость музыки
    "\xC3\xF0\xEE\xEC\xEA\xEE\xF1\xF2\xFC \xE7\xE2\xF3\xEA\xEE\xE2",        // Громкость звуков
    "\xDF\xE7\xFB\xEA",                                                     // Язык
    "\xD2\xE8\xF8\xE8\xED\xE0 \xE2 \xF4\xEE\xED\xE5",                      // Тишина в фоне
    "\xD1\xF2\xF0\xE5\xEB\xEA\xE8: \xE2\xFB\xE1\xEE\xF0 \xE8 \xE8\xE7\xEC\xE5\xED\xE5\xED\xE8\xE5",  // Стрелки: выбор и изменение
    "Esc \xE8\xEB\xE8 F2: \xE7\xE0\xEA\xF0\xFB\xF2\xFC",                    // Esc или F2: закрыть
    "\xD0\xF3\xF1\xF1\xEA\xE8\xE9",                                         // Русский
    "F1: \xF3\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xE5",                         // F1: управление
    "\xCC\xF3\xE7\xFB\xEA\xE0",                                             // Музыка
    "\xC7\xE2\xF3\xEA\xE8",                                                 // Звуки
    "\xC7\xE2\xF3\xEA \xE2\xFB\xEA\xEB\xFE\xF7\xE5\xED (M)",                // Звук выключен (M)
    "\xD3\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xE5",                             // Управление
    " \xE8\xEB\xE8 ",                                                      // " или "
    ": \xE7\xE0\xEA\xF0\xFB\xF2\xFC",                                        // ": закрыть"
    "\xC8\xE3\xF0\xE0 \xF1\xEE\xF5\xF0\xE0\xED\xE5\xED\xE0",                  // Игра сохранена
    "\xCD\xE5 \xF3\xE4\xE0\xEB\xEE\xF1\xFC \xF1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC \xE8\xE3\xF0\xF3",  // Не удалось сохранить игру
    "\xCD\xE5 \xF3\xE4\xE0\xEB\xEE\xF1\xFC \xF1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC "
    "\xED\xE0\xF1\xF2\xF0\xEE\xE9\xEA\xE8",  // Не удалось сохранить настройки
    russianHelp,
    "\xC7\xE0\xE3\xF0\xF3\xE7\xE8\xF2\xFC \xE8\xE3\xF0\xF3",                       // Загрузить игру
    "\xD1\xEE\xF5\xF0\xE0\xED\xE8\xF2\xFC \xE8\xE3\xF0\xF3",                       // Сохранить игру
    "\xC0\xE2\xF2\xEE\xF1\xEE\xF5\xF0\xE0\xED\xE5\xED\xE8\xE5",                   // Автосохранение
    "\xDF\xF7\xE5\xE9\xEA\xE0 ",                                                 // "Ячейка "
    "\xCF\xF3\xF1\xF2\xEE",                                                       // Пусто
    "\xCF\xEE\xE2\xF0\xE5\xE6\xE4\xE5\xED\xEE: \xED\xE5 \xE7\xE0\xE3\xF0\xF3\xE6\xE0\xE5\xF2\xF1\xFF",  // Повреждено: не загружается
    "\xC7\xE0\xEF\xE8\xF1\xE0\xF2\xFC \xEF\xEE\xE2\xE5\xF0\xF5 \xFD\xF2\xEE\xE3\xEE \xF1\xEE\xF5\xF0\xE0\xED\xE5\xED\xE8\xFF?",  // Записать поверх этого сохранения?
    "\xC4\xE0",                                                                     // Да
    "\xCD\xE5\xF2",                                                                 // Нет
    "Esc: \xED\xE0\xE7\xE0\xE4",                                                   // Esc: назад
    "\xD1\xEE\xF5\xF0\xE0\xED\xB8\xED\xED\xFB\xF5 \xE8\xE3\xF0 \xEF\xEE\xEA\xE0 \xED\xE5\xF2",  // Сохранённых игр пока нет
    "\xD1\xEE\xF5\xF0\xE0\xED\xE5\xED\xE8\xE5 \xED\xE5 \xE7\xE0\xE3\xF0\xF3\xE6\xE0\xE5\xF2\xF1\xFF: \xEA\xE0\xF0\xF2\xE0 \xED\xE5 \xF7\xE8\xF2\xE0\xE5\xF2\xF1\xFF",  // Сохранение не загружается: карта не читается
    "\xD1\xEE\xF5\xF0\xE0\xED\xE5\xED\xE8\xFF: ",                                 // "Сохранения: "
    {"\xCE\xEA\xF0\xE0\xE8\xED\xE0 \xE4\xE5\xF0\xE5\xE2\xED\xE8",               // Окраина деревни
     "\xDD\xEB\xFC\xF4\xE8\xE9\xF1\xEA\xE8\xE9 \xEB\xE5\xF1",                     // Эльфийский лес
     "\xD1\xF2\xE0\xF0\xFB\xE5 \xF0\xF3\xE8\xED\xFB"},                             // Старые руины
    "\xCA\xE0\xF0\xF2\xE0 ",                                                       // "Карта "
    {"\xFF\xED\xE2", "\xF4\xE5\xE2", "\xEC\xE0\xF0", "\xE0\xEF\xF0", "\xEC\xE0\xFF", "\xE8\xFE\xED",  // янв фев мар апр мая июн
     "\xE8\xFE\xEB", "\xE0\xE2\xE3", "\xF1\xE5\xED", "\xEE\xEA\xF2", "\xED\xEE\xFF", "\xE4\xE5\xEA"},  // июл авг сен окт ноя дек
    "\xCD\xE0\xE6\xEC\xE8\xF2\xE5 ",                                        // "Нажмите "
    ", \xF7\xF2\xEE\xE1\xFB \xED\xE0\xF7\xE0\xF2\xFC \xE7\xE0\xED\xEE\xE2\xEE",   // ", чтобы начать заново"
    ": \xF3\xEF\xF0\xE0\xE2\xEB\xE5\xED\xE8\xE5",                            // ": управление"
    "\xC7\xE2\xF3\xEA \xE2\xFB\xEA\xEB\xFE\xF7\xE5\xED (",                   // "Звук выключен ("
    "\xD1\xEB\xEE\xE6\xED\xEE\xF1\xF2\xFC",                                  // Сложность
    "\xCE\xE1\xFB\xF7\xED\xE0\xFF",                                          // Обычная
    "\xCC\xFF\xE3\xEA\xE0\xFF",                                               // Мягкая
    Language::russian,
};

constexpr HelpLine englishHelp[] = {
    {"Left mouse button", "walk to a cell; in the hero's cell, to the pointer", std::nullopt},
    {"Left mouse button", "press a menu button (with the mouse held still)", std::nullopt},
    {"Space", "on a portal: go to the map it leads to", KeyAction::space},
    {"Space", "after a defeat: start again", KeyAction::space},
    {"Tab or I", "inventory", KeyAction::inventory},
    {"T", "show the route as white lines", KeyAction::routeOverlay},
    {"Esc", "pause: save, exit; close a window", KeyAction::pause},
    {"M", "sound off and on again", KeyAction::mute},
    {"F1", "this help", KeyAction::help},
    {"F2 or the gear", "settings (in the menu and in the pause)", std::nullopt},
    {"F11 or Alt+Enter", "full screen or a window", KeyAction::fullscreen},
    {"F12 or PrintScreen", "a screenshot into the pictures folder", KeyAction::screenshot},
    {"Arrows, Enter", "in the settings: choose and change", std::nullopt},
    {"Difficulty", "Normal: every elf's blow hurts; Gentle: every other", std::nullopt},
};

constexpr Texts englishTexts{
    "HP: ",
    "Map: ",
    "Press Space",
    "Settings",
    "Full screen",
    "Whole-number scaling",
    "Music volume",
    "Sound volume",
    "Language",
    "Silent in background",
    "Arrows: choose and change",
    "Esc or F2: close",
    "English",
    "F1: controls",
    "Music",
    "Sounds",
    "Sound off (M)",
    "Controls",
    " or ",
    ": close",
    "Game saved",
    "The game could not be saved",
    "The settings could not be kept",
    englishHelp,
    "Load game",
    "Save game",
    "Autosave",
    "Slot ",
    "Empty",
    "Damaged: cannot be loaded",
    "Write over this save?",
    "Yes",
    "No",
    "Esc: back",
    "No saved game yet",
    "The save cannot be loaded: its map does not read",
    "Saves: ",
    {"Village edge", "Elf wood", "Old ruins"},
    "Map ",
    {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
    "Press ",
    " to start again",
    ": controls",
    "Sound off (",
    "Difficulty",
    "Normal",
    "Gentle",
    Language::english,
};

}  // namespace

const Texts& textsFor(Language language)
{
    return language == Language::english ? englishTexts : russianTexts;
}

std::string wordedPicturePath(Language language, const std::string& fileName)
{
    return std::string(language == Language::english ? "data/img/en/" : "data/img/") + fileName;
}
