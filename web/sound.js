// Nothing is heard before the player's first press or key, whatever the browser would allow:
// SDL's audio is made to wait for it as browsers that block autoplay make it wait anyway.
// SDL resumes its audio on the first keydown, mousedown or touchstart, and the menu music,
// started on the first frame, is then heard from its beginning.
Module['postRun'] = [].concat(Module['postRun'] || [], function () {
  var sdl = Module['SDL2'];
  if (sdl && sdl.audioContext && sdl.audioContext.state === 'running') {
    sdl.audioContext.suspend();
  }
});
