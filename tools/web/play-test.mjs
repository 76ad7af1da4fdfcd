// Plays the browser build in headless Chromium: the page loads, the first scene draws like the
// desktop build's (within a tolerance), the look dialog's walkthrough and OK take taps, the name
// field takes text through the page's keyboard field, the tutorial's taps lead to the computer
// and taps at its keyboard write code, the browser's back is the game's back, the save survives
// a reload, a list flicked with the mouse glides on after the release and then stops, and the
// console shows no error.
//   node tools/web/play-test.mjs PAGE_DIR REFERENCE.png OUT_DIR
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchChromium, serveFolder } from './browser-page.mjs';

const [pageDir, referencePng, outDir] = process.argv.slice(2);
const server = await serveFolder(pageDir);
const address = `http://127.0.0.1:${server.address().port}/?seed=1`;

const failures = [];
const check = (ok, what) => {
  console.log(`web-test: ${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
};

const browser = await launchChromium(['--autoplay-policy=no-user-gesture-required']);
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
// The mean difference of two pictures of the canvas (0..255 a channel), measured by the browser,
// over the whole canvas or over a part of it given in canvas pixels.
const difference = (a, b, part = { x: 0, y: 0, width: 720, height: 1280 }) => page.evaluate(
  async ([first, second, area]) => {
    const load = async (data) => createImageBitmap(await (await fetch('data:image/png;base64,' + data)).blob());
    const [one, two] = [await load(first), await load(second)];
    const width = Math.max(1, Math.round(area.width / 4));
    const height = Math.max(1, Math.round(area.height / 4));
    const pixels = (bitmap) => {
      const surface = new OffscreenCanvas(width, height);
      const context2d = surface.getContext('2d');
      const scale = bitmap.width / 720;
      context2d.drawImage(bitmap, area.x * scale, area.y * scale, area.width * scale, area.height * scale, 0, 0,
        width, height);
      return context2d.getImageData(0, 0, width, height).data;
    };
    const [p, q] = [pixels(one), pixels(two)];
    let sum = 0;
    for (let i = 0; i < p.length; i += 4) {
      sum += Math.abs(p[i] - q[i]) + Math.abs(p[i + 1] - q[i + 1]) + Math.abs(p[i + 2] - q[i + 2]);
    }
    return sum / (p.length / 4 * 3);
  }, [a.toString('base64'), b.toString('base64'), part]);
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
// Where the browser's WebGL is drawn by a software rasterizer (headless Chromium's SwiftShader),
// the game draws in software as the desktop does, which costs less; the canvas then has no WebGL.
const renderer = await page.evaluate(() => {
  const spare = document.createElement('canvas').getContext('webgl');
  const unmasked = spare && spare.getExtension('WEBGL_debug_renderer_info');
  const driver = unmasked ? String(spare.getParameter(unmasked.UNMASKED_RENDERER_WEBGL)) : '';
  return { driver, webgl: document.getElementById('canvas').getContext('webgl') !== null };
});
if (/llvmpipe|softpipe|Software Rasterizer|SwiftShader/.test(renderer.driver)) {
  check(!renderer.webgl, `WebGL drawn in software (${renderer.driver}): the game draws in software`);
}
await page.waitForTimeout(2000);
const first = await shot('first.png');
const firstDifference = await difference(first, readFileSync(referencePng));
check(firstDifference < 12, `the first scene draws as on the desktop (mean difference ${firstDifference.toFixed(1)})`);

// The look dialog's walkthrough (Next at the bottom), the name, and then its OK.
for (let step = 0; step < 4; ++step) {
  await tap(360, 1180);
}
const nameField = { x: 110, y: 685, width: 500, height: 90 };
const beforeName = await shot('walkthrough-done.png');
await tap(360, 730);
check(await page.evaluate(() => document.activeElement && document.activeElement.id === 'keyboard'),
  'the name field asks the page for a keyboard');
// As a phone's keyboard types (text without key presses), then a desktop's, with a correction.
await page.keyboard.insertText('Ада');
await page.keyboard.type('Lx');
await page.keyboard.press('Backspace');
await page.waitForTimeout(500);
const named = await shot('named.png');
check(await difference(beforeName, named, nameField) > 4, 'text typed on the keyboard shows in the name field');
await tap(360, 1002);
await page.waitForTimeout(1000);
const afterOk = await shot('after-ok.png');
check(await difference(named, afterOk) > 6, 'a tap on the look dialog\'s OK closes it');
check(await page.evaluate(() => document.activeElement === null || document.activeElement.id !== 'keyboard'),
  'the keyboard goes away with the dialog');

// The tutorial's taps from the room to the computer (the places the player program presses).
for (const [x, y] of [[596, 857], [110, 169], [596, 857], [640, 120], [596, 857], [110, 1213], [583, 575],
  [481, 355], [583, 575], [399, 678], [524, 796], [124, 857]]) {
  await tap(x, y);
}
await page.waitForTimeout(600);
const beforeCode = await shot('computer.png');
for (let press = 0; press < 8; ++press) {
  await tap(360, 1052);
}
const afterCode = await shot('code-written.png');
const codeDifference = await difference(beforeCode, afterCode, { x: 0, y: 200, width: 720, height: 700 });
check(codeDifference > 2, `taps at the computer's keyboard write code (difference ${codeDifference.toFixed(1)})`);

// The browser's back is the game's back: in a room it asks whether to close the game, and the
// page stays.
const addressBefore = page.url();
await page.evaluate(() => history.back());
await page.waitForTimeout(1000);
const afterBack = await shot('back.png');
check(await difference(afterCode, afterBack) > 3 && page.url() === addressBefore,
  'the browser\'s back asks the game\'s question and the page stays');

// Hidden and shown, as when the player switches apps: the game saves and the page keeps it.
await page.evaluate(() => { Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
  document.dispatchEvent(new Event('visibilitychange')); });
await page.waitForTimeout(1500);
await page.reload();
await page.waitForFunction(() => window.kestravonFirstFrame !== undefined, null, { timeout: 60000 });
await page.waitForTimeout(2000);
const reloaded = await shot('reloaded.png');
check(await difference(reloaded, first) > 6, 'after a reload the look is not asked again: the save is kept');

// A list flicked with the mouse glides on after the release and then stops: the room's list.
await tap(96, 1170);
await page.waitForTimeout(800);
const listArea = { x: 40, y: 300, width: 640, height: 800 };
await shot('room-list.png');
await page.mouse.move(360, 1000);
await page.mouse.down();
for (let step = 1; step <= 6; ++step) {
  await page.mouse.move(360, 1000 - step * 60);
  await page.waitForTimeout(16);
}
await page.mouse.up();
const released = await shot('flick-released.png');
await page.waitForTimeout(150);
const gliding = await shot('flick-gliding.png');
const glide = await difference(released, gliding, listArea);
// It slows down until two pictures a moment apart are the same (a few seconds at most).
let still = Infinity;
for (let previous = gliding, waited = 0; still >= 0.5 && waited < 8000; waited += 400) {
  await page.waitForTimeout(400);
  const next = await shot('flick-settled.png');
  still = await difference(previous, next, listArea);
  previous = next;
}
check(glide > 1 && still < 0.5,
  `a flicked list glides on after the release and then stops (moved ${glide.toFixed(1)}, at the end ${still.toFixed(2)})`);

check(errors.length === 0, `the console has no error${errors.length ? ': ' + errors.join(' | ') : ''}`);
await browser.close();
server.close();
process.exit(failures.length ? 1 : 0);
