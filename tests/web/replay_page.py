"""Replays and the screenshot key in the page, in a fresh profile of its own: the whole game on
Normal recorded on the desktop (tests/replay/), served beside the page and played by
index.html?replay=...&speed=4&check in the canvas, ends at the ending in the very state the
desktop's replay ends in, to the digest; and P in paused play downloads a PNG whose pixels are
the canvas's frame."""
import glob
import os
import shutil
import tempfile
import time

import numpy
from PIL import Image

from page import SOURCE, Browser, save_shot, serve, shows

FIXTURE = os.path.join(SOURCE, "tests", "replay")
# The ending card's parchment, and the panel's plate, share this colour.
PARCHMENT = numpy.array([238, 195, 154])


def paused(shot):
    return shows(shot, "button_save_n.png", 290, 250) and shows(shot, "button_exit_n.png", 290, 300)


def site_with_fixture(site):
    """A folder serving the page's files and, beside them, the replay fixture."""
    folder = tempfile.mkdtemp(prefix="quendrath-replay-site.")
    for name in os.listdir(site):
        os.symlink(os.path.join(os.path.abspath(site), name), os.path.join(folder, name))
    os.symlink(os.path.join(FIXTURE, "whole_game_normal.qreplay"), os.path.join(folder, "whole_game_normal.qreplay"))
    return folder


def check(site, shots, step):
    folder = site_with_fixture(site)
    server, address = serve(folder)
    browser = Browser()
    browser.failure_folder = shots
    try:
        check_whole_game(browser, address, shots, step)
        check_screenshot_key(browser, address, shots, step)
        lines = browser.console()
        errors = [line for line in lines if line["level"] == "SEVERE" or "quendrath: " in line["message"]]
        assert not errors, f"errors or the game's warnings in the console: {errors}"
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(folder, ignore_errors=True)


def check_whole_game(browser, address, shots, step):
    with open(os.path.join(FIXTURE, "whole_game_normal.state")) as file:
        expected = file.read()
    started = time.monotonic()
    # At 4x, not as fast as it goes: Browser.open sizes the window once the first frame is shown,
    # and a resized canvas is cleared; played at once to its end, the replay could end before
    # that and leave nothing on the canvas to redraw (a check stops the frames at its end).
    browser.open(address + "?replay=whole_game_normal.qreplay&speed=4&check")
    state = browser.wait("the replay's final state", lambda: browser.js("return Module.replayState || null"),
                         timeout=300)
    assert state == expected, f"the page's replay ended elsewhere:\n{state}\nthe desktop's:\n{expected}"
    shot = browser.shot(os.path.join(shots, "replay-ending.png"))
    # The ending card stands on the canvas: parchment around its figures.
    card = shot[380:480, 150:650, :3]
    assert (numpy.abs(card - PARCHMENT).max(axis=2) <= 12).mean() > 0.9, "no ending card on the canvas"
    digest = state.splitlines()[-1]
    shown = browser.js("return document.getElementById('keys').textContent")
    assert digest.split()[-1] in shown, f"the page does not show the replay's digest: {shown!r}"
    step(f"the whole game's replay played in the page to the ending in {time.monotonic() - started:.1f} s, "
         f"the desktop's state to the {digest}")


def check_screenshot_key(browser, address, shots, step):
    downloads = tempfile.mkdtemp(prefix="quendrath-downloads.")
    try:
        take_screenshot(browser, address, shots, step, downloads)
    finally:
        shutil.rmtree(downloads, ignore_errors=True)


def take_screenshot(browser, address, shots, step, downloads):
    browser.cdp("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": downloads})
    browser.open(address)
    # New game, then Esc (a second one when the first closed a card over play): play stands
    # still under the pause menu.
    browser.click(400, 300)
    # The hand leaves New game: where it stood, the pause menu's Exit would show as hovered.
    browser.move(400, 590)
    for _ in range(3):
        time.sleep(0.5)
        browser.key("\ue00c")  # Esc
        time.sleep(0.5)
        if paused(browser.shot()):
            break
    assert paused(browser.shot()), "Esc opened no pause menu"
    browser.key("p")
    files = browser.wait("the screenshot's download",
                         lambda: [name for name in glob.glob(os.path.join(downloads, "quendrath-*.png"))], timeout=30)
    assert len(files) == 1, f"not one download: {files}"
    picture = numpy.asarray(Image.open(files[0]).convert("RGBA"), dtype=numpy.int16)
    assert picture.shape == (600, 800, 4), f"the screenshot is {picture.shape[1]} x {picture.shape[0]}"
    # The notice naming the file shows from the next frame on; once it is gone, the canvas
    # stands as it stood in the frame the picture was taken of.
    shot = browser.wait_shot("the canvas as the screenshot shows it",
                             lambda shot: numpy.array_equal(shot[:, :, :3], picture[:, :, :3]),
                             path=os.path.join(shots, "screenshot-canvas.png"), timeout=30)
    save_shot(picture, os.path.join(shots, "screenshot-download.png"))
    step(f"P in the paused page downloaded {os.path.basename(files[0])}: its {shot.shape[0] * shot.shape[1]} "
         "pixels are the canvas's frame")
