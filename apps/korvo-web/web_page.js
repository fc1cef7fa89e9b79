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
    if (state.idle) scheduleStore();
    if (timeoutMs > 0) wakeTimer = setTimeout(wake, timeoutMs);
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
    if (event.key === 'F11' || event.key === 'F12') return;
    event.preventDefault();
    startSound();
    if (event.altKey && (event.code === 'Enter' || event.code === 'NumpadEnter')) {
      if (!event.repeat) toggleFullScreen();
      return;
    }
    if (state.ended) return;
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
      if (error) console.error('korvo: the workspace could not be stored', error);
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
    const message = document.getElementById('korvo-ended');
    if (message) {
      message.textContent = problem ? 'Korvo could not run: ' + problem
                                    : 'Korvo has ended. Reload the page to start it again.';
      message.hidden = false;
    }
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(kWorkspace);
    FS.mount(IDBFS, {}, kWorkspace);
    addRunDependency('korvo-workspace');
    FS.syncfs(true, function (error) {
      if (error) console.error('korvo: the stored workspace could not be read', error);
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
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', start);
  else start();

  return {
    state: state, takeKeyEvent: takeKeyEvent, waitForKey: waitForKey, draw: draw, tone: tone,
    programEnded: programEnded, workspaceFiles: workspaceFiles, copySamples: copySamples, store: store,
    fitCanvas: fitCanvas,
  };
})();
