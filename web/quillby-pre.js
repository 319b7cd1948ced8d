// Runs before the game starts: the save folder is mounted on IndexedDB and filled from it, so the
// store opens on what the last visit left.
Module['saveFolder'] = '/save';
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir(Module['saveFolder']);
  FS.mount(IDBFS, {}, Module['saveFolder']);
  addRunDependency('quillby-save');
  FS.syncfs(true, function (error) {
    if (error) {
      console.error('quillby: the save could not be read from IndexedDB:', error);
      if (Module['onSaveUnavailable']) Module['onSaveUnavailable'](String(error));
    }
    removeRunDependency('quillby-save');
  });
});
