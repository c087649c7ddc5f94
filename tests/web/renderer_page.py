"""The page's choice of renderer: the page asks the browser which WebGL it has before main()
(web/page.js), and the game chooses by that answer. Here, headless Chromium's WebGL is
SwiftShader, which draws on the CPU, so the game draws the canvas in 2D (the software path);
the same browser made to name a GPU for WebGL gets the GPU path, the canvas drawn in WebGL.
Either way the menu shows."""
from page import Browser, shows

# The debug extension's unmasked renderer of every WebGL context, named as a GPU's.
NAMED_GPU = """
[window.WebGLRenderingContext, window.WebGL2RenderingContext].forEach(function (kind) {
  if (!kind) {
    return;
  }
  var own = kind.prototype.getParameter;
  kind.prototype.getParameter = function (what) {
    return what === 0x9246 ? 'NVIDIA GeForce GTX 1060' : own.call(this, what);
  };
});
"""

# What the game's canvas holds: a canvas keeps the first kind of context made on it, so asking
# it for 2D gives nothing when the game made WebGL on it.
CANVAS_KIND = "return canvas.getContext('2d') ? '2d' : 'webgl';"


def first_menu_shown(shot):
    """The menu of a new profile: in Russian, Load greyed as there is no save."""
    return shows(shot, "button_ng_n.png", 290, 280) and shows(shot, "button_load_off.png", 290, 330)


def check(address, step):
    browser = Browser()
    try:
        browser.open(address)
        answer = browser.js("return Module.webGlRendererAnswer")
        assert "SwiftShader" in answer, f"the page's WebGL is {answer!r}"
        browser.wait_shot("the menu on the software path", first_menu_shown)
        assert browser.js(CANVAS_KIND) == "2d", "with SwiftShader's WebGL the game did not draw in 2D"

        browser.on_new_document(NAMED_GPU)
        browser.open(address)
        assert browser.js("return Module.webGlRendererAnswer") == "NVIDIA GeForce GTX 1060"
        browser.wait_shot("the menu on the GPU path", first_menu_shown)
        assert browser.js(CANVAS_KIND) == "webgl", "with a GPU's WebGL the game drew in 2D"
    finally:
        browser.close()
    step(f"the page's WebGL ({answer[:40]}...) chose the software path, a GPU's the GPU path")
