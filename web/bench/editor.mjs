// The browser editor's figures: node bench/editor.mjs SITE_DIR
//  - first load into a fresh profile, navigation to interactive (goal 1.5 s)
//  - the next load from the service worker (goal 0.5 s)
//  - the whole site gzipped (goal 1.5 MB)
//  - a drag's input to paint, p99, idle and with the CPU throttled 4x (goal one frame)
// "Interactive" is the page's own mark when the core, the pictures and the
// window are ready. Each load figure is the median of five fresh profiles.
import { readdirSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { serve, launch } from "../test/browser/harness.mjs";

const site = process.argv[2];
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ready = (page) => page.evaluate(() => performance.getEntriesByName("robomichi-ready")[0]?.startTime ?? NaN);

function siteSize(dir) {
  let raw = 0, gz = 0;
  const walk = (d) => { for (const n of readdirSync(d)) { const p = join(d, n); if (statSync(p).isDirectory()) walk(p); else { const b = readFileSync(p); raw += b.length; gz += gzipSync(b, { level: 9 }).length; } } };
  walk(dir);
  return { raw, gz };
}

const server = await serve(site);
const first = [], worker = [];
for (let i = 0; i < 5; i++) {
  const chrome = await launch();
  const page = await chrome.browser.newPage();
  await page.setViewport({ width: 1366, height: 768 });
  await page.goto(server.url, { waitUntil: "load" });
  await page.waitForSelector("body[data-ready='1']");
  first.push(await ready(page));
  await page.evaluate(async () => { await navigator.serviceWorker.ready; });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.close();
  const again = await chrome.browser.newPage();
  await again.setViewport({ width: 1366, height: 768 });
  await again.goto(server.url, { waitUntil: "load" });
  await again.waitForSelector("body[data-ready='1']");
  worker.push(await ready(again));
  await chrome.close();
}

// A drag across the list, one pointer move at a time: from each move's input
// time to the animation frame that moves the drag image for it (the page
// places the image in that frame; its paint follows at once). Event Timing
// leaves out pointer moves, so the page's own timestamps are used.
async function drag(throttle) {
  const chrome = await launch();
  const page = await chrome.browser.newPage();
  await page.setViewport({ width: 1366, height: 768 });
  await page.goto(server.url, { waitUntil: "load" });
  await page.waitForSelector("body[data-ready='1']");
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
  await page.evaluate(() => {
    window.__moves = [];
    document.addEventListener("pointermove", (e) => {
      const t = e.timeStamp;
      requestAnimationFrame(() => window.__moves.push(performance.now() - t));
    }, true);
  });
  const icon = await (await page.$("#FlatImage1")).boundingBox();
  const area = await (await page.$("#ScrollBox1")).boundingBox();
  const from = { x: icon.x + icon.width / 2, y: icon.y + icon.height / 2 };
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  const n = 400;
  for (let i = 1; i <= n; i++) {
    const f = i / n;
    await page.mouse.move(from.x + (area.x + area.width * 0.9 - from.x) * f, from.y + (area.y + area.height * 0.5 - from.y) * f + 20 * Math.sin(i / 7));
  }
  await page.mouse.up();
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r, 50))));
  const moves = await page.evaluate(() => window.__moves);
  await chrome.close();
  const sorted = [...moves].sort((a, b) => a - b);
  return { n: moves.length, p99: sorted[Math.floor(sorted.length * 0.99)], median: median(moves), over: moves.filter((m) => m > 1000 / 60).length };
}
const idle = await drag(1);
const throttled = await drag(4);
await server.stop();

const size = siteSize(site);
const f = (ms) => `${ms.toFixed(0)} ms`;
console.log(`first load, fresh profile → interactive: ${f(median(first))} (median of 5; ${first.map((x) => x.toFixed(0)).join(", ")}) goal 1500 ms`);
console.log(`load from the service worker → interactive: ${f(median(worker))} (median of 5; ${worker.map((x) => x.toFixed(0)).join(", ")}) goal 500 ms`);
console.log(`site: ${(size.raw / 1024).toFixed(0)} kB, gzipped ${(size.gz / 1024).toFixed(0)} kB, goal 1536 kB`);
for (const [name, d] of [["idle", idle], ["CPU 4x slower", throttled]])
  console.log(`drag input → frame, ${name}: p99 ${d.p99.toFixed(1)} ms, median ${d.median.toFixed(1)} ms, ${d.over} of ${d.n} moves over one frame; goal p99 within one frame (16.7 ms)`);
