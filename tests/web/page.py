"""The web page in headless Chromium, for the browser test and the page's benchmark: a server
of the site folder on 127.0.0.1, a browser with a profile of its own, and the game's picture
and input in game pixels (the page is sized so the canvas is 800 x 600, one to one)."""
import functools
import http.server
import io
import os
import shutil
import sys
import tempfile
import threading
import time

import numpy
from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(SOURCE, "tests", "e2e"))
from screen_match import share_matching  # noqa: E402

IMG = os.path.join(SOURCE, "data", "img")


def serve(site, port=0):
    """Serves SITE on 127.0.0.1 at PORT (a free one for 0), in a thread; returns (server, address)."""
    handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=site)
    handler.func.extensions_map = dict(handler.func.extensions_map, **{".wasm": "application/wasm",
                                                                       ".webmanifest": "application/manifest+json"})
    handler.func.log_message = lambda *args: None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_port}/"


class Browser:
    """Headless Chromium with an empty profile of its own, removed on close. `autoplay` lets the
    page play sound without a gesture, as some browsers do: the game must wait anyway. `language`
    is the browser's list of preferred languages ("ru", "en-GB,en"). `profile`: a folder of the
    caller's to use as the profile instead, kept on close, so a browser started again on it finds
    what the last one left (its caches, the page's service worker and store)."""

    def __init__(self, autoplay=True, language="ru", profile=None):
        self.failure_folder = None  # where a wait that times out leaves the page's last picture
        self.own_profile = profile is None
        self.profile = tempfile.mkdtemp(prefix="quendrath-chromium.") if profile is None else profile
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for argument in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         "--user-data-dir=" + self.profile, "--enable-unsafe-swiftshader", "--window-size=800,800",
                         "--autoplay-policy=" + ("no-user-gesture-required" if autoplay else "user-gesture-required")]:
            options.add_argument(argument)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        # navigator.languages, which the game's first language follows: Russian, whose pictures
        # the tests compare, unless a test asks for another.
        options.add_experimental_option("prefs", {"intl.accept_languages": language})
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        self.log = []

    def close(self):
        try:
            self.driver.quit()
        finally:
            if self.own_profile:
                shutil.rmtree(self.profile, ignore_errors=True)

    def cdp(self, command, parameters=None):
        return self.driver.execute_cdp_cmd(command, parameters or {})

    def on_new_document(self, script):
        """Runs SCRIPT in every page loaded from now on, before the page's own; returns an id
        for forget_script."""
        return self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": script})["identifier"]

    def forget_script(self, identifier):
        self.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": identifier})

    def js(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def console(self):
        """Every console line so far (the driver hands each out once)."""
        self.log += self.driver.get_log("browser")
        return self.log

    def wait(self, what, test, timeout=60):
        deadline = time.monotonic() + timeout
        while True:
            value = test()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}")
            time.sleep(0.05)

    def wait_shot(self, what, test, path=None, timeout=60):
        """Screenshots until one passes `test`; returns it."""
        found = []
        last = []

        def passes():
            shot = self.shot(path)
            last[:] = [shot]
            if test(shot):
                found.append(shot)
            return bool(found)

        try:
            self.wait(what, passes, timeout)
        except AssertionError:
            # The last screenshot says what the page showed instead.
            if last and self.failure_folder:
                name = os.path.join(self.failure_folder, "failed-" + "".join(c if c.isalnum() else "-" for c in what) + ".png")
                Image.fromarray(last[0].astype(numpy.uint8), "RGBA").save(name)
                raise AssertionError(f"timed out waiting for {what}; the page's last picture is {name}") from None
            raise
        return found[0]

    def open(self, address):
        """Loads the page and waits for its first frame; returns milliseconds from navigation."""
        self.driver.get(address)
        shown = self.wait("the first frame", lambda: self.js("return window.Module && Module.firstFrameAt"))
        self.fit()
        return shown

    def fit(self):
        """Sizes the window so that the canvas is 800 x 600 CSS pixels, and waits for the game
        to take that size."""
        for _ in range(3):
            width, height = self.js("var r = canvas.getBoundingClientRect(); return [r.width, r.height];")
            if (width, height) == (800, 600):
                break
            size = self.driver.get_window_size()
            self.driver.set_window_size(size["width"] + 800 - int(width), size["height"] + 600 - int(height))
        self.wait("an 800 x 600 canvas", lambda: self.js("return canvas.width == 800 && canvas.height == 600 && "
                                                         "canvas.getBoundingClientRect().width == 800"))
        self.left, self.top = self.js("var r = canvas.getBoundingClientRect(); return [r.left, r.top];")

    def shot(self, path=None):
        """The game's picture as rows of RGBA (int16), from a screenshot of the page."""
        png = self.driver.get_screenshot_as_png()
        if path:
            with open(path, "wb") as file:
                file.write(png)
        page = Image.open(io.BytesIO(png)).convert("RGBA")
        picture = page.crop((int(self.left), int(self.top), int(self.left) + 800, int(self.top) + 600))
        return numpy.asarray(picture, dtype=numpy.int16)

    def pointer(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(self.left + x), int(self.top + y))
        return actions

    def move(self, x, y):
        self.pointer(x, y).perform()

    def click(self, x, y, hold=0.1):
        """A press at game pixel (x, y), released after `hold` seconds (a player's click lasts
        about a tenth of a second; 0 is a tap, both in the same frame)."""
        actions = self.pointer(x, y)
        actions.pointer_action.pointer_down()
        if hold:
            actions.pointer_action.pause(hold)
        actions.pointer_action.pointer_up()
        before = self.frames_run()
        actions.perform()
        self.after_frames(before)

    def key(self, key):
        before = self.frames_run()
        ActionChains(self.driver).send_keys(key).perform()
        self.after_frames(before)

    def close_intro_card(self, press=None):
        """After New game: waits for the intro card over the map, closes it with a key of no
        action (or `press`, called to give another press) and waits for the map to show again."""
        self.wait_shot("New game's intro card", intro_card_shown)
        if press:
            press()
        else:
            self.key("z")
        self.wait_shot("the intro card closed", lambda shot: not intro_card_shown(shot))

    def frames_run(self):
        return self.js("return window.Module && Module._quendrathFramesRun ? Module._quendrathFramesRun() : -1")

    def after_frames(self, before):
        """Waits until the game has run two frames past `before`: the frame that takes the input
        and the one that takes a tap's release. A player's keys come frames apart; on a machine
        too busy to draw often, keys sent a tenth of a second apart would otherwise fall into one
        frame's events, which is a different game."""
        if before >= 0:
            self.wait("two game frames after the input", lambda: self.frames_run() >= before + 2, timeout=30)


def intro_card_shown(shot):
    """Whether New game's intro card lies over the map: a strip of its parchment below its last
    line and its hint, where the first map is grass, light in every pixel."""
    return bool((shot[366:398:4, 380:420:4, :3].sum(axis=2) >= 450).all())


def save_shot(shot, path):
    Image.fromarray(shot.astype(numpy.uint8), "RGBA").save(path)


def load_picture(name):
    return numpy.asarray(Image.open(os.path.join(IMG, name)).convert("RGBA"), dtype=numpy.int16)


def shows(shot, picture, x, y, minimum=0.9):
    """Whether PICTURE (a name under data/img) is drawn with its corner at (x, y)."""
    return share_matching(shot, load_picture(picture), x, y) >= minimum


def slot_list_shown(shot):
    """Whether the slot list of Save or Load is up: the top of its panel at (160, 110)."""
    return shows_region(shot, "ui/slots_panel.png", 160, 110, 480, 16, 0, 0)


def shows_region(shot, picture, x, y, w, h, px, py, minimum=0.9):
    """Whether the w x h region of PICTURE at (px, py) is drawn at (x, y)."""
    part = load_picture(picture)[py:py + h, px:px + w]
    return share_matching(shot, part, x, y) >= minimum
