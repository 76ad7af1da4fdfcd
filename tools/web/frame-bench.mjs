// Runs the page form of the frame program (bench/Browser/SceneFrameMean.cpp) in headless
// Chromium: drawing in software as the native benchmark does, with the renderer the game's page
// picks, and with the page's fallback for a browser without WebGL (SDL's software renderer into
// the canvas); prints its lines and the browser's WebGL renderer. Run by
// tools/web/frame-bench; not part of CI.
//   node tools/web/frame-bench.mjs BENCH_DIR SCENE FRAMES
import { launchChromium, serveFolder } from './browser-page.mjs';

const [benchDir, scene, frames] = process.argv.slice(2);
const server = await serveFolder(benchDir);
const browser = await launchChromium();
console.log(`frame-bench: Chromium ${browser.version()}`);
let failed = false;
for (const renderer of ['software', 'window', 'software-window']) {
  const page = await browser.newPage({ viewport: { width: 720, height: 1280 }, deviceScaleFactor: 1 });
  const done = new Promise((resolve) => {
    page.on('console', (message) => {
      if (message.text().startsWith('frame-bench:')) resolve(message.text());
    });
    page.on('pageerror', (error) => resolve(`frame-bench: the page failed: ${error}`));
  });
  const port = server.address().port;
  await page.goto(`http://127.0.0.1:${port}/kestravon-frame-bench-page.html?${scene}&${frames}&${renderer}`);
  const line = await Promise.race([done, new Promise((resolve) => setTimeout(() => resolve(null), 120000))]);
  failed ||= line === null || !/ ms a frame /.test(line);
  console.log(`${line ?? 'frame-bench: no figure within two minutes'} in Chromium`);
  if (renderer === 'window') {
    const webgl = await page.evaluate(() => {
      const spare = document.createElement('canvas').getContext('webgl');
      const unmasked = spare && spare.getExtension('WEBGL_debug_renderer_info');
      const driver = spare ? spare.getParameter(unmasked ? unmasked.UNMASKED_RENDERER_WEBGL : spare.RENDERER) : 'none';
      const drawsWithWebGl = document.getElementById('canvas').getContext('webgl') !== null;
      return `${driver}; the game's canvas ${drawsWithWebGl ? 'draws with WebGL' : 'draws in software'}`;
    });
    console.log(`frame-bench: the browser's WebGL is drawn by ${webgl}`);
  }
  await page.close();
}
await browser.close();
server.close();
process.exit(failed ? 1 : 0);
