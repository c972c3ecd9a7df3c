// A transfer in Debian's chromium, read back from the page's record of every
// frame by the tests' own decoder, against the native command line's trace and
// encode for the same menu file: the frames and checksums, every phase at
// least its time, the cancel's continuation, the wake lock held and let go.
import { test } from "node:test";
import assert from "node:assert/strict";
import type { Page } from "puppeteer-core";
import { decode, parseEncode, parseTraceCsv, segments, Sample } from "./lightDecoder.js";
import { cli, menuPath } from "./cli.js";
// @ts-ignore plain JavaScript beside the tests
import { launch, serve } from "../browser/harness.mjs";
// @ts-ignore
import { buildRoomsSite } from "../rooms/site.mjs";

interface Rec {
  frames: { t: number; clock: boolean; data: boolean; phase: number; end?: boolean }[];
  frameIntervalMs: number; cancelledDuring: number | null; hidden: boolean; wakeLock: string; fullscreen: boolean;
}

// Counts the page's wake lock requests and releases. Chromium's headless
// shell has no wake lock, so there (and only there) a stand-in answers.
const wakeLockProbe = `(() => {
  const counts = { requested: 0, released: 0, stub: false };
  window.wakeLockCounts = counts;
  const wrap = (s) => { const r = s.release.bind(s); s.release = () => { counts.released++; return r(); }; return s; };
  if (navigator.wakeLock) {
    const real = navigator.wakeLock.request.bind(navigator.wakeLock);
    navigator.wakeLock.request = async (t) => { counts.requested++; return wrap(await real(t)); };
  } else {
    counts.stub = true;
    Object.defineProperty(navigator, "wakeLock", { value: { request: async () => {
      counts.requested++; return wrap({ released: false, type: "screen", release: async () => {} }); } } });
  }
})();`;

async function transfer(page: Page, name: string, cancelAt: number | null): Promise<{ rec: Rec; minMs: number[]; end: string; duration: string }> {
  await page.evaluate((n) => (window as any).rooms.open(n), name);
  await page.click("#RunTransfer");
  await page.waitForSelector("#TransferCheck, #FrmWarn");
  if (await page.$("#TransferCheck")) {
    // The findings are read out and the question opens on 戻る.
    assert.equal(await page.evaluate(() => document.activeElement?.id), "GoBack");
    assert.ok(await page.$$eval("#CheckFindings li", (l) => l.length) > 0);
    await page.click("#SendAnyway");
  }
  await page.waitForSelector("#TransferDuration:not([hidden])");
  const duration = await page.$eval("#TransferDuration", (e) => e.textContent ?? "");
  const minMs = await page.evaluate(() => (window as any).rooms.doc.transfer().phases.map((p: any) => p.minMs));
  await page.click("#FrmWarnOk");
  if (cancelAt !== null) {
    await page.waitForFunction((n) => {
      const f = (window as any).robomichiLastTransfer?.frames;
      return f && f.length && f[f.length - 1].phase >= n;
    }, { polling: "raf", timeout: 120_000 }, cancelAt);
    await page.keyboard.press("Escape");
  }
  await page.waitForFunction(() => (window as any).robomichiLastTransfer?.frames.at(-1)?.end === true,
    { polling: 100, timeout: 180_000 });
  const rec = await page.evaluate(() => (window as any).robomichiLastTransfer) as Rec;
  await page.waitForSelector("#TransferEnd");
  const end = await page.$eval("#TransferEnd", (e) => e.textContent ?? "");
  await page.waitForFunction(() => !document.getElementById("FlatPanel4"));
  return { rec, minMs, end, duration };
}

const samples = (rec: Rec): Sample[] => rec.frames.map((f) => ({ t: f.t, clock: f.clock, data: f.data }));

test("transfers in chromium read back as the native trace, whole and cancelled", { timeout: 420_000 }, async () => {
  const site = await buildRoomsSite();
  const served = await serve(site);
  const url = served.url;
  const { browser, close } = await launch({ width: 1024, height: 768 });
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(wakeLockProbe);
    await page.goto(url);
    await page.waitForSelector("body[data-ready='1']");
    const cases: { name: string; menu: string; cancelAt: number | null }[] = [
      { name: "all three lists", menu: "clean.dat", cancelAt: null },
      { name: "an empty sub-list 2", menu: "run.dat", cancelAt: null },
      { name: "cancelled in sub-list 1's frame", menu: "warnings.dat", cancelAt: 150 },
      { name: "cancelled in the first frame", menu: "run.dat", cancelAt: 6 },
    ];
    let wakeRequests = 0;
    for (const c of cases) {
      const { rec, minMs, end, duration } = await transfer(page, c.menu, c.cancelAt);
      const where = `${c.name} (${c.menu})`;
      assert.match(duration, /^転送には約 \d+ 秒かかります。$/, where);
      assert.equal(rec.hidden, false, where);
      // Each phase on screen for at least its time, from the frame that first
      // showed it to the frame that first showed the next one.
      const firstFrame = new Map<number, number>();
      for (const f of rec.frames) if (!f.end && !firstFrame.has(f.phase)) firstFrame.set(f.phase, f.t);
      const shown = [...firstFrame.keys()];
      const cut = rec.cancelledDuring;
      for (let i = 0; i + 1 < shown.length; ++i) {
        const p = shown[i];
        if (p < 0 || (cut !== null && p >= cut)) continue;
        const ms = firstFrame.get(shown[i + 1])! - firstFrame.get(p)!;
        assert.ok(ms >= minMs[p] - 0.01, `${where}: phase ${p} showed ${ms} ms, less than ${minMs[p]}`);
      }
      // What the squares showed, state by state, is the native trace's
      // sequence (the cancelled phase ran in full there), each state for at
      // least as long as there.
      const traceArgs = ["trace", menuPath(c.menu)];
      if (c.cancelAt !== null) {
        assert.ok(cut !== null && cut >= c.cancelAt, `${where}: cancelled during ${cut}`);
        traceArgs.push("--abort-after-phases", String(cut! + 1));
      }
      const mine = segments(samples(rec));
      const theirs = segments(parseTraceCsv(cli(...traceArgs)));
      assert.deepEqual(mine.map((s) => [s.clock, s.data]), theirs.map((s) => [s.clock, s.data]), where);
      const cutAt = cut === null ? Infinity : firstFrame.get(cut)!;
      for (let i = 0; i + 1 < mine.length; ++i) {
        const holdsCut = mine[i].t <= cutAt && cutAt < mine[i].t + mine[i].ms;
        if (!holdsCut) assert.ok(mine[i].ms >= theirs[i].ms - 0.01, `${where}: state ${i} ${mine[i].ms} < ${theirs[i].ms}`);
      }
      // The receiver's reading: frames, type bytes, strings and checksums.
      const read = decode(mine);
      assert.ok(read.endMark, where);
      assert.deepEqual(read.final, { clock: true, data: false }, where);
      if (c.cancelAt === null) {
        const enc = parseEncode(cli("encode", menuPath(c.menu)));
        assert.equal(read.glitches, 0, where);
        assert.deepEqual(read.frames.map((f) => [f.type, f.string, f.strayBits, f.checksumOk]),
          [[3, enc.sub2, 0, true], [2, enc.sub1, 0, true], [1, enc.main, 0, true]], where);
        assert.equal(end, "転送が終わりました", where);
      } else {
        assert.deepEqual(read.frames, decode(theirs).frames, where);
        assert.equal(end, "転送を中止しました", where);
      }
      wakeRequests += 1;
      const counts = await page.evaluate(() => (window as any).wakeLockCounts);
      assert.deepEqual([counts.requested, counts.released], [wakeRequests, wakeRequests], `${where}: wake lock`);
    }
    // The page going out of sight mid-transfer (as the browser tells it when
    // another tab or app comes to the front): no more frames would come, so
    // the transfer ends there and says why; the wake lock is let go.
    await page.evaluate((n) => (window as any).rooms.open(n), "run.dat");
    await page.click("#RunTransfer");
    await page.waitForSelector("#FrmWarnOk");
    await page.click("#FrmWarnOk");
    await page.waitForFunction(() => ((window as any).robomichiLastTransfer?.frames.length ?? 0) > 60, { timeout: 30_000 });
    await page.evaluate(() => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => true });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => "hidden" });
      document.dispatchEvent(new Event("visibilitychange"));
    });
    await page.waitForSelector("#TransferEnd");
    assert.equal(await page.$eval("#TransferEnd", (e) => e.textContent), "画面が隠れたので、転送を中止しました");
    const hidden = await page.evaluate(() => (window as any).robomichiLastTransfer);
    assert.equal(hidden.hidden, true);
    assert.ok(hidden.frames.at(-1).end);
    const counts = await page.evaluate(() => (window as any).wakeLockCounts);
    assert.deepEqual([counts.requested, counts.released], [wakeRequests + 1, wakeRequests + 1], "wake lock after the page hid");
    await page.waitForFunction(() => !document.getElementById("FlatPanel4"));
  } finally {
    await close();
    await served.stop();
  }
});
