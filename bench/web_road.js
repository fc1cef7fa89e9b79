// The page beside the headless program (bench/web): the page's load to the
// title screen, the world road of tests/web/world_road.keys in the page and
// headless, and the size of the page's files. The keys go to the page as
// keyboard events dispatched inside it, line by line, the page waited for
// after each line, so that the figure is the program's and the page's, not
// the driving browser's. One table on standard output.
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');

const source = path.resolve(__dirname, '..');
const build = path.resolve(process.argv[2] || path.join(source, 'build'));
const runs = Number(process.env.WEB_RUNS || 7);
const pageDir = path.join(build, 'web');
const samples = path.join(build, 'web-build', 'pack', 'samples');
const keysFile = path.join(source, 'tests', 'web', 'world_road.keys');
const puppeteer = require(path.join(source, 'tests', 'web', 'node_modules', 'puppeteer-core'));

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function findChromium() {
  for (const directory of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(directory, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH (make deps installs it)');
}

// The script's lines as key events: {code, key, alt, ctrl} for each key.
const kNamed = {
  Enter: ['Enter', 'Enter'], Esc: ['Escape', 'Escape'], Tab: ['Tab', 'Tab'], Del: ['Delete', 'Delete'],
  Up: ['ArrowUp', 'ArrowUp'], Down: ['ArrowDown', 'ArrowDown'], Left: ['ArrowLeft', 'ArrowLeft'],
  Right: ['ArrowRight', 'ArrowRight'], Home: ['Home', 'Home'], End: ['End', 'End'], PgUp: ['PageUp', 'PageUp'],
  PgDn: ['PageDown', 'PageDown'], CtrlPgUp: ['PageUp', 'PageUp', true], CtrlPgDn: ['PageDown', 'PageDown', true],
};
for (let number = 1; number <= 10; ++number) kNamed['F' + number] = ['F' + number, 'F' + number];

function codeOf(character) {
  if (/[a-z]/i.test(character)) return 'Key' + character.toUpperCase();
  if (/[0-9]/.test(character)) return 'Digit' + character;
  return character === ' ' ? 'Space' : '';
}

function scriptLines() {
  return fs.readFileSync(keysFile, 'utf8').split('\n').filter((line) => line && !line.startsWith('#')).map((line) => {
    const events = [];
    const pattern = /<([^>]+)>|([^<])/g;
    let match;
    while ((match = pattern.exec(line)) !== null) {
      if (match[2] !== undefined) { events.push({ code: codeOf(match[2]), key: match[2] }); continue; }
      const named = kNamed[match[1]];
      if (named) events.push({ code: named[0], key: named[1], alt: named[2] === true });
    }
    return events;
  });
}

function runHeadlessOnce(work) {
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  for (const name of fs.readdirSync(samples)) fs.copyFileSync(path.join(samples, name), path.join(work, name));
  const started = process.hrtime.bigint();
  const run = childProcess.spawnSync(path.join(build, 'korvo'), ['--headless', '--keys', keysFile, '--dir', work,
    '--data', path.join(build, 'data'), '--dump-dir', path.join(work, 'dumps')]);
  if (run.status !== 0) throw new Error('headless korvo failed: ' + run.stderr);
  return Number(process.hrtime.bigint() - started) / 1e6;
}

function servePage() {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://127.0.0.1').pathname;
    const file = path.join(pageDir, name === '/' ? 'index.html' : name);
    if (!file.startsWith(pageDir + path.sep) || !fs.existsSync(file)) { response.writeHead(404); response.end(); return; }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

async function pageRun(browser, address, lines) {
  const context = await browser.createBrowserContext();  // a first visit: no stored workspace
  const page = await context.newPage();
  const loadStarted = Date.now();
  await page.goto(address);
  await page.waitForFunction(() => window.Module && Module.korvoPage.state.frames > 0 && Module.korvoPage.state.idle,
                             { polling: 1, timeout: 30000 });
  const loadMs = Date.now() - loadStarted;
  const roadMs = await page.evaluate(async (script) => {
    const started = performance.now();
    for (const events of script) {
      for (const event of events) {
        const init = { code: event.code, key: event.key, altKey: !!event.alt, bubbles: true, cancelable: true };
        document.dispatchEvent(new KeyboardEvent('keydown', init));
        document.dispatchEvent(new KeyboardEvent('keyup', init));
      }
      await Module.korvoPage.whenSettled();
    }
    return performance.now() - started;
  }, lines);
  const ended = await page.evaluate(() => Module.korvoPage.state.ended && Module.korvoPage.state.status === 0);
  await context.close();
  if (!ended) throw new Error('the road did not end with Quit in the page');
  return { loadMs, roadMs };
}

async function main() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'korvo-bench-web-'));
  const server = await servePage();
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
                '--disable-component-update', '--disable-sync', '--user-data-dir=' + path.join(scratch, 'profile')];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args });
  try {
    const address = `http://127.0.0.1:${server.address().port}/`;
    const lines = scriptLines();
    await pageRun(browser, address, lines);  // warm: the page's files in the browser's cache
    const loads = [];
    const roads = [];
    const headless = [];
    for (let run = 0; run < runs; ++run) {
      const page = await pageRun(browser, address, lines);
      loads.push(page.loadMs);
      roads.push(page.roadMs);
      headless.push(runHeadlessOnce(path.join(scratch, 'work')));
    }
    const bytes = fs.readdirSync(pageDir).reduce((sum, name) => sum + fs.statSync(path.join(pageDir, name)).size, 0);
    const road = median(roads);
    const native = median(headless);
    console.log('| web page | median | target |');
    console.log('|---|---|---|');
    console.log(`| page load to the title screen (served locally) | ${median(loads).toFixed(0)} ms | 1000 ms |`);
    console.log(`| world road in the page | ${road.toFixed(0)} ms | 3 x headless |`);
    console.log(`| world road headless (the whole process) | ${native.toFixed(0)} ms | - |`);
    console.log(`| page / headless | ${(road / native).toFixed(1)} x | 3 x |`);
    console.log(`| the page's files | ${(bytes / 1048576).toFixed(2)} MiB | 4 MiB |`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((error) => { console.error('bench/web: ' + (error.stack || error)); process.exit(1); });
