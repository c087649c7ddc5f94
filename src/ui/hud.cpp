#include "ui/hud.h"

#include <algorithm>

void InventoryGrid::draw()
{
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cell.x = originX + column * cell.w;
            cell.y = originY + row * cell.h;
            cell.draw();
        }
    }
}

std::string hpText(int hitPoints, Language language)
{
    return textsFor(language).hitPointsPrefix + std::to_string(hitPoints) + "/10";
}

std::string mapLabelText(const std::string& code, Language language)
{
    return textsFor(language).mapPrefix + code;
}

int lifeBarWidth(int hitPoints)
{
    // Hit points come from the save file too, so they may be negative or huge: the bar is
    // never narrower than nothing nor wider than the window, and the product cannot overflow.
    const long long width = static_cast<long long>(hitPoints) * lifeBarPixelsPerHitPoint;
    return static_cast<int>(std::clamp<long long>(width, 0, 800));
}

void loadHudPictures(Hud& hud)
{
    loadTexture("data/img/interface.png", hud.hudPanel);
    loadTexture("data/img/lifebar_bg.png", hud.lifeBarBack);
    loadTexture("data/img/lifebar.png", hud.lifeBar);
    loadTexture("data/img/inv.png", hud.inventoryPanel);
    loadTexture("data/img/cell.png", hud.inventoryGrid.cell);
    hud.hudPanel.x = 0;
    hud.hudPanel.y = 544;
    hud.lifeBarBack.x = 15;
    hud.lifeBarBack.y = 574;
    hud.lifeBar.x = 18;
    hud.lifeBar.y = 578;
    hud.inventoryPanel.x = 50;
    hud.inventoryPanel.y = 47;
    hud.inventoryGrid.cell.x = 0;
    hud.inventoryGrid.cell.y = 0;
}

void drawPanel(Hud& hud, int hitPoints, const std::string& mapCode)
{
    hud.hudPanel.draw();
    hud.lifeBarBack.draw();
    hud.lifeBar.w = lifeBarWidth(hitPoints);
    hud.lifeBar.draw();
    hud.hpLabel.setText(hpText(hitPoints, hud.language));
    hud.hpLabel.draw();
    hud.mapLabel.setText(mapLabelText(mapCode, hud.language));
    hud.mapLabel.draw();
}

void drawInventory(Hud& hud)
{
    hud.inventoryPanel.draw();
    hud.inventoryGrid.draw();
}
