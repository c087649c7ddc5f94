#pragma once

// The pause menu shows the main menu's Save, Load and Exit buttons; Exit moves up beside Save.
inline constexpr int pauseExitButtonY = 300;
