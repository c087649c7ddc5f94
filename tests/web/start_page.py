"""The page's start where the browser does not help it as Chromium does: the loader has the
browser start its audio service early by asking for its list of devices (web/index.html), and
the game's audio context waits for that (web/sound.js). A browser without that list (a page
served over plain HTTP to another machine has no navigator.mediaDevices), and one that never
answers, must still start the game, with its audio context made and held until the first
press; the first frame shows the menu."""
from page import Browser, shows

# Each case: what the browser is made to be before the page's scripts run.
CASES = [
    ("without a list of devices", "delete Navigator.prototype.mediaDevices;"),
    ("never answering for its devices",
     "MediaDevices.prototype.enumerateDevices = function () { return new Promise(function () {}); };"),
]


def first_menu_shown(shot):
    """The menu of a new profile: in Russian, Load greyed as there is no save."""
    return shows(shot, "button_ng_n.png", 290, 280) and shows(shot, "button_load_off.png", 290, 330)


def check(address, step):
    for name, script in CASES:
        browser = Browser()
        try:
            browser.on_new_document(script)
            browser.open(address)
            browser.wait_shot(f"the menu in a browser {name}", first_menu_shown)
            state = browser.js("return Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state")
            assert state == "suspended", f"in a browser {name} the audio context is {state!r}, not held"
        finally:
            browser.close()
    step("the page started, its sound held, in a browser " + " and in one ".join(name for name, _ in CASES))
