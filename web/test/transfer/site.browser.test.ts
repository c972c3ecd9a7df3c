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

    await command(page, "Run1", "DataSend1");
    await page.waitForSelector("#TransferCheck, #FrmWarn");
    if (await page.$("#TransferCheck")) await page.click("#SendAnyway");
    await page.waitForSelector("#TransferDuration:not([hidden])");
    if (shots) await page.screenshot({ path: join(shots, "web-transfer-instructions.png") });
    await page.click("#FrmWarnOk");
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
