"""The title on a phone held upright fills the canvas; then a short game on a touchscreen, by
taps alone, in a fresh profile: New game, a tap on the
portal's cell walks the hero there, the portal's control takes it, the pause control opens
the pause menu, Save into slot 1; the page reloaded, Load and slot 1 bring the hero back on
the far side of the portal. Between the two, Export beside Load's list downloads the saves as
one file, for the main profile to import (tests/web/test_page.py), and Import there opens the
browser's file picker."""
import glob
import io
import os
import time

import numpy
from PIL import Image

import renderer_page
from page import Browser, shows, slot_list_shown

PORTAL_X, PORTAL_Y = 21 * 32 + 16, 9 * 32 + 16
# Map 02 has wall where map 01 has floor in row 1 from column 2 to 5.
WALL = (slice(32, 64), slice(64, 192))
SAVED = b"688 304 02 10 75 440 5 200 200 5 "
# Export and Import right of Load's list (480 wide at (160, 110)), one under the other: their middles.
ENTRY_X, EXPORT_Y, IMPORT_Y = 692, 182, 214
# Whether the browser counted a gesture whenever the page opened its file picker.
WATCH_PICKER = """
window.pickerAsked = [];
document.getElementById('import-file').addEventListener('click', function () {
  pickerAsked.push(!navigator.userActivation || navigator.userActivation.isActive);
});
"""


def tap(browser, x, y):
    """A finger put down at game pixel (x, y) and lifted at once."""
    before = browser.frames_run()
    point = {"x": browser.left + x, "y": browser.top + y}
    browser.cdp("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
    browser.cdp("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    browser.after_frames(before)


def menu_shown(shot, load="button_load_off.png"):
    return shows(shot, "button_ng_n.png", 290, 280) and shows(shot, load, 290, 330)


def playing(shot):
    return shows(shot, "interface.png", 0, 544, minimum=0.8)


def controls_shown(shot):
    return shows(shot, "ui/touch_pause.png", 0, 0) and shows(shot, "ui/touch_inventory.png", 0, 480)


def paused(shot):
    return shows(shot, "button_save_n.png", 290, 250, minimum=0.8)


def hero_at(shot, x, y):
    return shows(shot, "player_anim/down/player_down_1.png", x - 16, y - 24)


def picture_fills_phone(browser, address, shots, step):
    """The title on a phone held upright (390 x 844 page pixels, three screen pixels to one), on
    the software path (headless Chromium's own WebGL) and on the GPU path (a GPU's named): the
    picture spans the canvas's width, its lower right drawn where the page shows it."""
    browser.cdp("Emulation.setDeviceMetricsOverride", {"width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
    try:
        for path, kind, script in [("software", "2d", None), ("GPU", "webgl", renderer_page.NAMED_GPU)]:
            watch = browser.on_new_document(script) if script else None
            try:
                title_fills_phone(browser, address, shots, step, path, kind)
            finally:
                if watch:
                    browser.forget_script(watch)
    finally:
        browser.cdp("Emulation.clearDeviceMetricsOverride")


def title_fills_phone(browser, address, shots, step, path, kind):
    browser.driver.get(address)
    browser.wait("the first frame on the phone", lambda: browser.js("return window.Module && Module.firstFrameAt"))
    assert browser.js(renderer_page.CANVAS_KIND) == kind, f"the phone's page did not take the {path} path"
    left, top, width, height = browser.js("var r = canvas.getBoundingClientRect(); return [r.left, r.top, r.width, r.height];")
    shown = min(width, height * 4 / 3)
    # Where the page shows the title's lower right quarter, in screen pixels.
    x0, y0 = left + (width - shown) / 2, top + (height - shown * 3 / 4) / 2

    def lower_right(png):
        page = numpy.asarray(Image.open(io.BytesIO(png)).convert("RGB"), dtype=numpy.int16)
        box = [round(3 * v) for v in (x0 + shown * 0.55, y0 + shown * 0.75 * 0.55, x0 + shown * 0.95, y0 + shown * 0.75 * 0.95)]
        return page[box[1]:box[3], box[0]:box[2]]

    def drawn(png):
        with open(f"{shots}/phone-title-{path}.png", "wb") as file:
            file.write(png)
        # The title's grass, path and fence: hardly a black pixel among them.
        return (lower_right(png).max(axis=2) > 24).mean() > 0.95

    browser.wait(f"the title's lower right on the phone's canvas, {path} path", lambda: drawn(browser.driver.get_screenshot_as_png()))
    size = browser.js("return [canvas.width, canvas.height, window.devicePixelRatio]")
    step(f"phone, {path} path: the title fills the {width:.0f} x {height:.0f} page-pixel canvas ({size[0]} x {size[1]} "
         f"pixels at density {size[2]:.2f})")


def play(address, shots, stored, step):
    browser = Browser()
    browser.failure_folder = shots
    try:
        browser.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 1})
        picture_fills_phone(browser, address, shots, step)
        browser.open(address)
        browser.wait_shot("the menu", menu_shown)
        tap(browser, 400, 300)
        # The line under the game now names the controls, not the keys, and may take another
        # height: the canvas is sized to 800 x 600 again.
        browser.wait("the touch line under the game, in the game's Russian",
                     lambda: "Слева вверху" in browser.js("return document.getElementById('keys').textContent"))
        browser.fit()
        # A tap on the card closes it and nothing else: the hero stays at its start.
        browser.close_intro_card(lambda: tap(browser, 400, 300))
        browser.wait_shot("play with the touch controls", lambda s: playing(s) and controls_shown(s), f"{shots}/touch-play.png")
        time.sleep(0.5)  # a walk toward the tap would be under way
        assert hero_at(browser.shot(), 300, 300), "the tap that closed the intro card walked the hero"
        step("touch: New game tapped, a tap closed the intro card; the controls are in the corners")

        tap(browser, PORTAL_X, PORTAL_Y)
        on_portal = browser.wait_shot("the hero on the portal", lambda s: hero_at(s, PORTAL_X, PORTAL_Y)
                                      and shows(s, "ui/touch_portal.png", 736, 480), f"{shots}/touch-portal.png")
        tap(browser, 768, 512)
        browser.wait_shot("map 02", lambda s: numpy.abs(s[WALL] - on_portal[WALL]).max() > 8 and hero_at(s, PORTAL_X, PORTAL_Y))
        step("touch: a tap walked the hero to the portal, its control took it")

        tap(browser, 32, 32)
        browser.wait_shot("the pause menu", paused, f"{shots}/touch-paused.png")
        tap(browser, 400, 270)
        # A player clicks a row once the list is seen; a press before it shows is not the list's.
        browser.wait_shot("the slot list", slot_list_shown)
        tap(browser, 400, 190)  # slot 1, the first row of Save's list
        browser.wait("slot 1 in the store", lambda: stored(browser) == SAVED, timeout=20)
        step(f"touch: the pause control, Save and slot 1 kept {SAVED!r}")

        browser.driver.refresh()
        browser.open(address)
        browser.wait_shot("the menu after the reload", lambda s: menu_shown(s, "button_load_n.png"))
        tap(browser, 400, 352)
        # The first tap of the reloaded page brought the touch line back, which in Russian takes
        # two lines under the game: the canvas is sized to 800 x 600 again.
        browser.wait("the touch line after the reload",
                     lambda: "Слева вверху" in browser.js("return document.getElementById('keys').textContent"))
        browser.fit()
        browser.wait_shot("Load's list", lambda s: shows(s, "ui/entry_plate.png", ENTRY_X - 44, EXPORT_Y - 14,
                                                          minimum=0.5), f"{shots}/touch-load-list.png")

        # Export, tapped beside the list: the saves downloaded as one file.
        # The browser takes only an absolute folder to download into.
        folder = os.path.abspath(shots)
        browser.cdp("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
        for old in glob.glob(os.path.join(folder, "quendrath-saves*.txt")):
            os.remove(old)
        tap(browser, ENTRY_X, EXPORT_Y)
        browser.wait("the exported file", lambda: any(os.path.getsize(f) > 0 for f in
                                                        glob.glob(os.path.join(folder, "quendrath-saves-*.txt"))), timeout=20)
        time.sleep(0.5)  # the download's last bytes
        exported = glob.glob(os.path.join(folder, "quendrath-saves-*.txt"))[0]
        with open(exported, "rb") as file:
            text = file.read()
        assert SAVED in text and text.startswith(b"quendrath saves 1\n"), f"Export wrote {text!r}"
        step(f"touch: Export beside Load's list downloaded the saves as {os.path.basename(exported)} ({len(text)} bytes)")

        # Import, tapped: the browser opens its file picker only in a gesture, which a touch is
        # once the finger is lifted; the page waits for that.
        browser.cdp("Page.setInterceptFileChooserDialog", {"enabled": True})
        browser.js(WATCH_PICKER)
        tap(browser, ENTRY_X, IMPORT_Y)
        browser.wait("the file picker asked for", lambda: browser.js("return window.pickerAsked.length") > 0, timeout=10)
        assert browser.js("return window.pickerAsked") == [True], "the picker was asked for outside a gesture"
        step("touch: Import beside Load's list opened the browser's file picker, in the finger's gesture")

        # A player taps a row once the list is seen; a press before it shows is not the list's.
        browser.wait_shot("the slot list", slot_list_shown)
        tap(browser, 400, 255)  # slot 1, under the autosave in Load's list
        browser.wait_shot("the loaded game on map 02", lambda s: playing(s) and hero_at(s, PORTAL_X, PORTAL_Y)
                          and numpy.abs(s[WALL] - on_portal[WALL]).max() > 8, f"{shots}/touch-loaded.png")
        step("touch: reloaded, Load and slot 1 brought the hero back beyond the portal")
        return exported
    finally:
        browser.close()
