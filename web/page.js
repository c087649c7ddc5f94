// The page around the game: the browser keeps its own keys, a page hidden or left keeps the
// game's progress, full screen left by the browser is the game's news, and the canvas is drawn
// at a density the game can keep up with, at the size the page gives it.

// Keys. SDL hears every key of the canvas and would keep the browser's own action from most of
// them; the game says for each whether it is its own (a bound key, the menus' arrows and Enter,
// src/app/loop_browser.cpp), and the browser keeps every other: F5, Ctrl+R, F12, Ctrl+L, Alt+Left.
// Esc in full screen is the browser's too: it leaves full screen, and the game, told of that,
// pauses; were the key passed on as well, the pause key would act a second time.
['keydown', 'keyup', 'keypress'].forEach(function (type) {
  window.addEventListener(type, function (event) {
    if (event.key === 'Escape' && document.fullscreenElement && type !== 'keypress') {
      event.stopImmediatePropagation();
      return;
    }
    var own = event.preventDefault;
    event.preventDefault = function () {};  // SDL's own call: the answer below decides instead
    if (Module['_quendrathKeyTaken']) {
      Module['_quendrathKeyTaken']();  // forgets the answer for the key before
    }
    event.quendrathOwnPreventDefault = own;
  }, true);
  window.addEventListener(type, function (event) {
    var own = event.quendrathOwnPreventDefault;
    if (own && type !== 'keypress' && Module['_quendrathKeyTaken'] && Module['_quendrathKeyTaken']()) {
      own.call(event);
    }
  }, false);
});

// A page hidden (another tab, the phone's home screen) may never be shown again, and one left
// (a reload, the tab closed, another address) is gone: both write the autosave and the settings
// and ask the browser's store to keep them.
function keepProgress() {
  if (Module['_quendrathKeepProgress']) {
    Module['_quendrathKeepProgress']();
  }
}
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') {
    keepProgress();
  }
});
window.addEventListener('pagehide', keepProgress);

document.addEventListener('fullscreenchange', function () {
  if (!document.fullscreenElement && Module['_quendrathLeftFullScreen']) {
    Module['_quendrathLeftFullScreen']();
  }
});

// The canvas's density. SDL draws it at the screen's full density, which on a phone (three
// screen pixels to a page pixel) is nine times the pixels of the page and more than the game's
// picture has: 13 frames a second in place of 60. Drawn at the density where the picture has
// its own 800 pixels across (never under 1, never over the screen's), the browser enlarges
// the rest pixel for pixel (image-rendering: pixelated), and nothing of the picture is lost.
// The software path is the exception: SDL hands it a picture of the window's size in page
// pixels, whatever the density, and puts it in the canvas's top left, so there the canvas has
// one pixel to a page pixel (the game says which path it drew with, src/app/loop_browser.cpp).
(function () {
  var own = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio');
  if (!own || !own.get || !own.configurable) {
    return;
  }
  Object.defineProperty(window, 'devicePixelRatio', {
    configurable: true,
    get: function () {
      var screen = own.get.call(window) || 1;
      var canvas = Module['canvas'];
      if (Module['drawsInSoftware']) {
        return 1;
      }
      if (!canvas) {
        return screen;
      }
      var box = canvas.getBoundingClientRect();
      var pictureWidth = Math.min(box.width, box.height * 4 / 3);
      if (!(pictureWidth > 0)) {
        return screen;
      }
      return Math.min(screen, Math.max(1, 800 / pictureWidth));
    }
  });
})();

// The canvas's box changes with the page around it too, with no resize of the window: the line
// under the game takes another height when its words change (the touch line, a language, a
// replay's digest). SDL hears only of the window's resizes and would leave the canvas's pixels
// at the old size, the browser stretching them into the new box; told of every change, it sizes
// them to the box again, and the game fits its picture anew. Not once the game draws no more (a
// replay's check ended, Exit): a resized canvas is cleared, and no frame would come to draw it.
(function () {
  var canvas = Module['canvas'];
  if (!canvas || typeof ResizeObserver !== 'function') {
    return;
  }
  new ResizeObserver(function () {
    if (!Module['framesEnded']) {
      window.dispatchEvent(new Event('resize'));
    }
  }).observe(canvas);
})();

// Which WebGL the browser has, for the game's choice of renderer (gfx/renderer_choice.cpp):
// the unmasked name comes with the debug extension where the browser gives it ("Google
// SwiftShader" without a GPU), "" without WebGL. Asked on a canvas of its own, never the
// page's: a canvas keeps the first kind of context made on it, and the software path draws
// the page's canvas in 2D. Making a WebGL context takes the browser 15 to 30 ms, so the page
// asks as soon as this script has run, while it waits for its code and its store, and main()
// takes the answer.
Module['webGlRenderer'] = function () {
  if (Module['webGlRendererAnswer'] === undefined) {
    var probe = document.createElement('canvas');
    var gl = probe.getContext('webgl2') || probe.getContext('webgl');
    var name = '';
    if (gl) {
      var info = gl.getExtension('WEBGL_debug_renderer_info');
      name = String((info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : gl.getParameter(gl.RENDERER)) || 'WebGL');
      var lose = gl.getExtension('WEBGL_lose_context');
      if (lose) {
        lose.loseContext();
      }
    }
    Module['webGlRendererAnswer'] = name;
  }
  return Module['webGlRendererAnswer'];
};
Module['preInit'] = [].concat(Module['preInit'] || [], function () {
  setTimeout(Module['webGlRenderer'], 0);
});
