"""The web page played in headless Chromium from 127.0.0.1, as a player plays it: the loading
bar counts the download up and says Starting before the first frame; the menu shows and stays
silent until the first key; the key starts the music; the settings panel silences it and
switches to English; New game, tapped, starts play with its click; a held click walks the hero
to a free cell; Esc and Save keep the same bytes as the desktop in the browser's store, and the
notice waits until they are stored; the page hidden stores the autosave; F5 in play is left to
the browser (Tab is the game's), the page reloads and Load brings the autosave back; so is
Ctrl+R, and Load brings slot 1 back, in English; with the browser drawing only 30 frames a second the world
keeps 60; a save the browser refuses, and a portal's autosave, show the failure notice; Exit with
the autosave refused asks whether to quit without it, and No goes back to the pause menu; Exit
stores the autosave and says the tab can be closed; the page, once played, plays again with
the server stopped; a short game by
taps alone in a fresh profile (tests/web/touch_game.py); the desktop's replay of a whole game
played in the page to the same end, and the screenshot key's download (tests/web/replay_page.py);
the game's choice of renderer by the WebGL the page finds (tests/web/renderer_page.py);
the page's start in a browser without a list of devices and in one that never gives it
(tests/web/start_page.py);
opened from the disk or without WebAssembly the page says why it cannot run; and nothing but the
three refusals' warnings reaches the console.

  tests/web/test_page.py SITE [SHOTS]    SITE: build-web/site; SHOTS: where screenshots go
"""
import os
import sys
import time

import numpy
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import offline
import renderer_page
import replay_page
import start_page
import touch_game
from page import Browser, save_shot, serve, shows, shows_region, slot_list_shown

# Free cell (5, 3) of map 01, centre (176, 112), out of reach of the elf of this map; the save
# of a hero standing there holds these bytes, on the desktop as here.
GOAL_X, GOAL_Y = 176, 112
SAVED = b"176 112 01 10 75 440 5 200 200 5 "
# The portal of map 01, cell (21, 9), leads to map 02, which has wall where map 01 has floor in
# row 1 from column 2 to 5.
PORTAL_X, PORTAL_Y = 21 * 32 + 16, 9 * 32 + 16
WALL = (slice(32, 64), slice(64, 192))
# Free cell (7, 5) of map 01, a short walk from the first; the autosave of a page hidden there.
GOAL2_X, GOAL2_Y = 7 * 32 + 16, 5 * 32 + 16
AUTOSAVED = b"240 176 01 10 75 440 5 200 200 5 "
# Where the save notice's plate stands: above the panel, clear of the hero, elves and warps.
NOTICE = (slice(480, 540), slice(200, 600))
# Longer than the double-click time SDL gives the page (half a second), so that two clicks
# close together are two gestures, as a player who looks between them makes.
SEPARATE_CLICKS = 0.6


# A picture of play on map 01, to tell map 02 from it by its wall.
map01_shot = []

# The worded pictures of the language the game speaks: Russian until the test switches to English.
words = ""
# Load is greyed until there is a save, and lit after the reload.
load_button = "button_load_off.png"


def menu_shown(shot):
    return shows(shot, words + "button_ng_n.png", 290, 280) and shows(shot, words + load_button, 290, 330)


def playing(shot):
    return shows_region(shot, "interface.png", 160, 548, 480, 40, 160, 4)


def paused(shot):
    return shows(shot, words + "button_save_n.png", 290, 250) and shows(shot, words + "button_exit_n.png", 290, 300)


# The question of leaving unsaved: the slot list's panel, its No and Yes below the rows.
ANSWER_NO_X, ANSWER_Y = 320, 380


def asking(shot):
    return shows(shot, "ui/slots_panel.png", 160, 110, minimum=0.8) and not paused(shot)


def hero_at(shot, x, y):
    return shows(shot, "player_anim/down/player_down_1.png", x - 16, y - 24)


def hero_at_goal(shot):
    return hero_at(shot, GOAL_X, GOAL_Y)


def notice_differs(shot, before):
    return numpy.abs(shot[NOTICE] - before[NOTICE]).max(axis=2).mean() > 8


# The browser's store as IndexedDB holds it (not the page's memory): a file's bytes, or None.
READ_STORE = """
var path = arguments[0], done = arguments[arguments.length - 1];
var request = indexedDB.open('/data/save');
request.onerror = function () { done(null); };
request.onsuccess = function () {
  var get = request.result.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get(path);
  get.onsuccess = function () { done(get.result ? Array.from(get.result.contents) : null); };
  get.onerror = function () { done(null); };
};
"""

# Wraps SDL's audio callback to count its calls and the loudest sample it left.
LISTEN = """
var node = Module.SDL2.audio.scriptProcessorNode, own = node.onaudioprocess;
window.heard = {calls: 0, loudest: 0};
node.onaudioprocess = function (event) {
  own(event);
  heard.calls++;
  var samples = event.outputBuffer.getChannelData(0);
  for (var i = 0; i < samples.length; i++) heard.loudest = Math.max(heard.loudest, Math.abs(samples[i]));
};
"""

# The browser's store answering `ms` late (a slow disk), with what IndexedDB said.
SLOW_STORE = """
var ms = arguments[0], own = IDBFS.syncfs;
IDBFS.syncfs = function (mount, populate, callback) {
  own(mount, populate, function (error) { setTimeout(function () { callback(error); }, ms); });
};
"""

# Each entry refused, as IndexedDB refuses a write when the disk or the quota is full; and
# the store as it was.
REFUSING_STORE = """
window.ownStoreRemoteEntry = IDBFS.storeRemoteEntry;
IDBFS.storeRemoteEntry = function (store, path, entry, callback) {
  callback(new DOMException('The quota has been exceeded.', 'QuotaExceededError'));
};
"""
WORKING_STORE = "IDBFS.storeRemoteEntry = window.ownStoreRemoteEntry;"


# What the loading line says, each time it changes, up to the first frame.
WATCH_LOADING = """
window.loadingSeen = [];
new MutationObserver(function () {
  var line = document.getElementById('line');
  var text = line ? line.textContent : '';
  if (text && loadingSeen[loadingSeen.length - 1] !== text) loadingSeen.push(text);
}).observe(document, {childList: true, subtree: true, characterData: true});
"""

# The browser draws one frame in two: the page is called 30 times a second.
HALF_RATE = """
window.ownRequestFrame = window.requestAnimationFrame;
window.pageCalls = 0;
window.requestAnimationFrame = function (callback) {
  return ownRequestFrame(function () {
    ownRequestFrame(function (time) { pageCalls++; callback(time); });
  });
};
"""
FULL_RATE = "window.requestAnimationFrame = window.ownRequestFrame;"

# Whether the page kept the browser's own action from a key: recorded after every listener.
WATCH_KEYS = """
window.keysKept = {};
window.addEventListener('keydown', function (event) { keysKept[event.key] = event.defaultPrevented; });
"""


def stored(browser, name="save01.txt"):
    contents = browser.driver.execute_async_script(READ_STORE, "/data/save/" + name)
    return None if contents is None else bytes(contents)


def main(site, shots):
    os.makedirs(shots, exist_ok=True)
    server, address = serve(site)
    browser = Browser(autoplay=True)
    browser.failure_folder = shots
    started = time.monotonic()
    try:
        play(browser, address, shots)
        server = offline.check(browser, server, address, site, menu_shown, step)
        offline.check_new_build(browser, site, step)
        exported = touch_game.play(address, shots, stored, step)
        replay_page.check(site, shots, step)
        renderer_page.check(address, step)
        start_page.check(address, step)
        import_saves(browser, address, exported, shots)
        check_cannot_run(browser, address, site)
        check_console(browser)
    finally:
        browser.close()
        server.shutdown()
    print(f"web: the page played, saved and loaded in headless Chromium ({time.monotonic() - started:.1f} s)")


def check_loading(browser, address):
    """The first load, over a connection slow enough that the download takes about a second."""
    watch = browser.on_new_document(WATCH_LOADING)
    browser.cdp("Network.enable")
    browser.cdp("Network.emulateNetworkConditions",
                {"offline": False, "latency": 20, "downloadThroughput": 8_000_000, "uploadThroughput": 8_000_000})
    first = browser.open(address)
    browser.cdp("Network.emulateNetworkConditions",
                {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    browser.forget_script(watch)
    seen = browser.js("return loadingSeen")
    shares = [int(text.split()[-2]) for text in seen if text.startswith("Loading Quendrath") and text.endswith("%")]
    assert shares == sorted(shares), f"the loading bar went back: {seen}"
    assert len(set(share for share in shares if 0 < share < 100)) >= 3, f"the loading bar did not count up: {seen}"
    assert seen[-1] == "Starting\u2026", f"the loading line did not end in Starting: {seen}"
    width = browser.js("return document.querySelector('#bar div').style.width")
    assert width in ("100%", "100.0%"), f"the loading bar ended at {width}"
    step(f"first frame {first:.0f} ms after navigation; the loading bar counted {len(shares)} steps "
         f"from {shares[0]} % to {shares[-1]} %, then Starting")
    # The page opens in Russian here, and its line under the game speaks the game's language.
    keys = browser.js("return document.getElementById('keys').textContent")
    assert "Tab или I инвентарь" in keys, f"the help line is not the bindings' in Russian: {keys!r}"
    return first


def hide_page(browser):
    """The window minimised: the page is hidden, as a phone's home button or another tab hides
    it (background tabs of headless Chromium stay visible)."""
    window = browser.cdp("Browser.getWindowForTarget")["windowId"]
    browser.cdp("Browser.setWindowBounds", {"windowId": window, "bounds": {"windowState": "minimized"}})
    try:
        browser.wait("the page hidden", lambda: browser.js("return document.visibilityState") == "hidden", timeout=10)
        browser.wait("the autosave of the hidden page in the store", lambda: stored(browser, "autosave.txt") == AUTOSAVED,
                     timeout=10)
    finally:
        browser.cdp("Browser.setWindowBounds", {"windowId": window, "bounds": {"windowState": "normal"}})
    browser.wait("the page shown again", lambda: browser.js("return document.visibilityState") == "visible", timeout=10)
    browser.fit()


def reload_by_key(browser, keys, name, dom_key):
    """A key of the browser's in play is left to the browser, and the page reloads. Headless
    Chromium runs no shortcuts of its own for keys sent through DevTools, so the test reads
    whether the page kept the browser's action from the key (defaultPrevented, after every
    listener) and then reloads as the browser does; Tab, the game's, is the contrast."""
    browser.js(WATCH_KEYS)
    chain = ActionChains(browser.driver)
    for key in keys[:-1]:
        chain.key_down(key)
    chain.send_keys(keys[-1])
    for key in reversed(keys[:-1]):
        chain.key_up(key)
    chain.perform()
    for _ in range(2):  # the inventory open and closed again
        browser.key(Keys.TAB)
    kept = browser.wait("the keys seen", lambda: len(browser.js("return keysKept")) >= 2 and browser.js("return keysKept"))
    assert kept.get(dom_key) is False, f"the page kept {name} from the browser: {kept}"
    assert kept.get("Tab") is True, f"the page left Tab, the inventory's key, to the browser: {kept}"
    browser.driver.refresh()
    first = browser.open(browser.driver.current_url)
    step(f"{name} in play was left to the browser, Tab was the game's; reloaded (first frame {first:.0f} ms)")


def check_game_rate_at_half_rate(browser):
    """The browser calling the page 30 times a second: the world keeps 60 game frames a second."""
    browser.js(HALF_RATE)
    time.sleep(0.5)
    calls, frames, at = browser.js("return [pageCalls, Module._quendrathFramesRun(), performance.now()]")
    time.sleep(3)
    calls2, frames2, at2 = browser.js("return [pageCalls, Module._quendrathFramesRun(), performance.now()]")
    browser.js(FULL_RATE)
    seconds = (at2 - at) / 1000
    page_rate, game_rate = (calls2 - calls) / seconds, (frames2 - frames) / seconds
    assert page_rate < 32, f"the browser was not held to 30 frames a second: {page_rate:.1f}"
    assert 57 <= game_rate <= 61, f"at {page_rate:.1f} browser frames a second the world ran {game_rate:.1f} frames a second"
    step(f"at {page_rate:.1f} browser frames a second the world ran {game_rate:.1f} game frames a second")


def import_saves(browser, address, exported, shots):
    """The touch game's exported saves imported into this other profile through Import under
    the settings panel: the browser's file picker, then the game's own question, Yes; slot 1
    loads the touch game's hero, on map 02 by the portal."""
    global words, load_button
    browser.open(address)
    browser.move(700, 590)
    browser.wait_shot("the menu before the import", menu_shown)
    browser.cdp("Page.setInterceptFileChooserDialog", {"enabled": True})
    browser.js(touch_game.WATCH_PICKER)
    browser.click(776, 24)  # the gear
    browser.click(748, 500)  # Import, right of Keys and Export under the panel
    browser.wait("the file picker asked for", lambda: browser.js("return window.pickerAsked.length") > 0, timeout=10)
    chooser = browser.driver.find_element("id", "import-file")
    browser.js("arguments[0].hidden = false;", chooser)
    chooser.send_keys(exported)
    browser.js("arguments[0].hidden = true;", chooser)
    name = os.path.basename(exported)
    question = browser.wait_shot("the game's question before the import", lambda s: shows(s, "ui/question_panel.png", 180, 170, minimum=0.5),
                                 f"{shots}/import-question.png")
    assert stored(browser) != touch_game.SAVED, "the saves were imported before the question was answered"
    browser.click(480, 360)  # Yes
    browser.wait("slot 1 imported", lambda: stored(browser) == touch_game.SAVED, timeout=10)
    step(f"the game asked before importing {name}; Yes took its saves")
    browser.key(Keys.ESCAPE)  # the panel, back after the answer, closes
    browser.click(400, 352, hold=0)
    # A player clicks a row once the list is seen; a press before it shows is not the list's.
    browser.wait_shot("the slot list", slot_list_shown)
    browser.click(400, 255, hold=0)  # slot 1, under the autosave in Load's list
    browser.move(700, 590)
    browser.wait_shot("the imported game", lambda s: playing(s) and hero_at(s, touch_game.PORTAL_X, touch_game.PORTAL_Y)
                      and numpy.abs(s[WALL] - map01_shot[0][WALL]).max() > 8)
    step("the touch game's export, imported here after the question, loaded its hero on map 02")


def check_cannot_run(browser, address, site):
    """Opened from the disk, or in a browser without WebAssembly: a plain message says why."""
    browser.driver.get("file://" + os.path.abspath(os.path.join(site, "index.html")))
    text = browser.wait("the message from the disk", lambda: browser.js("return document.getElementById('status').innerText"))
    assert "tools/web.sh --serve" in text and "Script error" not in text, f"from the disk the page says {text!r}"
    without = browser.on_new_document("delete window.WebAssembly;")
    browser.driver.get(address)
    text = browser.wait("the message without WebAssembly", lambda: "WebAssembly" in browser.js(
        "return document.getElementById('status').innerText") and browser.js("return document.getElementById('status').innerText"))
    browser.forget_script(without)
    assert not browser.js("return !!(window.Module && Module.calledRun)"), "the game started without WebAssembly"
    step("from the disk and without WebAssembly the page says why it cannot run")


def step(text):
    print("web:", text, flush=True)


def play(browser, address, shots):
    check_loading(browser, address)

    # Silent until the first key, even where the browser would let it play.
    time.sleep(1)
    browser.js(LISTEN)
    state = browser.js("return Module.SDL2.audioContext.state")
    assert state == "suspended", f"the audio is {state} before any key"
    assert browser.js("return Module.SDL2.audio.currentOutputBuffer === undefined"), "sound was made before any key"
    browser.move(700, 590)
    shot = browser.wait_shot("the menu", menu_shown, f"{shots}/menu.png")
    time.sleep(0.5)
    assert browser.js("return heard.calls") == 0, "sound was made before any key"
    step("menu shown, silent")

    browser.key(Keys.SHIFT)
    browser.wait("the music", lambda: browser.js("return heard.loudest") > 0.01, timeout=10)
    step("the first key started the music")

    # Settings, kept in the browser's store as the save is: the music down to silence and the
    # game in English, from the settings panel.
    global words
    for key in [Keys.F2] + [Keys.DOWN] * 2 + [Keys.LEFT] * 7 + [Keys.DOWN] * 2 + [Keys.RIGHT, Keys.ESCAPE]:
        browser.key(key)
        time.sleep(0.1)
    words = "en/"
    # The line under the game now reads in English and may take another height: the canvas is
    # sized to 800 x 600 again.
    browser.wait("the line under the game in English",
                 lambda: "portal" in browser.js("return document.getElementById('keys').textContent"))
    browser.fit()
    browser.wait_shot("the menu in English", menu_shown)
    time.sleep(0.5)
    browser.js("heard.loudest = 0")
    time.sleep(0.5)
    assert browser.js("return heard.loudest") < 0.001, "the music is still heard at volume 0"
    keys = browser.js("return document.getElementById('keys').textContent")
    assert "Tab or I inventory" in keys, f"the help line did not follow the game into English: {keys!r}"
    step("the settings panel silenced the music and switched the game and the page's help line to English")

    browser.click(400, 300, hold=0)
    browser.move(700, 590)
    browser.close_intro_card()
    browser.wait_shot("play", playing)
    assert browser.js("return heard.loudest") > 0.01, "the click of New game was not heard"
    step("New game (a tap: press and release at once) started play, with its click; a key closed the intro card")

    browser.click(GOAL_X, GOAL_Y, hold=0.3)
    browser.move(700, 590)
    browser.wait_shot("the hero at the goal", hero_at_goal, f"{shots}/play.png")
    step("a held click walked the hero to cell (5, 3)")

    # The store is slow here: the notice must wait for it. (The press on Save, still held when
    # the menu closes, walks the hero toward it, as on the desktop; not through the notice.)
    plain = browser.shot()
    browser.key(Keys.ESCAPE)
    browser.wait_shot("the pause menu", paused)
    browser.js(SLOW_STORE, 1500)
    browser.click(400, 270)
    # A player clicks a row once the list is seen; a press before it shows is not the list's.
    browser.wait_shot("the slot list", slot_list_shown)
    browser.click(400, 190)  # slot 1, the first row of Save's list
    browser.move(700, 590)
    browser.wait_shot("play again", lambda s: playing(s) and not paused(s))
    time.sleep(0.5)
    assert not notice_differs(browser.shot(), plain), "the save notice showed before the browser had stored it"
    kept = browser.wait_shot("the save notice", lambda s: notice_differs(s, plain))
    assert stored(browser) == SAVED, f"the browser's store holds {stored(browser)!r}"
    saved_notice = kept[NOTICE]
    map01_shot[:] = [kept]
    save_shot(kept, f"{shots}/saved.png")
    step(f"saved {SAVED!r}; the notice waited for the browser's store")

    # Hidden with the hero on another cell: the autosave holds that one, slot 1 the first.
    browser.click(GOAL2_X, GOAL2_Y, hold=0.3)
    browser.move(700, 590)
    browser.wait_shot("the hero at the second goal", lambda s: hero_at(s, GOAL2_X, GOAL2_Y))
    hide_page(browser)
    step(f"the page hidden: the autosave {AUTOSAVED!r} is in the browser's store")

    global load_button
    load_button = "button_load_n.png"
    reload_by_key(browser, [Keys.F5], "F5", "F5")
    browser.move(700, 590)
    browser.wait_shot("the menu after the reload", menu_shown)
    browser.click(400, 352, hold=0)
    # A player clicks a row once the list is seen; a press before it shows is not the list's.
    browser.wait_shot("the slot list", slot_list_shown)
    browser.click(400, 190, hold=0)  # the autosave, the first row of Load's list
    browser.move(700, 590)
    browser.wait_shot("the autosave loaded", lambda s: playing(s) and hero_at(s, GOAL2_X, GOAL2_Y))
    step("after the reload Load brought the hidden page's autosave back")

    reload_by_key(browser, [Keys.CONTROL, "r"], "Ctrl+R", "r")
    browser.move(700, 590)
    browser.wait_shot("the menu after the second reload", menu_shown)
    browser.click(400, 352, hold=0)
    # A player clicks a row once the list is seen; a press before it shows is not the list's.
    browser.wait_shot("the slot list", slot_list_shown)
    browser.click(400, 255, hold=0)  # slot 1, under the autosave in Load's list
    browser.move(700, 590)
    browser.wait_shot("the loaded game", lambda s: playing(s) and hero_at_goal(s), f"{shots}/loaded.png")
    step("still in English; Load brought slot 1's hero back to cell (5, 3)")
    check_game_rate_at_half_rate(browser)

    plain = browser.shot()
    browser.key(Keys.ESCAPE)
    browser.wait_shot("the pause menu", paused)
    browser.js(REFUSING_STORE)
    browser.click(400, 270)
    # A player clicks a row once the list is seen; a press before it shows is not the list's.
    browser.wait_shot("the slot list", slot_list_shown)
    # Slot 2's row lies 18 pixels above Save: two quick clicks there are a double click, which
    # the game rightly keeps from choosing a slot in a list the first click opened.
    time.sleep(SEPARATE_CLICKS)
    browser.click(400, 252)  # slot 2, empty: no question of writing over a save
    browser.move(700, 590)
    refused = browser.wait_shot("the failure notice", lambda s: playing(s) and notice_differs(s, plain))
    save_shot(refused, f"{shots}/refused.png")
    assert numpy.abs(refused[NOTICE] - saved_notice).max(axis=2).mean() > 8, "the refused save showed the kept notice"
    assert "save02.txt" in browser.js("return FS.readdir('/data/save')"), "the refused save was not even written"
    assert stored(browser, "save02.txt") is None, "the refused save is in the store"
    step("a refused save showed the failure notice")

    # The autosave a portal writes, refused too: the same failure notice, after the warp.
    plate = numpy.abs(refused[NOTICE] - plain[NOTICE]).max(axis=2) > 8

    def failure_notice(shot):
        close = numpy.abs(shot[NOTICE] - refused[NOTICE]).max(axis=2) <= 8
        return (close & plate).sum() >= 0.9 * plate.sum()

    browser.click(PORTAL_X, PORTAL_Y)
    browser.move(700, 590)
    on_portal = browser.wait_shot("the hero on the portal", lambda s: hero_at(s, PORTAL_X, PORTAL_Y)
                                  and not failure_notice(s))
    browser.key(Keys.SPACE)
    browser.wait_shot("the warp's autosave refused", lambda s: numpy.abs(s[WALL] - on_portal[WALL]).max() > 8
                      and failure_notice(s), f"{shots}/autosave-refused.png")
    step("the autosave of the portal, refused, showed the failure notice")

    # Exit with the store still refusing: the autosave does not last, so the game asks whether
    # to quit without it instead of ending; No goes back to the pause menu.
    browser.key(Keys.ESCAPE)
    browser.wait_shot("the pause menu", paused)
    browser.click(400, 322)
    browser.move(700, 590)
    browser.wait_shot("the question of quitting unsaved", asking, f"{shots}/exit-refused.png")
    assert browser.js("return canvas.style.display") != "none", "the game ended with its autosave refused"
    browser.click(ANSWER_NO_X, ANSWER_Y)
    browser.move(700, 590)
    browser.wait_shot("the pause menu after No", lambda s: paused(s) and not asking(s))
    step("Exit with the autosave refused asked whether to quit unsaved; No went back to the pause menu")

    browser.js(WORKING_STORE)
    browser.click(400, 322)
    browser.wait("the end", lambda: "close this tab, or play again." in browser.js("return document.getElementById('status').innerText"),
                 timeout=10)
    assert browser.js("return canvas.style.display") == "none"
    browser.wait("the autosave of Exit in the store", lambda: stored(browser, "autosave.txt") is not None, timeout=10)
    step("Exit: the autosave is stored and the page says the tab can be closed")
    # The portal's autosave came from slot 1, an older game than the hidden page's autosave it
    # wrote over: that one is kept as the older autosave, in the store as the autosave is.
    older = stored(browser, "autosave1.txt")
    assert older == AUTOSAVED, f"the older autosave in the store holds {older!r}"
    step(f"the hidden page's autosave {AUTOSAVED!r} is kept in the store as the older autosave")


def check_console(browser):
    wanted = "the browser did not keep what the game wrote"
    lines = browser.console()
    errors = [line for line in lines if line["level"] == "SEVERE"]
    game = [line for line in lines if "quendrath:" in line["message"] and wanted not in line["message"]]
    refused = [line for line in lines if wanted in line["message"]]
    for line in lines:
        if line["level"] != "INFO" and line["source"] != "rendering":
            print("  console:", line["level"], line["message"][:200])
    assert not errors, f"errors in the console: {errors}"
    assert not game, f"warnings of the game in the console: {game}"
    assert len(refused) == 3, f"the refused save, the portal's and Exit's autosave gave {len(refused)} warning lines"


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(sys.argv[1]), "shots"))
