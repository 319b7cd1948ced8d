// JavaScript the browser build links in: the helpers SDL2's web audio expects of emscripten, the
// pixel ratio the drawing buffer follows, and copying the save folder to IndexedDB.
mergeInto(LibraryManager.library, {
  // Browsers start audio suspended until the player touches the page; the first touch, click or
  // key resumes it.
  $autoResumeAudioContext: function (context) {
    var resume = function () {
      if (context.state !== 'suspended') return;
      context.resume();
    };
    ['touchstart', 'touchend', 'mousedown', 'keydown'].forEach(function (name) {
      document.addEventListener(name, resume, { capture: true, passive: true });
    });
  },

  // The drawing buffer follows the device's pixel ratio but never holds more pixels than the
  // 1080 x 1920 reference: the canvas is the letterboxed game area, so its width decides.
  // SDL's video code calls this, and its audio code's inline JavaScript calls the two helpers,
  // which cannot name what they need: they come in with it.
  emscripten_get_device_pixel_ratio__deps: ['$autoResumeAudioContext', '$dynCall'],
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio === 'number' && devicePixelRatio) || 1;
    var canvas = Module['canvas'];
    var width = canvas && canvas.getBoundingClientRect().width;
    return width ? Math.min(ratio, 1080 / width) : ratio;
  },

  // Copies the save folder to IndexedDB; quillby_save_copy_state tells how it went.
  quillby_save_copy_start: function () {
    Module.quillbySaveCopy = 'running';
    FS.syncfs(false, function (error) {
      Module.quillbySaveCopy = error ? 'failed' : 'done';
      if (error) console.error('quillby: the save could not be copied to IndexedDB:', error);
      if (Module['onSaveCopied']) Module['onSaveCopied'](!error);
    });
  },

  // 0: no copy running, 1: a copy is running, 2: the last copy failed (reported once).
  quillby_save_copy_state: function () {
    var state = Module.quillbySaveCopy;
    if (state === 'running') return 1;
    if (state === 'failed') {
      Module.quillbySaveCopy = 'done';
      return 2;
    }
    return 0;
  },

  // The page learns of every frame run and what it took, in milliseconds.
  quillby_frame_done: function (workMs) {
    if (Module['onFrame']) Module['onFrame'](workMs);
  },

  // The page learns that the game has closed, its last save copied.
  quillby_closed: function () {
    if (Module['onClosed']) Module['onClosed']();
  },
});
