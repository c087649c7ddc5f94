// The player's folders in the browser's store. The save folder and the home folder (the
// settings live under ~/.config) are mounted on IndexedDB and filled from it before the game
// starts; after each write the game asks for the store to be brought up to date
// (save/lasting_storage_browser.cpp) and says a save is kept only once it is.
// Read as soon as this script has run (preInit), while the game's code may still be compiling:
// a first visit's browser takes a while to open its store.
Module['preInit'] = [].concat(Module['preInit'] || [], function () {
  var folders = ['/data/save', '/home/web_user'];
  addRunDependency('quendrath-store');
  folders.forEach(function (folder) {
    FS.mkdirTree(folder);
    FS.mount(IDBFS, {}, folder);
  });
  FS.syncfs(true, function (error) {
    if (error) {
      err('quendrath: warning: the browser\'s store cannot be read (' + describe(error) +
          '): no earlier save or settings, and nothing will be kept');
    }
    removeRunDependency('quendrath-store');
  });
});

function describe(error) {
  return (error && (error.message || error.name)) || String(error);
}

// One round of storing at a time: writes made during a round get a round of their own after
// it, which stores everything written so far; its outcome is the one that counts.
Module['quendrathStore'] = {
  storing: false,
  again: false,
  failed: false,
  store: function () {
    if (this.storing) {
      this.again = true;
      return;
    }
    this.round();
  },
  round: function () {
    var store = this;
    store.storing = true;
    store.failed = false;
    FS.syncfs(false, function (error) {
      if (error) {
        store.failed = true;
        err('quendrath: warning: the browser did not keep what the game wrote: ' + describe(error));
      }
      if (store.again) {
        store.again = false;
        store.round();
      } else {
        store.storing = false;
      }
    });
  },
  // 0 kept, 1 still storing, 2 refused.
  state: function () {
    return this.storing ? 1 : this.failed ? 2 : 0;
  }
};
