// JavaScript the browser build links in: the helpers SDL2's web audio expects of emscripten, the
// pixel ratio the drawing buffer follows, copying the save folder to IndexedDB when it changed, and
// the browser's share sheet, vibration and new tabs.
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

  // The drawing buffer follows the device's pixel ratio, but its game area (the largest 9:16 part of
  // the canvas) never holds more pixels than the 1080 x 1920 reference.
  // SDL's video code calls this, and its audio code's inline JavaScript calls the two helpers,
  // which cannot name what they need: they come in with it.
  emscripten_get_device_pixel_ratio__deps: ['$autoResumeAudioContext', '$dynCall'],
  emscripten_get_device_pixel_ratio: function () {
    var ratio = (typeof devicePixelRatio === 'number' && devicePixelRatio) || 1;
    var canvas = Module['canvas'];
    var box = canvas && canvas.getBoundingClientRect();
    var width = box ? Math.min(box.width, box.height * 9 / 16) : 0;
    return width ? Math.min(ratio, 1080 / width) : ratio;
  },

  // When each file and folder in the save folder last changed, as the copy to IndexedDB compares them.
  $saveFolderStamps__deps: ['$FS'],
  $saveFolderStamps: function () {
    var stamps = {};
    var visit = function (folder) {
      FS.readdir(folder).forEach(function (name) {
        if (name === '.' || name === '..') return;
        var path = folder + '/' + name;
        var stat = FS.stat(path);
        stamps[path] = stat.mtime.getTime();
        if (FS.isDir(stat.mode)) visit(path);
      });
    };
    visit(Module['saveFolder']);
    return stamps;
  },

  // Whether the save folder changed since the last copy that reached IndexedDB (or was started):
  // the store's file or any other file kept beside it. Before the first copy it counts as changed.
  quillby_save_changed__deps: ['$saveFolderStamps'],
  quillby_save_changed: function () {
    var copied = Module.quillbyCopiedStamps;
    if (!copied) return 1;
    var now = saveFolderStamps();
    var paths = Object.keys(now);
    if (paths.length !== Object.keys(copied).length) return 1;
    return paths.some(function (path) { return copied[path] !== now[path]; }) ? 1 : 0;
  },

  // Copies the save folder to IndexedDB; quillby_save_copy_state tells how it went.
  quillby_save_copy_start__deps: ['$saveFolderStamps'],
  quillby_save_copy_start: function () {
    Module.quillbySaveCopy = 'running';
    Module.quillbyCopiedStamps = saveFolderStamps();
    FS.syncfs(false, function (error) {
      Module.quillbySaveCopy = error ? 'failed' : 'done';
      if (error) {
        Module.quillbyCopiedStamps = null;  // what it held is still to be copied
        console.error('quillby: the save could not be copied to IndexedDB:', error);
      }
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

  // Shares a file of the game's file system through the browser's share sheet where it shares
  // files (the Web Share API), and offers it as a download elsewhere or when the sheet is refused.
  // 0 when the file cannot be read.
  quillby_share_file__deps: ['$FS'],
  quillby_share_file: function (pathPointer, textPointer) {
    var path = UTF8ToString(pathPointer);
    var text = UTF8ToString(textPointer);
    var bytes;
    try {
      bytes = FS.readFile(path);
    } catch (error) {
      return 0;
    }
    var name = path.split('/').pop();
    var type = /\.png$/i.test(name) ? 'image/png' : 'application/octet-stream';
    var file = new File([bytes], name, { type: type });
    var download = function () {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(file);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    };
    var shared = { files: [file], text: text };
    if (!navigator.share || !navigator.canShare || !navigator.canShare(shared)) {
      download();
      return 1;
    }
    navigator.share(shared).catch(function (error) {
      // The player closing the sheet is an answer; a sheet the browser would not open is not.
      if (error && error.name === 'AbortError') return;
      console.warn('quillby: the share sheet did not open (' + error + '); downloading the file instead');
      download();
    });
    return 1;
  },

  // A vibration of `count` durations in milliseconds (on, off, on...) where the browser vibrates.
  quillby_vibrate: function (pattern, count) {
    if (typeof navigator.vibrate !== 'function') return;
    navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
  },

  // Opens a web address in a new tab, the game staying in its own.
  quillby_open_link: function (addressPointer) {
    window.open(UTF8ToString(addressPointer), '_blank', 'noopener,noreferrer');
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
