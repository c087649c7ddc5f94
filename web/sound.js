// Nothing is heard before the player's first press or key, whatever the browser would allow.
// The page makes SDL's audio context itself, before the game starts, and holds it suspended
// (SDL takes one it finds instead of making its own); the first keydown, mousedown or
// touchstart resumes it. The menu music, started on the first frame, is then heard from its
// beginning, since nothing is mixed while the context is held.
//
// The first audio context of a browser's session waits, on the page's own thread, for the
// browser to start its audio service: 80 to 170 ms in Chromium, in which the page can do
// nothing else. The loader (web/index.html) has the browser start that service on its own
// threads from the first moment (Module.audioStarting), and the context is made once it is up,
// in a few milliseconds; or as soon as nothing else is left to wait for before main(), so the
// game never waits longer than it would have.
Module['preInit'] = [].concat(Module['preInit'] || [], function () {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) {
    return;
  }
  var made = false;
  function make() {
    if (made) {
      return;
    }
    made = true;
    holdUntilPressed(new Context());
    removeRunDependency('quendrath-audio');
  }
  addRunDependency('quendrath-audio');
  Promise.resolve(Module['audioStarting']).then(make, make);
  var own = Module['monitorRunDependencies'];
  Module['monitorRunDependencies'] = function (left) {
    if (own) {
      own(left);
    }
    // The context is all that is left: made now, out of emscripten's own call.
    if (left === 1 && !made) {
      setTimeout(make, 0);
    }
  };
});

function holdUntilPressed(context) {
  context.suspend();
  Module['SDL2'] = Module['SDL2'] || {};
  Module['SDL2'].audioContext = context;
  var events = ['keydown', 'mousedown', 'touchstart'];
  var resume = function () {
    context.resume();
    events.forEach(function (name) {
      document.removeEventListener(name, resume, true);
    });
  };
  events.forEach(function (name) {
    document.addEventListener(name, resume, true);
  });
}
