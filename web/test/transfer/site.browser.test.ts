// The shipped editor (the built site): a menu opened with "開く" goes out
// through 実行 → メニュー転送 frame for frame as the native trace says, and
// 動作確認 runs it beside the lists with its step lit in the grid. Screenshots
// of both at a tablet's size go to ROBOMICHI_SHOTS when it is set.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import type { Page } from "puppeteer-core";
import { decode, parseEncode, parseTraceCsv, segments } from "./lightDecoder.js";
import { cli, menuPath } from "./cli.js";
// @ts-ignore plain JavaScript beside the tests
import { launch, serve } from "../browser/harness.mjs";

const shots = process.env.ROBOMICHI_SHOTS;

async function command(page: Page, menu: string, item: string): Promise<void> {
  await page.click(`#${menu}`);
  await page.waitForSelector(`#${item}`, { visible: true });
  await page.click(`#${item}`);
}

test("the editor transfers an opened menu and previews it", { timeout: 300_000 }, async () => {
  const site = process.env.ROBOMICHI_SITE;
  assert.ok(site, "ROBOMICHI_SITE names the built site");
  const served = await serve(site);
  const url = served.url;
  const { browser, close } = await launch({ width: 1024, height: 768 });
  try {
    const page = await browser.newPage();
    await page.goto(url);
    await page.waitForSelector("body[data-ready='1']");
    const [chooser] = await Promise.all([page.waitForFileChooser(), command(page, "File1", "Open1")]);
    await chooser.accept([menuPath("clean.dat")]);
    await page.waitForFunction(() => document.title.includes("clean"), { timeout: 10_000 }).catch(() => undefined);

    // The sensor spread bar under the position panel: its keys move both
    // rings, one pixel each per step, and say the ring distance.
    await page.focus("#FlatScrollbar2");
    const spreadKeys: [string, number][] = [
      ["End", 100], ["ArrowRight", 100], ["ArrowLeft", 99], ["PageDown", 89], ["ArrowDown", 88],
      ["Home", 0], ["ArrowDown", 0], ["PageUp", 10], ["ArrowUp", 11], ["PageUp", 21],
    ];
    // Where the page stands on the screen (full screen moves it): the squares
    // must cover the rings on the screen, where the robot is held.
    await page.evaluate(() => {
      (window as any).pageOnScreen = () => {
        const side = Math.max(0, (outerWidth - innerWidth) / 2);
        return { x: screenX + side, y: screenY + Math.max(0, outerHeight - innerHeight - side) };
      };
    });
    const rings = () => page.evaluate(() => {
      const pageOnScreen = (window as any).pageOnScreen;
      const box = (id: string) => document.getElementById(id)!.getBoundingClientRect();
      const panel = box("FlatPanel3"), scale = panel.width / 218;
      const centre = (id: string) => { const r = box(id); return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; };
      const bar = document.getElementById("FlatScrollbar2")!;
      return { scale, screen: pageOnScreen(), upper: centre("FlatImage37"), lower: centre("FlatImage38"), panelTop: panel.y,
        now: Number(bar.getAttribute("aria-valuenow")), text: bar.getAttribute("aria-valuetext"), role: bar.getAttribute("role") };
    });
    for (const [key, spread] of spreadKeys) {
      await page.keyboard.press(key);
      const r = await rings();
      assert.equal(r.now, spread, `${key} → ${spread}`);
      assert.equal(r.role, "slider");
      assert.equal(r.text, `センサーの間隔 ${Math.round((100 + 2 * spread) * r.scale)} ピクセル`, `${key} → ${spread}`);
      assert.ok(Math.abs((r.upper.y - r.panelTop) / r.scale - (120 - spread + 54.5)) < 0.5, `upper ring at ${spread}`);
      assert.ok(Math.abs((r.lower.y - r.panelTop) / r.scale - (220 + spread + 54.5)) < 0.5, `lower ring at ${spread}`);
    }
    // A finger on the bar's right end takes it to the end; the left one back.
    const cdp = await page.createCDPSession();
    const bar = await page.$eval("#FlatScrollbar2", (e) => { const r = e.getBoundingClientRect(); return { l: r.left, r: r.right, y: r.top + r.height / 2 }; });
    for (const [x, spread] of [[bar.r - 2, 100], [bar.l + 2, 0], [(bar.l + bar.r) / 2, 50]] as const) {
      await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y: bar.y }] });
      await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
      assert.equal((await rings()).now, spread, `touch at ${x}`);
    }
    await page.focus("#FlatScrollbar2");
    await page.keyboard.press("Home");
    for (let i = 0; i < 3; ++i) await page.keyboard.press("PageUp");
    const atRings = await rings();
    assert.equal(atRings.now, 30);

    await command(page, "Run1", "DataSend1");
    await page.waitForSelector("#TransferCheck, #FrmWarn");
    if (await page.$("#TransferCheck")) await page.click("#SendAnyway");
    await page.waitForSelector("#TransferDuration:not([hidden])");
    // The instructions' spread is the bar's value.
    assert.equal(await page.$eval("#TargetSpread", (e) => (e as HTMLInputElement).value), "30");
    if (shots) await page.screenshot({ path: join(shots, "web-transfer-instructions.png") });
    await page.click("#FrmWarnOk");
    // The squares stand on the rings as the child saw them.
    await page.waitForSelector("#Shape4:not([hidden])");
    const squares = await page.evaluate(() => ["Shape4", "Shape5"].map((id) => {
      const r = document.getElementById(id)!.getBoundingClientRect(), at = (window as any).pageOnScreen();
      return { x: at.x + r.x + r.width / 2, y: at.y + r.y + r.height / 2 };
    }));
    const onScreen = (p: { x: number; y: number }) => ({ x: p.x + atRings.screen.x, y: p.y + atRings.screen.y });
    for (const [sq, ring] of [[squares[0], onScreen(atRings.upper)], [squares[1], onScreen(atRings.lower)]])
      assert.ok(Math.abs(sq.x - ring.x) <= 1 && Math.abs(sq.y - ring.y) <= 1, `square ${JSON.stringify(sq)} on ring ${JSON.stringify(ring)}`);
    await page.waitForFunction(() => ((window as any).robomichiLastTransfer?.frames.length ?? 0) > 400, { timeout: 60_000 });
    if (shots) await page.screenshot({ path: join(shots, "web-transfer.png") });
    await page.waitForFunction(() => (window as any).robomichiLastTransfer?.frames.at(-1)?.end === true,
      { polling: 200, timeout: 120_000 });
    const rec = await page.evaluate(() => (window as any).robomichiLastTransfer);
    const mine = segments(rec.frames);
    const theirs = segments(parseTraceCsv(cli("trace", menuPath("clean.dat"))));
    assert.deepEqual(mine.map((s) => [s.clock, s.data]), theirs.map((s) => [s.clock, s.data]));
    const enc = parseEncode(cli("encode", menuPath("clean.dat")));
    assert.deepEqual(decode(mine).frames.map((f) => [f.type, f.string, f.checksumOk]),
      [[3, enc.sub2, true], [2, enc.sub1, true], [1, enc.main, true]]);
    await page.waitForFunction(() => !document.getElementById("FlatPanel4"));

    await command(page, "Run1", "Preview1");
    await page.waitForSelector("#FrmPreview");
    await page.select("#CourseChoice", "oval");
    await page.click("#StartButton");
    await page.waitForSelector(".running-step");
    await page.waitForFunction(() => parseFloat(document.getElementById("TimeLabel")!.textContent!) > 6, { timeout: 60_000 });
    if (shots) await page.screenshot({ path: join(shots, "web-preview.png") });
    // Lit without the tab changing: the step is in the list on show, or not shown at all.
    const lit = await page.$$eval(".running-step", (cells) => cells.length);
    assert.equal(lit, 3);
  } finally {
    await close();
    await served.stop();
  }
});
