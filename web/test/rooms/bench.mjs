// Figures of the browser transfer and preview in Debian's chromium (see
// bench/web-transfer): each phase of a real transfer of clean.dat from the
// page's frame record, idle and with the processor throttled 4×, against the
// 40 ms floor, and the preview's frame rate at 4×. Prints; asserts nothing.
//   node web/test/rooms/bench.mjs [--display]   (--display: a real window on $DISPLAY)
import puppeteer from "puppeteer-core";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { buildRoomsSite } from "./site.mjs";
import { serve } from "../browser/harness.mjs";

const display = process.argv.includes("--display");
const menu = process.env.ROBOMICHI_BENCH_MENU ?? "clean.dat";

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.max(0, Math.ceil(q * sorted.length) - 1))];
}

async function transferOnce(page, throttle) {
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
  await page.evaluate((n) => window.rooms.open(n), menu);
  const plan = await page.evaluate(() => {
    const p = window.rooms.doc.transfer();
    return { minMs: p.phases.map((x) => x.minMs), shortestMs: p.shortestMs };
  });
  await page.click("#RunTransfer");
  await page.waitForSelector("#TransferCheck, #FrmWarn");
  if (await page.$("#TransferCheck")) await page.click("#SendAnyway");
  await page.waitForSelector("#TransferDuration:not([hidden])");
  const announced = await page.$eval("#TransferDuration", (e) => e.textContent);
  const t0 = Date.now();
  await page.click("#FrmWarnOk");
  await page.waitForFunction(() => window.robomichiLastTransfer?.frames.at(-1)?.end === true, { polling: 200, timeout: 600_000 });
  const wall = Date.now() - t0;
  const rec = await page.evaluate(() => window.robomichiLastTransfer);
  await page.waitForFunction(() => !document.getElementById("FlatPanel4"));
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });

  const first = new Map();
  for (const f of rec.frames) if (!f.end && !first.has(f.phase)) first.set(f.phase, f.t);
  const order = [...first.keys()];
  const endT = rec.frames.at(-1).t;
  const phase = [];
  for (let i = 0; i < order.length; ++i) {
    const p = order[i];
    if (p < 0 || plan.minMs[p] !== 40) continue;
    const next = i + 1 < order.length ? first.get(order[i + 1]) : endT;
    phase.push(next - first.get(p));
  }
  phase.sort((a, b) => a - b);
  const iv = rec.frameIntervalMs;
  let dropped = 0;
  for (let i = 1; i < rec.frames.length; ++i) {
    const gap = rec.frames[i].t - rec.frames[i - 1].t;
    if (gap > 1.5 * iv) dropped += Math.round(gap / iv) - 1;
  }
  const preRoll = first.get(order.find((p) => p >= 0)) - rec.frames[0].t;
  const total = endT - rec.frames[0].t;
  const under = phase.filter((ms) => ms < 40).length;
  console.log(`${throttle === 1 ? "idle" : `CPU throttled ${throttle}x`}: ${menu}, ${plan.minMs.length} phases, frame interval ${iv.toFixed(2)} ms (${(1000 / iv).toFixed(1)} Hz)`);
  console.log(`  40 ms phases: ${phase.length}; min ${phase[0].toFixed(1)} median ${quantile(phase, 0.5).toFixed(1)} p99 ${quantile(phase, 0.99).toFixed(1)} max ${phase.at(-1).toFixed(1)} ms; under 40 ms: ${under}`);
  console.log(`  total ${(total / 1000).toFixed(2)} s (pre-roll ${(preRoll / 1000).toFixed(2)} s) against ${(plan.shortestMs / 1000).toFixed(2)} s at the 40 ms floor: x${(total / plan.shortestMs).toFixed(3)} (without the pre-roll x${((total - preRoll) / plan.shortestMs).toFixed(3)}); wall ${(wall / 1000).toFixed(2)} s; announced "${announced}"`);
  console.log(`  frames ${rec.frames.length}, dropped ${dropped}`);
}

async function previewRate(page, throttle) {
  const cdp = await page.createCDPSession();
  await page.evaluate((n) => window.rooms.open(n), menu);
  await page.click("#RunPreview");
  await page.waitForSelector("#FrmPreview");
  await page.select("#CourseChoice", "oval");
  await page.select("#SpeedChoice", "2");   // 4×
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: throttle });
  await page.click("#StartButton");
  const r = await page.evaluate(() => new Promise((ok) => {
    const times = [];
    const step = (t) => { times.push(t); if (t - times[0] < 5000) requestAnimationFrame(step); else ok(times); };
    requestAnimationFrame(step);
  }));
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  await page.click("#StartButton");
  const gaps = r.slice(1).map((t, i) => t - r[i]).sort((a, b) => a - b);
  console.log(`preview at 4x speed, CPU throttled ${throttle}x: ${((r.length - 1) / ((r.at(-1) - r[0]) / 1000)).toFixed(1)} frames/s, frame gap median ${quantile(gaps, 0.5).toFixed(1)} p99 ${quantile(gaps, 0.99).toFixed(1)} max ${gaps.at(-1).toFixed(1)} ms`);
}

const site = await buildRoomsSite();
const served = await serve(site);
  const url = served.url;
const profile = mkdtempSync(join(tmpdir(), "robomichi-bench-"));
const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`, "--window-size=1024,768"];
if (!display) args.unshift("--headless");
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  headless: !display, args, defaultViewport: display ? null : { width: 1024, height: 768 } });
try {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector("body[data-ready='1']");
  console.log(`chromium ${await browser.version()}, ${display ? "window on " + process.env.DISPLAY : "headless"}`);
  await transferOnce(page, 1);
  await transferOnce(page, 4);
  await previewRate(page, 4);
} finally {
  await browser.close();
  await served.stop();
  rmSync(profile, { recursive: true, force: true });
}
