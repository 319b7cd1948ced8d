// Runs before the game starts: the save folder is mounted on IndexedDB and filled from it, so the
// store opens on what the last visit left. One tab at a time plays on the save: a tab that finds the
// save held by another says so and never starts, so no tab writes over another's progress.
Module['saveFolder'] = '/save';
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir(Module['saveFolder']);
  FS.mount(IDBFS, {}, Module['saveFolder']);
  addRunDependency('quillby-save');
  function load() {
    FS.syncfs(true, function (error) {
      if (error) {
        console.error('quillby: the save could not be read from IndexedDB:', error);
        if (Module['onSaveUnavailable']) Module['onSaveUnavailable'](String(error));
      }
      removeRunDependency('quillby-save');
    });
  }
  if (!navigator.locks) return load();
  // A page being reloaded lets its lock go a moment after the new one asks, so the new one waits a little.
  var giveUp = new AbortController();
  var waiting = setTimeout(function () { giveUp.abort(); }, 2000);
  navigator.locks.request('quillby-save', { signal: giveUp.signal }, function () {
    clearTimeout(waiting);
    load();
    return new Promise(function () {});  // held as long as the tab lives
  }).catch(function () {
    if (Module['onAlreadyOpen']) Module['onAlreadyOpen']();
  });
});
