// The run preview in chromium: it opens beside the lists, runs the menu as
// the core runs it, lights each step as the grid numbers it, starts again on
// an edit, reads a picture course, and refuses bad pictures changing nothing.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import type { Page } from "puppeteer-core";
import { repoRoot } from "../transfer/cli.js";
// @ts-ignore plain JavaScript beside the tests
import { launch, serve } from "../browser/harness.mjs";
// @ts-ignore
import { buildRoomsSite } from "../rooms/site.mjs";

const data = (name: string): string => join(repoRoot(), "tests", "cli", "data", name);
const text = (page: Page, sel: string): Promise<string> => page.$eval(sel, (e) => e.textContent ?? "");

async function pickPicture(page: Page, file: string, width: string | null): Promise<void> {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#OpenCourseButton")]);
  await chooser.accept([file]);
  if (width === null) return;
  await page.waitForSelector("#CourseWidthDialog");
  await page.$eval("#CourseWidth", (e) => { (e as HTMLInputElement).value = ""; });
  await page.type("#CourseWidth", width);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.getElementById("CourseWidthDialog"));
}

test("the preview runs the menu, lights its steps, restarts on an edit and reads picture courses",
  { timeout: 300_000 }, async () => {
    const site = await buildRoomsSite();
    const served = await serve(site);
  const url = served.url;
    const { browser, close } = await launch({ width: 1180, height: 820 });
    try {
      const page = await browser.newPage();
      await page.goto(url);
      await page.waitForSelector("body[data-ready='1']");
      assert.equal(await page.evaluate(() => (window as any).rooms.open("clean.dat")), "ok");
      await page.click("#RunPreview");
      await page.waitForSelector("#FrmPreview");
      // Beside the lists, which stay in sight.
      const [lists, side] = await page.evaluate(() =>
        ["window", "FrmPreview"].map((id) => document.getElementById(id)!.getBoundingClientRect().toJSON()));
      assert.ok(side.left >= lists.right - 1 && lists.width > 0, "beside the lists");
      assert.equal(await page.evaluate(() => document.activeElement?.id), "StartButton");

      await page.select("#CourseChoice", "oval");
      await page.select("#SpeedChoice", "3");
      await page.click("#StartButton");
      await page.waitForFunction(() => document.getElementById("StatusLabel")!.textContent!.startsWith("終わり: "),
        { timeout: 120_000, polling: 100 });
      // The steps lit are the core's own run of the same menu, course and start.
      const { lit, expected, announced } = await page.evaluate(() => {
        const r = (window as any).rooms;
        const run = r.core.RobotRun.onBuiltin(r.doc, "oval", null, r.core.defaultAssumptions());
        run.runUntil(600_000);
        const events = run.eventsSince(0);
        run.delete();
        return {
          lit: r.steps.filter((s: any) => s.list >= 0).map((s: any) => [s.list, s.step, s.follow]),
          expected: events.filter((e: any) => e.kind === "stepStarted")
            .map((e: any) => [e.list, r.doc.entrySteps(e.list)[e.entryIndex], false]),
          announced: r.announced.slice(),
          endText: events.at(-1).endText,
        };
      });
      assert.ok(expected.length > 3);
      // The run before (the course chosen anew) lit its first step too.
      assert.deepEqual(lit.slice(-expected.length), expected);
      assert.ok(announced.some((a: string) => a.startsWith("メニュー ")), "each step is announced");
      assert.ok(announced.at(-1).startsWith("終わり: "), "the end is announced with its reason");
      assert.equal(await page.$eval("#StartButton", (e) => e.textContent), "開始");

      // An edit puts the run back to its start and says so.
      await page.evaluate(() => (window as any).rooms.doc.editRepeatCount(7));
      assert.equal(await text(page, "#StatusLabel"), "メニューが変わったので、最初からやり直しました。");
      assert.equal(await text(page, "#TimeLabel"), "0.00 秒");
      // 1 ステップ runs to the next step and lights it.
      await page.click("#StepButton");
      assert.notEqual(await text(page, "#StepLabel"), "—");

      // Bad pictures: a clear word each, and the course stays as it was.
      const rows: [string, string | null, RegExp][] = [
        ["clean.dat", null, /は読める画像ではありません/],
        ["empty.png", null, /は空のファイルです/],
        ["huge.png", null, /は大きすぎます/],
        ["course.png", "0", /コースの幅は 0 cm より大きく/],
      ];
      for (const [file, width, message] of rows) {
        await pickPicture(page, data(file), width);
        await page.waitForSelector("#CourseProblem:not([hidden])");
        assert.match(await text(page, "#CourseProblem"), message, file);
        assert.equal(await page.$eval("#CourseChoice", (e) => (e as HTMLSelectElement).value), "oval", file);
        await page.$eval("#CourseProblem", (e) => { (e as HTMLElement).hidden = true; });
      }
      // A good one becomes the course, its width asked after it was checked.
      await pickPicture(page, data("course.png"), "90");
      assert.match(await page.$eval("#CourseChoice", (e) => (e as HTMLSelectElement).value), /^picture:course\.png:90$/);
      await page.click("#StartButton");
      await page.waitForFunction(() => document.getElementById("StatusLabel")!.textContent!.startsWith("終わり: "),
        { timeout: 120_000, polling: 100 });
      if (process.env.ROBOMICHI_SHOTS) await page.screenshot({ path: join(process.env.ROBOMICHI_SHOTS, "web-preview-picture.png") });
    } finally {
      await close();
      await served.stop();
    }
  });
