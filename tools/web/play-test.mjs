// Plays the browser build in headless Chromium: the page loads, the first scene draws like the
// desktop build's (within a tolerance), the look dialog's walkthrough and OK take taps, the save
// survives a reload, and the console shows no error.
//   node tools/web/play-test.mjs PAGE_DIR REFERENCE.png OUT_DIR
import { createRequire } from 'node:module';
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join } from 'node:path';

const require = createRequire(process.env.KESTRAVON_NODE_MODULES + '/');
const { chromium } = require('playwright-core');

const [pageDir, referencePng, outDir] = process.argv.slice(2);
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
const server = createServer((request, response) => {
  const name = new URL(request.url, 'http://localhost').pathname.replace(/^\/$/, '/index.html');
  if (name.includes('..')) {
    response.writeHead(400).end();
    return;
  }
  try {
    const body = readFileSync(join(pageDir, name));
    response.writeHead(200, { 'Content-Type': types[extname(name)] || 'application/octet-stream' }).end(body);
  } catch {
    response.writeHead(404).end();
  }
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const address = `http://127.0.0.1:${server.address().port}/?seed=1`;

const failures = [];
const check = (ok, what) => {
  console.log(`web-test: ${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
};

const executablePath = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await chromium.launch({ executablePath, args, headless: true });
const context = await browser.newContext({ viewport: { width: 720, height: 1280 }, deviceScaleFactor: 1 });
const page = await context.newPage();
const errors = [];
const consoleLines = [];
page.on('console', (message) => {
  consoleLines.push(`${message.type()}: ${message.text()}`);
  writeFileSync(join(outDir, 'console.txt'), consoleLines.join('\n') + '\n');
  if (message.type() === 'error') errors.push(message.text());
});
page.on('pageerror', (error) => errors.push(String(error)));

const canvas = page.locator('#canvas');
const shot = async (name) => {
  const png = await canvas.screenshot();
  writeFileSync(join(outDir, name), png);
  return png;
};
// The mean difference of two pictures of the canvas (0..255 a channel), measured by the browser.
const difference = (a, b) => page.evaluate(async ([first, second]) => {
  const load = async (data) => createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
  const [one, two] = [await load(first), await load(second)];
  const pixels = (bitmap) => {
    const surface = new OffscreenCanvas(180, 320);
    const context2d = surface.getContext('2d');
    context2d.drawImage(bitmap, 0, 0, 180, 320);
    return context2d.getImageData(0, 0, 180, 320).data;
  };
  const [p, q] = [pixels(one), pixels(two)];
  let sum = 0;
  for (let i = 0; i < p.length; i += 4) {
    sum += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
  }
  return sum / (p.length / 4 * 3);
}, [a.toString('base64'), b.toString('base64')]);
const tap = async (x, y) => {
  await canvas.click({ position: { x, y } });
  await page.waitForTimeout(400);
};

const started = Date.now();
await page.goto(address);
await page.waitForFunction(() => window.kestravonFirstFrame !== undefined, null, { timeout: 60000 });
const firstFrameMs = await page.evaluate(() => window.kestravonFirstFrame);
console.log(`web-test: first frame ${Math.round(firstFrameMs)} ms after the page started (${Date.now() - started} ms with the browser)`);
check(await page.locator('#loading').isHidden(), 'the loading screen gives way to the game');
await page.waitForTimeout(2000);
const first = await shot('first.png');
const firstDifference = await difference(first, readFileSync(referencePng));
check(firstDifference < 12, `the first scene draws as on the desktop (mean difference ${firstDifference.toFixed(1)})`);

// The look dialog's walkthrough (Next at the bottom) and then its OK.
for (let step = 0; step < 6; ++step) {
  await tap(360, 1180);
}
const beforeOk = await shot('walkthrough-done.png');
await tap(360, 1000);
await page.waitForTimeout(1000);
const afterOk = await shot('after-ok.png');
check(await difference(beforeOk, afterOk) > 6, 'a tap on the look dialog\'s OK closes it');

// Hidden and shown, as when the player switches apps: the game saves and the page keeps it.
await page.evaluate(() => { Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
  document.dispatchEvent(new Event('visibilitychange')); });
await page.waitForTimeout(1500);
await page.reload();
await page.waitForFunction(() => window.kestravonFirstFrame !== undefined, null, { timeout: 60000 });
await page.waitForTimeout(2000);
const reloaded = await shot('reloaded.png');
check(await difference(reloaded, first) > 6, 'after a reload the look is not asked again: the save is kept');

check(errors.length === 0, `the console has no error${errors.length ? ': ' + errors.join(' | ') : ''}`);
await browser.close();
server.close();
process.exit(failures.length ? 1 : 0);
