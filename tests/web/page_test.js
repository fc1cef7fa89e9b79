// The page in a real browser beside the headless program: puppeteer-core
// drives the chromium found on PATH through the world road of
// world_road.keys, typed as a user types it (Alt+PgUp for Ctrl+PgUp); the
// canvas at each dump point is pixel for pixel the headless run's picture
// of the screen, and every file of the workspace at the end is byte for
// byte the headless run's. F5 is the program's (the page is not reloaded).
// Then the page is loaded again: the workspace is still there; a map given
// through "Open files" loads with F9 (a name the program refuses is not
// copied), a file dropped on the page is copied in too; Reset samples puts the samples back and keeps the user's file;
// a plot sent to COM1 or LPT1 gets "Plotter not available!", as the
// headless program's does where the port is not there; the PNG of a
// picture is korvo-pic2png's image; the picture of a plot file is the page
// of korvo-plot's image, its ink where korvo-plot's is.
//
// Usage: node page_test.js --page BUILD_DIR/web --korvo BUILD_DIR/korvo
//          --pic2png KORVO_PIC2PNG --plot KORVO_PLOT --data BUILD_DIR/data
//          --samples DIR --out DIR
// (--samples: the workspace the page starts with, as it packs it). The
// page as the user sees it at the last dump point goes to DIR/web-page.png.
// Exit 0 passed, 1 failed, 77 skipped (no chromium, no puppeteer-core).
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { pngPixels } = require('./png_pixels');

const kSkipped = 77;
const kTimeoutMs = 60000;

function option(name) {
  const at = process.argv.indexOf('--' + name);
  if (at < 0 || at + 1 >= process.argv.length) throw new Error(`--${name} is missing`);
  return path.resolve(process.argv[at + 1]);
}

function findOnPath(names) {
  for (const directory of (process.env.PATH || '').split(':')) {
    for (const name of names) {
      const candidate = path.join(directory, name);
      try { fs.accessSync(candidate, fs.constants.X_OK); return candidate; } catch (e) { /* next */ }
    }
  }
  return null;
}

// --- the key script ---------------------------------------------------------
// Each line of the script as its steps: {keys: [...]} typed, {dump: NAME}.
const kNamedKeys = {
  Enter: ['Enter'], Esc: ['Escape'], Tab: ['Tab'], Bksp: ['Backspace'], Del: ['Delete'],
  Up: ['ArrowUp'], Down: ['ArrowDown'], Left: ['ArrowLeft'], Right: ['ArrowRight'],
  Home: ['Home'], End: ['End'], PgUp: ['PageUp'], PgDn: ['PageDown'],
  CtrlLeft: ['Control', 'ArrowLeft'], CtrlRight: ['Control', 'ArrowRight'],
  CtrlHome: ['Control', 'Home'], CtrlEnd: ['Control', 'End'],
  // Browsers keep Ctrl+PgUp and Ctrl+PgDn: the page takes Alt with them.
  CtrlPgUp: ['Alt', 'PageUp'], CtrlPgDn: ['Alt', 'PageDown'],
};
for (let number = 1; number <= 10; ++number) kNamedKeys['F' + number] = ['F' + number];

function scriptLines(text) {
  const lines = [];
  for (const line of text.split('\n')) {
    if (line.startsWith('#') || line.trim() === '') continue;
    const steps = [];
    const pattern = /<([^>]+)>|([^<])/g;
    let match;
    while ((match = pattern.exec(line)) !== null) {
      if (match[2] !== undefined) { steps.push({ keys: [match[2]] }); continue; }
      const name = match[1];
      if (name.startsWith('dump ')) { steps.push({ dump: name.slice(5) }); continue; }
      if (name === 'wait') continue;  // the page is waited for after every line
      const altCode = /^Alt([0-9]+)$/.exec(name);
      if (altCode) { steps.push({ altCode: altCode[1] }); continue; }
      if (!kNamedKeys[name]) throw new Error(`key ${name} is not typed by this test`);
      steps.push({ keys: kNamedKeys[name] });
    }
    lines.push(steps);
  }
  return lines;
}

// --- the headless run -----------------------------------------------------------
function runHeadless(korvo, data, samples, keysFile, out, label = 'headless', extraFiles = [], extraArguments = []) {
  const work = path.join(out, label + '-workspace');
  const dumps = path.join(out, label + '-dumps');
  fs.rmSync(work, { recursive: true, force: true });
  fs.rmSync(dumps, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  for (const name of fs.readdirSync(samples)) fs.copyFileSync(path.join(samples, name), path.join(work, name));
  for (const file of extraFiles) fs.copyFileSync(file, path.join(work, path.basename(file)));
  const started = process.hrtime.bigint();
  const run = childProcess.spawnSync(korvo, ['--headless', '--keys', keysFile, '--dir', work, '--data', data,
    '--dump-dir', dumps, '--dump-png', ...extraArguments], { encoding: 'utf8' });
  const ms = Number(process.hrtime.bigint() - started) / 1e6;
  if (run.status !== 0) throw new Error(`headless korvo ended with ${run.status}: ${run.stderr}`);
  return { work, dumps, ms };
}

// The map given to the page, loaded with F9 (its Load chosen by Alt and 76
// on the keypad, "L" for the headless program); then the plot sent to COM1 (F2
// Configure Device: Plot to Port) and to LPT1 (the device screen comes back
// at the field last changed), which the page has not.
function givenKeys(out, forPage) {
  const file = path.join(out, forPage ? 'given-page.keys' : 'given.keys');
  fs.writeFileSync(file, `<Enter>\n<F9>${forPage ? '<Alt076>' : 'L'}MyMap.MAA<Enter>Y\n<dump given>\n` +
    '<F2>CD<Down><Down><Down><Down><Down><Right><F2>P\n<dump com1>\n<Enter>\n' +
    '<F2>CD<Up><Up><Up><Right><Right><F2>P\n<dump lpt1>\n<Enter>\n');
  return file;
}
// The headless program's ports where nothing stands, as in the page.
const kNoPorts = (out) => ['--trace', path.join(out, 'given.trace'), '--com1', '/dev/korvo-no-such-port', '--lpt1', '/dev/korvo-no-such-printer'];

// --- the page ------------------------------------------------------------------
const kTypes = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                 '.data': 'application/octet-stream', '.png': 'image/png' };

function servePage(directory) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const file = path.join(directory, name === '/' ? 'index.html' : name);
    if (!file.startsWith(directory + path.sep) || !fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function browserArguments(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--user-data-dir=' + profile];
  // Chromium's sandbox does not start as root; a user's run keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

// A character typed as Alt and its code on the keypad, the code given when Alt is let go.
async function typeAltCode(page, digits) {
  await page.keyboard.down('Alt');
  for (const digit of digits) await page.keyboard.press('Numpad' + digit);
  await page.keyboard.up('Alt');
}

async function pressKeys(page, keys) {
  for (const key of keys.slice(0, -1)) await page.keyboard.down(key);
  await page.keyboard.press(keys[keys.length - 1]);
  for (const key of keys.slice(0, -1).reverse()) await page.keyboard.up(key);
}

// The program waits for a key with nothing typed ahead.
async function pageSettled(page) {
  await page.evaluate(() => Module.korvoPage.whenSettled());
}

async function canvasPixels(page) {
  const bytes = await page.evaluate(() => {
    const canvas = document.getElementById('korvo-canvas');
    const rgba = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let at = 0; at < rgba.length; at += 8192) text += String.fromCharCode.apply(null, rgba.subarray(at, at + 8192));
    return { width: canvas.width, height: canvas.height, text: btoa(text) };
  });
  return { width: bytes.width, height: bytes.height, rgba: Buffer.from(bytes.text, 'base64') };
}

// The canvas at a dump point: on a text screen the cursor and blinking
// characters may be in their other phase, so the canvas is read again for
// up to two blinks until it shows the headless picture.
const kBlinksMs = 1100;
async function canvasAtDump(page, expectedFile) {
  const expected = pngPixels(fs.readFileSync(expectedFile)).rgba;
  const until = Date.now() + kBlinksMs;
  let canvas = await canvasPixels(page);
  while (firstDifference(canvas.rgba, expected) >= 0 && Date.now() < until) {
    await new Promise((resolve) => setTimeout(resolve, 20));
    canvas = await canvasPixels(page);
  }
  return canvas;
}

// The lines of a script typed into the page, the canvas kept at each dump.
async function typeScript(page, keysFile, dumps, screenshot) {
  const shown = {};
  for (const steps of scriptLines(fs.readFileSync(keysFile, 'utf8'))) {
    for (const step of steps) {
      if (step.keys) { await pressKeys(page, step.keys); continue; }
      if (step.altCode) { await typeAltCode(page, step.altCode); continue; }
      await pageSettled(page);
      shown[step.dump] = await canvasAtDump(page, path.join(dumps, step.dump + '.png'));
      if (screenshot) await page.screenshot({ path: screenshot });
    }
    await pageSettled(page);
  }
  return shown;
}

async function workspaceFiles(page) {
  return page.evaluate(() => {
    const files = {};
    for (const name of Module.korvoPage.workspaceFiles()) {
      const content = FS.readFile('/workspace/' + name);
      let text = '';
      for (let at = 0; at < content.length; at += 8192) {
        text += String.fromCharCode.apply(null, content.subarray(at, at + 8192));
      }
      files[name] = btoa(text);
    }
    return files;
  });
}

// --- the checks -----------------------------------------------------------------
const failures = [];
function check(condition, message) {
  if (!condition) failures.push(message);
}

function firstDifference(a, b) {
  for (let at = 0; at < Math.min(a.length, b.length); ++at) if (a[at] !== b[at]) return at;
  return a.length === b.length ? -1 : Math.min(a.length, b.length);
}

function compareFiles(pageFiles, work, when) {
  const expectedNames = fs.readdirSync(work).sort();
  const names = Object.keys(pageFiles).sort();
  check(JSON.stringify(names) === JSON.stringify(expectedNames),
        `${when}: the page's workspace holds ${names.join(' ')}, the headless one ${expectedNames.join(' ')}`);
  for (const name of expectedNames) {
    if (!(name in pageFiles)) continue;
    const at = firstDifference(Buffer.from(pageFiles[name], 'base64'), fs.readFileSync(path.join(work, name)));
    check(at < 0, `${when}: ${name} in the page differs from the headless one at byte ${at}`);
  }
}

// The share of the inked pixels of `image` that have ink of `other` within
// `reach` pixels; ink is a pixel well darker than the white paper.
function inkNear(image, other, reach) {
  const inked = (picture, x, y) => {
    const at = (y * picture.width + x) * 4;
    return Math.min(picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2]) < 160;
  };
  let total = 0;
  let near = 0;
  for (let y = 0; y < image.height; ++y) {
    for (let x = 0; x < image.width; ++x) {
      if (!inked(image, x, y)) continue;
      total += 1;
      let found = false;
      for (let dy = -reach; dy <= reach && !found; ++dy) {
        for (let dx = -reach; dx <= reach && !found; ++dx) {
          const ox = x + dx, oy = y + dy;
          found = ox >= 0 && oy >= 0 && ox < other.width && oy < other.height && inked(other, ox, oy);
        }
      }
      if (found) near += 1;
    }
  }
  return total === 0 ? 0 : near / total;
}

function compareScreen(name, canvas, dumps, out) {
  const expected = pngPixels(fs.readFileSync(path.join(dumps, name + '.png')));
  check(canvas.width === expected.width && canvas.height === expected.height,
        `${name}: the canvas is ${canvas.width} x ${canvas.height}, the headless picture ${expected.width} x ${expected.height}`);
  const at = firstDifference(canvas.rgba, expected.rgba);
  if (at >= 0) {
    const pixel = Math.floor(at / 4);
    fs.writeFileSync(path.join(out, name + '-canvas.rgba'), canvas.rgba);
    check(false, `${name}: the canvas differs from the headless picture first at x ${pixel % expected.width}, ` +
                 `y ${Math.floor(pixel / expected.width)}`);
  }
  return expected;
}

async function main() {
  const pageDir = option('page');
  const korvo = option('korvo');
  const pic2png = option('pic2png');
  const korvoPlot = option('plot');
  const data = option('data');
  const out = option('out');
  const chromium = process.env.KORVO_CHROMIUM || findOnPath(['chromium', 'chromium-browser', 'google-chrome']);
  if (!chromium) { console.log('skipped: no chromium on PATH (make deps installs it)'); return kSkipped; }
  let puppeteer;
  try { puppeteer = require('puppeteer-core'); } catch (e) {
    console.log('skipped: puppeteer-core is not installed (make deps runs npm ci in tests/web)');
    return kSkipped;
  }
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  const keysFile = path.join(__dirname, 'world_road.keys');
  const samples = option('samples');
  const headless = runHeadless(korvo, data, samples, keysFile, out);

  const server = await servePage(pageDir);
  const address = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'korvo-web-test-'));
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: browserArguments(profile),
                                           defaultViewport: { width: 1280, height: 840 } });
  try {
    const page = await browser.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    const loadStarted = Date.now();
    await page.goto(address);
    await page.waitForFunction(() => window.Module && Module.korvoPage.state.frames > 0 && Module.korvoPage.state.idle,
                               { timeout: kTimeoutMs, polling: 5 });
    const loadMs = Date.now() - loadStarted;
    // A mark on the window: a reload (the browser's F5) would lose it.
    await page.evaluate(() => { window.korvoTestMark = 'not reloaded'; });

    const roadStarted = Date.now();
    const shown = await typeScript(page, keysFile, headless.dumps, path.join(out, 'web-page.png'));
    await page.waitForFunction(() => Module.korvoPage.state.ended, { timeout: kTimeoutMs });
    const roadMs = Date.now() - roadStarted;

    check(await page.evaluate(() => window.korvoTestMark) === 'not reloaded', 'the page was reloaded on the way');
    check(await page.evaluate(() => Module.korvoPage.state.status) === 0, 'the program did not end with status 0');
    for (const name of Object.keys(shown)) compareScreen(name, shown[name], headless.dumps, out);
    // Alt+PgUp grew the box: the map with the box is another picture.
    if (shown.map && shown.box) check(firstDifference(shown.map.rgba, shown.box.rgba) >= 0, 'Alt+PgUp left the box as it was');

    compareFiles(await workspaceFiles(page), headless.work, 'at the end of the road');

    // The workspace survives a reload, and takes files given to the page.
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.korvoPage.state.frames > 0 && Module.korvoPage.state.idle,
                               { timeout: kTimeoutMs, polling: 5 });
    compareFiles(await workspaceFiles(page), headless.work, 'after a reload');
    const given = path.join(out, 'given');
    fs.mkdirSync(given, { recursive: true });
    fs.copyFileSync(path.join(samples, 'SAMPLE.MAA'), path.join(given, 'MyMap.MAA'));
    fs.copyFileSync(path.join(samples, 'SAMPLE.MAA'), path.join(given, 'BAD;NAME.MAA'));
    const input = await page.$('#korvo-open-files');
    await input.uploadFile(path.join(given, 'MyMap.MAA'), path.join(given, 'BAD;NAME.MAA'));
    await page.waitForFunction(() => /Copied/.test(document.getElementById('korvo-status').textContent),
                               { timeout: kTimeoutMs });
    const status = await page.evaluate(() => document.getElementById('korvo-status').textContent);
    check(status === 'Copied into the workspace: MyMap.MAA. Not a file name Korvo takes: BAD;NAME.MAA',
          `the page said "${status}" for the files given`);
    // A file dropped on the page is copied in the same way.
    const droppedBytes = fs.readFileSync(path.join(samples, 'GRID.key'));
    await page.evaluate((base64) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], 'Dropped.key'));
      document.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    }, droppedBytes.toString('base64'));
    await page.waitForFunction(() => /Dropped/.test(document.getElementById('korvo-status').textContent),
                               { timeout: kTimeoutMs });
    const afterDrop = await workspaceFiles(page);
    check('Dropped.key' in afterDrop && Buffer.from(afterDrop['Dropped.key'], 'base64').equals(droppedBytes),
          'the file dropped on the page is not in the workspace as it was');
    await page.evaluate(() => FS.unlink('/workspace/Dropped.key'));

    const givenRun = runHeadless(korvo, data, headless.work, givenKeys(out, false), out, 'given',
                                 [path.join(given, 'MyMap.MAA')], kNoPorts(out));
    const portPrompts = fs.readFileSync(path.join(out, 'given.trace'), 'utf8').split('\n')
      .filter((line) => line === 'prompt: Plotter not available! Press Enter');
    check(portPrompts.length === 2, `the headless plots to COM1 and LPT1 said "Plotter not available!" ${portPrompts.length} times`);
    const givenShown = await typeScript(page, givenKeys(out, true), givenRun.dumps);
    for (const name of Object.keys(givenShown)) compareScreen(name, givenShown[name], givenRun.dumps, out);

    // A picture downloaded as PNG is korvo-pic2png's image of it.
    const pngBase64 = await page.evaluate(() => {
      const bytes = Module.korvoPage.picturePng('WORLD.pic');
      let text = '';
      for (let at = 0; at < bytes.length; at += 8192) text += String.fromCharCode.apply(null, bytes.subarray(at, at + 8192));
      return btoa(text);
    });
    const converted = path.join(out, 'WORLD-pic2png.png');
    const pic2pngRun = childProcess.spawnSync(pic2png, [path.join(headless.work, 'WORLD.pic'), converted],
                                              { encoding: 'utf8' });
    check(pic2pngRun.status === 0, `korvo-pic2png failed: ${pic2pngRun.stderr}`);
    if (pic2pngRun.status === 0) {
      const expected = pngPixels(fs.readFileSync(converted));
      const actual = pngPixels(Buffer.from(pngBase64, 'base64'));
      check(actual.width === expected.width && actual.height === expected.height &&
            firstDifference(actual.rgba, expected.rgba) < 0, "the page's PNG of WORLD.pic is not korvo-pic2png's image");
    }

    // The picture of a plot file: korvo-plot's page at 100 dpi, the ink where
    // korvo-plot's ink is (within two pixels: korvo-plot smooths its lines).
    const plotBase64 = await page.evaluate(() => {
      const bytes = Module.korvoPage.plotPng('WORLD.Plt');
      let text = '';
      for (let at = 0; at < bytes.length; at += 8192) text += String.fromCharCode.apply(null, bytes.subarray(at, at + 8192));
      return btoa(text);
    });
    const drawn = path.join(out, 'WORLD-korvo-plot.png');
    const plotRun = childProcess.spawnSync(korvoPlot, [path.join(headless.work, 'WORLD.Plt'), '-o', drawn],
                                           { encoding: 'utf8' });
    check(plotRun.status === 0, `korvo-plot failed: ${plotRun.stderr}`);
    if (plotRun.status === 0) {
      const expected = pngPixels(fs.readFileSync(drawn));
      const actual = pngPixels(Buffer.from(plotBase64, 'base64'));
      check(actual.width === expected.width && actual.height === expected.height,
            `the page's picture of WORLD.Plt is ${actual.width} x ${actual.height}, korvo-plot's ${expected.width} x ${expected.height}`);
      if (actual.width === expected.width && actual.height === expected.height) {
        const ours = inkNear(actual, expected, 2);
        const theirs = inkNear(expected, actual, 2);
        check(ours >= 0.98 && theirs >= 0.95, `the page's picture of WORLD.Plt and korvo-plot's share too little ink: ` +
              `${(ours * 100).toFixed(1)} % of the page's near korvo-plot's, ${(theirs * 100).toFixed(1)} % the other way`);
      }
    }
    check(problems.length === 0, `the page reported errors: ${problems.join('; ')}`);
    console.log(`page load to the title screen ${loadMs} ms; the world road ${roadMs} ms in the page, ` +
                `${headless.ms.toFixed(0)} ms headless (the whole process)`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  for (const failure of failures) console.log('FAILED: ' + failure);
  return failures.length === 0 ? 0 : 1;
}

main().then((status) => process.exit(status), (error) => {
  console.log('FAILED: ' + (error.stack || error));
  process.exit(1);
});
