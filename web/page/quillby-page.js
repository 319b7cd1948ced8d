// The page around the game: downloads it with a loading bar, hands it the canvas, and turns what
// a phone does that SDL leaves alone (its keyboard, its back gesture) into the game's input.
'use strict';

(function () {
  var canvas = document.getElementById('canvas');
  var keyboard = document.getElementById('keyboard');
  var loading = document.getElementById('loading');
  var loadingText = document.getElementById('loading-text');
  var loadingFill = document.getElementById('loading-fill');
  var notice = document.getElementById('notice');

  // What the page measured, read by the browser tests.
  var timings = (window.quillbyTimings = {
    firstFrameMs: null,   // from navigation to the first game frame drawn
    frames: 0,            // game frames run
    worstFrameMs: 0,      // the longest game frame, its own work
    worstRefreshGapMs: 0, // the longest time between two display refreshes
    saveCopies: 0,        // copies of the save folder that reached IndexedDB
  });
  window.quillbyResetTimings = function () {
    timings.worstFrameMs = 0;
    timings.worstRefreshGapMs = 0;
  };

  function showNotice(text) {
    notice.textContent = text;
    notice.classList.toggle('shown', !!text);
  }

  function setProgress(fraction) {
    loadingFill.style.width = Math.round(Math.min(1, fraction) * 100) + '%';
  }

  // --- an installable app that plays offline ---
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('service-worker.js').catch(function (error) {
      console.warn('quillby: no offline copy:', error);
    });
  }

  // --- downloading, with one bar for both large files ---
  var files = ['quillby.wasm', 'quillby.data'];
  var loaded = {};
  var expected = {};
  function updateBar() {
    var have = 0, want = 0;
    files.forEach(function (name) {
      have += loaded[name] || 0;
      want += Math.max(expected[name] || 0, loaded[name] || 0);
    });
    if (want > 0) setProgress(have / want);
  }
  function download(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + ': ' + response.status + ' ' + response.statusText);
      // A compressed response's length is not the length read: the build's note of sizes is.
      var length = Number(response.headers.get('Content-Length'));
      if (!expected[name] && !response.headers.get('Content-Encoding') && length > 0) expected[name] = length;
      if (!response.body || !response.body.getReader) return response.arrayBuffer();
      var reader = response.body.getReader();
      var chunks = [];
      var size = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var bytes = new Uint8Array(size);
            var at = 0;
            chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
            return bytes.buffer;
          }
          chunks.push(step.value);
          size += step.value.length;
          loaded[name] = size;
          updateBar();
          return pump();
        });
      }
      return pump();
    });
  }

  // --- the game module ---
  var started = false;
  var Module = (window.Module = {
    canvas: canvas,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    locateFile: function (name) { return name; },
    onAbort: function (what) {
      loading.classList.remove('done');
      loadingText.textContent = 'Quillby 2 stopped: ' + what;
    },
    onSaveUnavailable: function () {
      showNotice('This browser keeps no saves here: progress lasts only until the page closes.');
    },
    onAlreadyOpen: function () {
      loadingText.textContent = 'Quillby 2 is already open in another tab. Play on there, or close it and reload this page.';
    },
    onSaveCopied: function (ok) {
      if (ok) timings.saveCopies++;
      showNotice(ok ? '' : 'Your progress could not be saved in this browser; trying again.');
    },
    onFrame: function (workMs) {
      timings.frames++;
      if (workMs > timings.worstFrameMs) timings.worstFrameMs = workMs;
      if (started) return;
      started = true;
      sendSafeArea();
      timings.firstFrameMs = performance.now();
      loading.classList.add('done');
    },
    onClosed: function () {
      loading.classList.remove('done');
      loadingText.textContent = 'See you soon! Tap to play again.';
      loading.addEventListener('click', function () { location.reload(); });
    },
  });

  fetch('quillby-sizes.json').then(function (response) {
    return response.ok ? response.json() : {};
  }).catch(function () {
    return {};
  }).then(function (sizes) {
    files.forEach(function (name) { expected[name] = Number(sizes[name]) || 0; });
    return Promise.all(files.map(download));
  }).then(function (buffers) {
    Module.wasmBinary = buffers[0];
    var data = buffers[1];
    Module.getPreloadedPackage = function (name) {
      return /quillby\.data$/.test(name) ? data : null;
    };
    loadingText.textContent = 'Quillby 2';
    var script = document.createElement('script');
    script.src = 'quillby.js';
    document.body.appendChild(script);
  }).catch(function (error) {
    loadingText.textContent = 'Quillby 2 could not be downloaded (' + error.message + '). Check the connection and reload.';
  });

  // --- the phone's safe area: the game keeps its controls inside it ---
  var safeArea = document.getElementById('safe-area');
  function sendSafeArea() {
    var style = getComputedStyle(safeArea);
    Module._quillby_set_safe_insets(parseFloat(style.paddingTop) || 0, parseFloat(style.paddingRight) || 0,
      parseFloat(style.paddingBottom) || 0, parseFloat(style.paddingLeft) || 0);
  }
  window.addEventListener('resize', function () { if (started) sendSafeArea(); });

  // --- display refreshes, measured ---
  var lastRefresh = null;
  function watchRefresh(now) {
    if (started && lastRefresh !== null) {
      timings.worstRefreshGapMs = Math.max(timings.worstRefreshGapMs, now - lastRefresh);
    }
    lastRefresh = now;
    syncKeyboard();
    requestAnimationFrame(watchRefresh);
  }
  requestAnimationFrame(watchRefresh);

  // --- the phone's keyboard for the game's text fields ---
  // The hidden box keeps one space so that a backspace on an empty name still arrives.
  var kKeep = ' ';
  var composing = false;
  function resetKeyboard() {
    keyboard.value = kKeep;
    keyboard.setSelectionRange(kKeep.length, kKeep.length);
  }
  function sendText(text) {
    if (!text) return;
    var size = Module.lengthBytesUTF8(text) + 1;
    var pointer = Module._malloc(size);
    Module.stringToUTF8(text, pointer, size);
    Module._quillby_type_text(pointer);
    Module._free(pointer);
  }
  function takeKeyboardValue() {
    var value = keyboard.value;
    if (value.length < kKeep.length) {
      Module._quillby_backspace();
    } else {
      sendText(value.slice(kKeep.length));
    }
    resetKeyboard();
  }
  // Browsers focus a text box (and show the keyboard) only from inside the tap itself.
  canvas.addEventListener('pointerup', function (event) {
    if (!started) return;
    var box = canvas.getBoundingClientRect();
    if (Module._quillby_text_field_at(event.clientX - box.left, event.clientY - box.top)) {
      resetKeyboard();
      keyboard.focus({ preventScroll: true });
      focusedAtFrame = timings.frames;
    }
  }, true);
  keyboard.addEventListener('compositionstart', function () { composing = true; });
  keyboard.addEventListener('compositionend', function () {
    composing = false;
    takeKeyboardValue();
  });
  keyboard.addEventListener('input', function (event) {
    if (!composing && !event.isComposing) takeKeyboardValue();
  });
  // Keys typed into the box are the box's: the game must not see them twice.
  ['keydown', 'keypress', 'keyup'].forEach(function (name) {
    keyboard.addEventListener(name, function (event) {
      event.stopPropagation();
      if (name !== 'keydown') return;
      if (event.key === 'Enter') {
        event.preventDefault();
        Module._quillby_enter();
      } else if (event.key === 'Escape') {
        event.preventDefault();
        Module._quillby_back();
      }
    });
  });
  // The game takes the tap that focused the box a frame or two later; until then it does not yet
  // want text, and taking the box away would close the phone's keyboard as it opens.
  var focusedAtFrame = -Infinity;
  var kFramesToTakeATap = 3;
  function syncKeyboard() {
    if (timings.frames - focusedAtFrame <= kFramesToTakeATap) return;
    if (started && document.activeElement === keyboard && !Module._quillby_text_input_wanted()) {
      keyboard.blur();
    }
  }

  // --- the phone's back gesture or button is the game's back key ---
  history.replaceState({ quillby: 'outside' }, '');
  history.pushState({ quillby: 'game' }, '');
  window.addEventListener('popstate', function () {
    if (started) Module._quillby_back();
    history.pushState({ quillby: 'game' }, '');
  });
})();
