// Nothing is heard before the player's first press or key, whatever the browser would allow.
// The page makes SDL's audio context itself, before the game starts, and holds it suspended
// (SDL takes one it finds instead of making its own); the first keydown, mousedown or
// touchstart resumes it. The menu music, started on the first frame, is then heard from its
// beginning, since nothing is mixed while the context is held.
// Made as soon as this script has run (preInit), while the game's code may still be compiling:
// the browser's first audio context of a session takes it a good while to make.
Module['preInit'] = [].concat(Module['preInit'] || [], function () {
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) {
    return;
  }
  var context = new Context();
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
});
