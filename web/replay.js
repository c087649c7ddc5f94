// A replay played in the page, as --replay plays one on the desktop: index.html?replay=NAME plays
// the replay file NAME served beside the page (a player's replay put up for a report, or the
// tests' own), at &speed=1, 2, 4 or max; with &check it plays to its last frame and no further
// and hands its final state to the page (Module.onReplayChecked) and to the console, as
// --check prints it; its picture is the page's canvas all the while. The name is a file's name
// and nothing more: no folder, no other address, so a link can only ever play a file of this
// page's own folder.
(function () {
  var asked = new URLSearchParams(location.search);
  var name = asked.get('replay');
  if (name === null) {
    return;
  }
  if (!/^[A-Za-z0-9][A-Za-z0-9._-]*\.qreplay$/.test(name)) {
    err('quendrath: "' + name.slice(0, 100) + '" is not the name of a replay file beside the page ' +
        '(letters, digits, ".", "_" and "-", ending in .qreplay): nothing is played');
    return;
  }
  var path = '/replays/' + name;
  var line = ['--replay', path];
  var speed = asked.get('speed');
  if (speed === '1' || speed === '2' || speed === '4' || speed === 'max') {
    line.push('--replay-speed', speed);
  }
  if (asked.has('check')) {
    line.push('--check');
  }
  Module['arguments'] = line;
  Module['preRun'] = [].concat(Module['preRun'] || [], function () {
    addRunDependency('quendrath-replay');
    fetch(name, {credentials: 'same-origin'}).then(function (response) {
      if (!response.ok) {
        throw new Error(response.status + ' ' + response.statusText);
      }
      return response.arrayBuffer();
    }).then(function (bytes) {
      FS.mkdirTree('/replays');
      FS.writeFile(path, new Uint8Array(bytes));
    }, function (error) {
      // The game says it has no such file, and the page shows why.
      err('quendrath: the replay ' + name + ' could not be fetched: ' + describe(error));
    }).then(function () {
      removeRunDependency('quendrath-replay');
    });
  });
})();
