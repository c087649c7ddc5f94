#pragma once
// Map texts the frame tests write into their own data trees.
#include <sstream>
#include <string>

// 25 x 17 cells of base tile 1, nothing on them, all free.
inline std::string openField()
{
    std::ostringstream text;
    text << "25 17\n";
    for (int cell = 0; cell < 25 * 17; ++cell) {
        text << "1 0 0 ";
    }
    return text.str();
}

// A field of base tile 0, which draws nothing, so the frame's grey shows wherever nothing
// stands; one cell may hold a logic value.
inline std::string bareField(int column = -1, int row = -1, int logic = 0)
{
    std::ostringstream text;
    text << "25 17\n";
    for (int r = 0; r < 17; ++r) {
        for (int c = 0; c < 25; ++c) {
            text << "0 0 " << (c == column && r == row ? logic : 0) << ' ';
        }
        text << '\n';
    }
    return text.str();
}
