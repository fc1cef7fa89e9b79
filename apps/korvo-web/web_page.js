// The page's side of korvo (run before the program's script): the canvas, the
// keyboard, the tones, and the workspace kept in the browser's storage.
var Module = typeof Module !== 'undefined' ? Module : {};

Module.korvoPage = (function () {
  'use strict';
  const kWorkspace = '/workspace';
  const kSamples = '/korvo/samples';
  const kStoreDelayMs = 300;
  const keyEvents = [];
  const state = { idle: false, frames: 0, ended: false, status: null, problem: '' };
  let wakeUp = null;
  let wakeTimer = null;
  let audio = null;
  let nextToneAt = 0;
  let storeTimer = null;
  let storing = false;
  let storeAgain = false;
  let canvas = null;
  let context = null;
  let picture = null;
  let settledWaiters = [];

  // Zero-delay turns of the page for a long task (setTimeout is held back to
  // 4 ms after a few turns).
  const turnChannel = new MessageChannel();
  turnChannel.port1.onmessage = function () { wake(); };

  function wake() {
    if (wakeTimer !== null) { clearTimeout(wakeTimer); wakeTimer = null; }
    const resume = wakeUp;
    wakeUp = null;
    state.idle = false;
    if (resume) resume();
  }

  function waitForKey(timeoutMs, waitingForKey, resume) {
    wakeUp = resume;
    if (keyEvents.length > 0 || timeoutMs === 0) { turnChannel.port2.postMessage(0); return; }
    state.idle = waitingForKey !== 0;
    if (state.idle) {
      scheduleStore();
      tellSettled();
    }
    if (timeoutMs > 0) wakeTimer = setTimeout(wake, timeoutMs);
  }

  // Resolves once the program waits for a key with nothing typed ahead, or
  // has ended: for scripts driving the page (its tests and benchmarks).
  function whenSettled() {
    if (state.idle || state.ended) return Promise.resolve();
    return new Promise(function (resolve) { settledWaiters.push(resolve); });
  }

  function tellSettled() {
    const waiters = settledWaiters;
    settledWaiters = [];
    waiters.forEach(function (resolve) { resolve(); });
  }

  const kPress = 1, kRelease = 2, kAlt = 4, kCtrl = 8, kShift = 16;

  function takeKeyEvent(codePtr, keyPtr, size) {
    const event = keyEvents.shift();
    if (!event) return 0;
    stringToUTF8(event.code, codePtr, size);
    stringToUTF8(event.key, keyPtr, size);
    return event.kind | (event.alt ? kAlt : 0) | (event.ctrl ? kCtrl : 0) | (event.shift ? kShift : 0);
  }

  function queueKey(kind, event) {
    const altGraph = event.getModifierState && event.getModifierState('AltGraph');
    keyEvents.push({ kind: kind, code: event.code, key: event.key,
                     alt: event.altKey && !altGraph, ctrl: event.ctrlKey && !altGraph, shift: event.shiftKey });
    if (wakeUp) wake();
  }

  // F11 and F12 stay the browser's (full screen, its tools); every other key
  // is the program's, F1 to F10 and Ctrl+letters included.
  function onKeyDown(event) {
    if (event.target && event.target.closest && event.target.closest('.korvo-panel')) return;
    // Once the program has ended the keys are the browser's again (F5 reloads).
    if (event.key === 'F11' || event.key === 'F12' || state.ended) return;
    event.preventDefault();
    startSound();
    if (event.altKey && (event.code === 'Enter' || event.code === 'NumpadEnter')) {
      if (!event.repeat) toggleFullScreen();
      return;
    }
    queueKey(kPress, event);
  }

  function onKeyUp(event) {
    if (event.code === 'AltLeft' || event.code === 'AltRight') {
      event.preventDefault();
      if (!state.ended) queueKey(kRelease, event);
    }
  }

  // Browsers play sound only after the user has done something on the page.
  function startSound() {
    if (audio === null) {
      const AudioContext = window.AudioContext || window.webkitAudioContext;
      if (!AudioContext) return;
      audio = new AudioContext();
    }
    if (audio.state === 'suspended') audio.resume();
  }

  // The tones follow one another as the speaker played them.
  function tone(frequencyHz, durationMs) {
    if (audio === null || frequencyHz <= 0 || durationMs <= 0) return;
    const start = Math.max(audio.currentTime, nextToneAt);
    const end = start + durationMs / 1000;
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.type = 'square';
    oscillator.frequency.value = Math.min(frequencyHz, 20000);
    gain.gain.value = 0.08;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start(start);
    oscillator.stop(end);
    nextToneAt = end;
  }

  function draw(rgbaPtr, width, height) {
    if (context === null) return;
    if (picture === null || picture.width !== width || picture.height !== height) {
      picture = context.createImageData(width, height);
    }
    picture.data.set(HEAPU8.subarray(rgbaPtr, rgbaPtr + width * height * 4));
    context.putImageData(picture, 0, 0);
    state.frames += 1;
  }

  // The picture as large as the page allows, in its shape; the browser
  // repeats the canvas pixels without smoothing them (image-rendering).
  function fitCanvas() {
    if (canvas === null) return;
    const bar = document.getElementById('korvo-bar');
    const barHeight = bar && !document.fullscreenElement ? bar.offsetHeight : 0;
    const scale = Math.min(window.innerWidth / canvas.width, (window.innerHeight - barHeight) / canvas.height);
    canvas.style.width = Math.floor(canvas.width * scale) + 'px';
    canvas.style.height = Math.floor(canvas.height * scale) + 'px';
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) { document.exitFullscreen(); return; }
    const whole = document.getElementById('korvo-screen') || document.documentElement;
    whole.requestFullscreen().then(function () {
      // In full screen the real Ctrl+PgUp and Ctrl+PgDn reach the page where the browser allows.
      if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock().catch(function () {});
    }).catch(function () {});
  }

  // --- the workspace -------------------------------------------------------
  function isFile(path) {
    try { return FS.isFile(FS.stat(path).mode); } catch (e) { return false; }
  }

  function workspaceFiles() {
    return FS.readdir(kWorkspace).filter(function (name) { return isFile(kWorkspace + '/' + name); }).sort();
  }

  // overwrite false: only where the workspace has no file of that name.
  function copySamples(overwrite) {
    FS.readdir(kSamples).forEach(function (name) {
      const from = kSamples + '/' + name;
      const to = kWorkspace + '/' + name;
      if (!isFile(from) || (!overwrite && isFile(to))) return;
      FS.writeFile(to, FS.readFile(from));
    });
  }

  function store(done) {
    if (storing) { storeAgain = true; return; }
    storing = true;
    FS.syncfs(false, function (error) {
      storing = false;
      if (error) say('The workspace could not be kept in the browser\'s storage: ' + error);
      if (storeAgain) { storeAgain = false; store(done); return; }
      if (done) done(error);
    });
  }

  function scheduleStore() {
    if (storeTimer !== null) clearTimeout(storeTimer);
    storeTimer = setTimeout(function () { storeTimer = null; store(); }, kStoreDelayMs);
  }

  function programEnded(status, problem) {
    state.ended = true;
    state.status = status;
    state.problem = problem;
    store();
    tellSettled();
    const message = document.getElementById('korvo-ended');
    if (message) {
      message.textContent = problem ? 'Korvo could not run: ' + problem
                                    : 'Korvo has ended. Reload the page to start it again.';
      message.hidden = false;
    }
  }


  // --- files in and out ----------------------------------------------------
  function say(text) {
    const status = document.getElementById('korvo-status');
    if (status) status.textContent = text;
  }

  // Calls the program's export `name` with texts for its arguments; not
  // through ccall, which, while the program waits for a key (Asyncify),
  // takes every call for one that waits too.
  function callWithTexts(name, texts) {
    const pointers = texts.map(function (text) {
      const size = lengthBytesUTF8(text) + 1;
      const pointer = _malloc(size);
      stringToUTF8(text, pointer, size);
      return pointer;
    });
    try { return Module['_' + name].apply(null, pointers); }
    finally { pointers.forEach(function (pointer) { _free(pointer); }); }
  }

  // The workspace's file of that name in any case, as the program finds it.
  function workspaceNameLike(name) {
    const upper = name.toUpperCase();
    return workspaceFiles().find(function (other) { return other.toUpperCase() === upper; }) || null;
  }

  // Files given to the page go into the workspace under the names the
  // program takes; a file of the same name in another case is replaced.
  function copyIn(files) {
    const copied = [];
    const refused = [];
    let left = files.length;
    if (left === 0) return Promise.resolve({ copied: copied, refused: refused });
    return new Promise(function (resolve) {
      Array.from(files).forEach(function (file) {
        file.arrayBuffer().then(function (content) {
          if (!callWithTexts('korvo_page_name_allowed', [file.name])) {
            refused.push(file.name);
          } else {
            const existing = workspaceNameLike(file.name);
            if (existing !== null && existing !== file.name) FS.unlink(kWorkspace + '/' + existing);
            FS.writeFile(kWorkspace + '/' + file.name, new Uint8Array(content));
            copied.push(file.name);
          }
        }).catch(function () { refused.push(file.name); }).then(function () {
          left -= 1;
          if (left > 0) return;
          store();
          const parts = [];
          if (copied.length) parts.push('Copied into the workspace: ' + copied.sort().join(', '));
          if (refused.length) parts.push('Not a file name Korvo takes: ' + refused.sort().join(', '));
          say(parts.join('. '));
          if (panelShown()) showPanel();
          resolve({ copied: copied, refused: refused });
        });
      });
    });
  }

  function download(name, bytes, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: type || 'application/octet-stream' }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 10000);
  }

  // A picture (F4) as the PNG image korvo-pic2png makes of it; its companion
  // plane is the name with its last character "d".
  function picturePng(name) {
    const companion = workspaceNameLike(name.slice(0, -1) + 'd');
    const output = '/korvo/picture.png';  // the page's own scratch file, gone once read
    const problem = UTF8ToString(callWithTexts('korvo_page_picture_png',
        [kWorkspace + '/' + name, companion && companion !== name ? kWorkspace + '/' + companion : '', output]));
    if (problem) throw new Error(problem);
    const bytes = FS.readFile(output);
    FS.unlink(output);
    return bytes;
  }

  // A plot file (F2) as the picture of its page, as korvo-plot draws it at 100 dpi.
  function plotPng(name) {
    const output = '/korvo/plot.png';  // the page's own scratch file, gone once read
    const problem = UTF8ToString(callWithTexts('korvo_page_plot_png', [kWorkspace + '/' + name, output]));
    if (problem) throw new Error(problem);
    const bytes = FS.readFile(output);
    FS.unlink(output);
    return bytes;
  }

  function isPicture(name) { return /\.pic$/i.test(name); }
  function isPlot(name) { return /\.plt$/i.test(name); }

  function panelShown() {
    const panel = document.getElementById('korvo-panel');
    return panel !== null && !panel.hidden;
  }

  function showPanel() {
    const panel = document.getElementById('korvo-panel');
    panel.textContent = '';
    const table = document.createElement('table');
    workspaceFiles().forEach(function (name) {
      const row = table.insertRow();
      row.insertCell().textContent = name;
      row.insertCell().textContent = FS.stat(kWorkspace + '/' + name).size + ' bytes';
      const actions = row.insertCell();
      const plain = document.createElement('button');
      plain.textContent = 'Download';
      plain.addEventListener('click', function () { download(name, FS.readFile(kWorkspace + '/' + name)); });
      actions.appendChild(plain);
      // A button that downloads the file drawn as a PNG.
      function pngButton(label, drawPng) {
        const button = document.createElement('button');
        button.textContent = label;
        button.addEventListener('click', function () {
          try { download(name.replace(/\.[^.]*$/, '') + '.png', drawPng(name), 'image/png'); }
          catch (error) { say(error.message); }
        });
        actions.appendChild(button);
      }
      if (isPicture(name)) pngButton('PNG', picturePng);
      if (isPlot(name)) pngButton('Picture', plotPng);
    });
    panel.appendChild(table);
    panel.hidden = false;
  }

  function togglePanel() {
    if (panelShown()) document.getElementById('korvo-panel').hidden = true;
    else showPanel();
  }

  function resetSamples() {
    copySamples(true);
    store();
    say('The samples are back as they came.');
    if (panelShown()) showPanel();
  }

  function onClick(id, action) {
    const element = document.getElementById(id);
    if (element) element.addEventListener('click', function () { element.blur(); action(); });
  }

  function startFiles() {
    const input = document.getElementById('korvo-open-files');
    if (input) {
      input.addEventListener('change', function () {
        copyIn(input.files).then(function () { input.value = ''; });
      });
    }
    onClick('korvo-files', togglePanel);
    onClick('korvo-reset-samples', resetSamples);
    document.addEventListener('dragover', function (event) { event.preventDefault(); });
    document.addEventListener('drop', function (event) {
      event.preventDefault();
      if (event.dataTransfer && event.dataTransfer.files) copyIn(event.dataTransfer.files);
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(kWorkspace);
    FS.mount(IDBFS, {}, kWorkspace);
    addRunDependency('korvo-workspace');
    FS.syncfs(true, function (error) {
      if (error) say('The workspace kept in the browser\'s storage could not be read: ' + error);
      removeRunDependency('korvo-workspace');
    });
  });
  // A first visit (or an emptied workspace) starts from the samples.
  Module.onRuntimeInitialized = function () {
    if (workspaceFiles().length === 0) copySamples(false);
  };

  function start() {
    canvas = document.getElementById('korvo-canvas');
    context = canvas.getContext('2d', { alpha: false });
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
    fitCanvas();
    window.addEventListener('resize', fitCanvas);
    document.addEventListener('fullscreenchange', fitCanvas);
    document.addEventListener('keydown', onKeyDown);
    document.addEventListener('keyup', onKeyUp);
    window.addEventListener('pagehide', function () { store(); });
    const fullScreen = document.getElementById('korvo-full-screen');
    if (fullScreen) fullScreen.addEventListener('click', function () { fullScreen.blur(); toggleFullScreen(); });
    startFiles();
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();

  return {
    state: state, takeKeyEvent: takeKeyEvent, waitForKey: waitForKey, draw: draw, tone: tone,
    programEnded: programEnded, workspaceFiles: workspaceFiles, copySamples: copySamples, store: store,
    fitCanvas: fitCanvas, whenSettled: whenSettled, copyIn: copyIn, picturePng: picturePng, plotPng: plotPng, resetSamples: resetSamples,
  };
})();
