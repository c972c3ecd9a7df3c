// The editor in chromium, as a child uses it: mouse and finger drags place
// icons on the core's rules, a refused drop changes nothing and says why, the
// cell menu by a long press, the digit dialog by a double tap and by keys,
// undo, the saved bytes against the desktop's, the refused file, the
// accessibility tree's names, and screenshots at two school screen sizes.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, readFileSync, writeFileSync, readdirSync, mkdtempSync } from "node:fs";
import { join, dirname } from "node:path";
import { tmpdir } from "node:os";
import { fileURLToPath } from "node:url";
import { serve, launch, centre, mouseDrag, touchDrag, touchTap, cell, shots } from "./harness.mjs";

const here = dirname(fileURLToPath(import.meta.url));
let server, chrome;
before(async () => { server = await serve(); chrome = await launch(); });
after(async () => { await chrome?.close(); await server?.stop(); });

// A page of its own (its own storage), closed when the test ends.
async function editor(t, size) {
  const context = await chrome.browser.createBrowserContext();
  t.after(() => context.close());
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.setViewport({ width: size?.width ?? 1024, height: size?.height ?? 768, deviceScaleFactor: size?.dpr ?? 1 });
  await page.goto(server.url, { waitUntil: "load" });
  await page.waitForSelector("body[data-ready='1']");
  t.after(() => assert.deepEqual(errors, [], "no script error on the page"));
  return page;
}

const scaleOf = (page) => page.$eval("#TFrmMain", (e) => e.getBoundingClientRect().width / 901);

// Where to hold the pointer so that the drag image (grabbed at its centre)
// covers the cell's centre; a finger holds it below the image.
async function over(page, id, touch = false, imageHeight = 55) {
  const c = await centre(page, `#${id}`);
  if (!touch) return c;
  const s = await scaleOf(page);
  return { x: c.x, y: c.y + (imageHeight / 2 + 24) * s };
}

const spoken = (page) => page.evaluate(() => [document.getElementById("live").textContent, document.getElementById("alert").textContent].join("|"));

test("a mouse drag and a finger's drag place icons where the red frame shows", { timeout: 60_000 }, async (t) => {
  const page = await editor(t);
  assert.equal((await cell(page, "MlxImg200")).name, "メニュー 1 番 動作: 空き");
  await mouseDrag(page, await centre(page, "#FlatImage1"), await over(page, "MlxImg200"));
  const forward = await cell(page, "MlxImg200");
  assert.equal(forward.picture, "icon-1");
  assert.equal(forward.name, "メニュー 1 番 動作: 前進");
  assert.match(await spoken(page), /メニュー 1 番 動作: 前進/);
  // the motion brought preset ① with it, its value label shown
  assert.equal((await cell(page, "MlxImg300")).picture, "icon-5");
  assert.equal(await page.$eval("#MlxLbl100", (e) => !e.hidden && e.textContent), "1.0");

  await touchDrag(page, await centre(page, "#FlatImage7"), await over(page, "MlxImg300", true));
  const preset = await cell(page, "MlxImg300");
  assert.equal(preset.picture, "icon-7");
  assert.equal(preset.name, "メニュー 1 番 時間: ③ 3.0 秒");
  assert.equal(await page.$eval("#MlxLbl100", (e) => e.textContent), "3.0");
  assert.equal(await page.$eval(".drop-frame:not([hidden])", () => true).catch(() => false), false, "no frame after the drop");
});

test("a refused drop changes nothing and says why", { timeout: 60_000 }, async (t) => {
  const page = await editor(t);
  const rows = [
    // [icon, cell under it, the core's reason]
    ["FlatImage7", "MlxImg304", "条件は、同じ番号に動作を置いてから使えます"],
    ["FlatImage14", "MlxImg300", "光センサーの条件は、メニュー 1 番にセンサー基準を置いてから使えます"],
  ];
  const before = await page.$$eval(".cell", (cs) => cs.map((c) => c.dataset.code).join());
  for (const [icon, target, why] of rows) {
    await mouseDrag(page, await centre(page, `#${icon}`), await over(page, target));
    assert.equal(await page.$eval("#DropNote", (e) => !e.hidden && e.textContent), why, icon);
    assert.match(await spoken(page), new RegExp(why));
  }
  assert.equal(await page.$$eval(".cell", (cs) => cs.map((c) => c.dataset.code).join()), before);
  await page.click("#Edit1");
  assert.equal(await page.$eval("#Undo1", (e) => e.getAttribute("aria-disabled")), "true", "nothing to undo");
  await page.keyboard.press("Escape");
  // A drag that ends over the palette puts the icon back, without a word.
  await mouseDrag(page, await centre(page, "#FlatImage1"), await centre(page, "#FlatImage4"));
  assert.equal(await page.$eval("#DropNote", (e) => e.hidden), true);
});

test("a long press opens the cell menu; its command runs on the cell", { timeout: 60_000 }, async (t) => {
  const page = await editor(t);
  await mouseDrag(page, await centre(page, "#FlatImage1"), await over(page, "MlxImg201"));
  const at = await centre(page, "#MlxImg201");
  const cdp = await page.createCDPSession();
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: at.x, y: at.y, id: 1 }] });
  await page.waitForSelector("#PopupMenu1");   // opens while the finger is still down
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
  assert.deepEqual(await page.$$eval("#PopupMenu1 [role=menuitem]", (items) => items.map((i) => i.getAttribute("aria-label"))), ["消去", "１行削除", "１行挿入"]);
  await page.click("#N4");
  assert.equal((await cell(page, "MlxImg201")).name, "メニュー 2 番 動作: 空き");
  assert.equal(await page.$("#PopupMenu1"), null);
  // right click and the keyboard reach the same menu
  await page.click("#MlxImg202", { button: "right" });
  await page.waitForSelector("#PopupMenu1");
  await page.keyboard.press("Escape");
  assert.equal(await page.$("#PopupMenu1"), null);
  assert.equal(await page.evaluate(() => document.activeElement?.id), "MlxImg202", "the focus back on the cell");
  await page.keyboard.down("Shift"); await page.keyboard.press("F10"); await page.keyboard.up("Shift");
  await page.waitForSelector("#PopupMenu1");
});

test("the time dialog by a double tap and by keys; undo takes it back", { timeout: 60_000 }, async (t) => {
  const page = await editor(t);
  const icon = await centre(page, "#FlatImage7");
  await touchTap(page, icon);
  await touchTap(page, icon);
  await page.waitForSelector("#TTimeFrm");
  assert.equal(await page.$eval("#TTimeFrm", (e) => e.getAttribute("aria-label")), "③ の時間");
  assert.deepEqual(await page.$$eval("#TTimeFrm .digit", (ds) => ds.map((d) => d.textContent)), ["0", "3", "0"]);
  // 0 4 5: typed digits move on; Enter is OK
  for (const k of ["0", "4", "5"]) await page.keyboard.press(k);
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => !document.getElementById("TTimeFrm"));
  assert.equal(await page.$eval("#Label75", (e) => e.textContent), "4.5");
  assert.equal(await page.$eval("#FlatImage7", (e) => e.getAttribute("aria-label")), "時間 ③ 4.5 秒");

  // the limits: from 4.5, ↑ on the tens gives 14.5; typing 9 9 9 is held at 25.5
  await page.focus("#FlatImage7");
  await page.keyboard.press("F2");
  await page.waitForSelector("#TTimeFrm");
  await page.keyboard.press("ArrowUp");
  assert.deepEqual(await page.$$eval("#TTimeFrm .digit", (ds) => ds.map((d) => d.textContent)), ["1", "4", "5"]);
  for (const k of ["9", "9", "9"]) await page.keyboard.press(k);
  assert.deepEqual(await page.$$eval("#TTimeFrm .digit", (ds) => ds.map((d) => d.textContent)), ["2", "5", "5"]);
  await page.keyboard.press("Escape");   // キャンセル: the preset stays
  await page.waitForFunction(() => !document.getElementById("TTimeFrm"));
  assert.equal(await page.$eval("#Label75", (e) => e.textContent), "4.5");

  // Undo: the cancelled dialog's level, then the 4.5
  await page.keyboard.down("Control"); await page.keyboard.press("z"); await page.keyboard.up("Control");
  assert.equal(await page.$eval("#Label75", (e) => e.textContent), "4.5");
  await page.keyboard.down("Control"); await page.keyboard.press("z"); await page.keyboard.up("Control");
  assert.equal(await page.$eval("#Label75", (e) => e.textContent), "3.0");
  assert.match(await spoken(page), /元に戻す/);
});

// The golden file's edits, made as a child makes them; then 名前をつけて保存.
test("the saved bytes are the desktop's for the same edits", { timeout: 60_000 }, async (t) => {
  const page = await editor(t);
  const downloads = mkdtempSync(join(tmpdir(), "robomichi-save-"));
  const cdp = await chrome.browser.target().createCDPSession();
  t.after(() => cdp.detach());
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads, eventsEnabled: true,
    browserContextId: page.browserContext().id });
  // The browser's own save picker cannot be answered here; the page saves as a download where there is none.
  await page.evaluate(() => { delete window.showSaveFilePicker; });
  await mouseDrag(page, await centre(page, "#FlatImage1"), await over(page, "MlxImg200"));
  await touchDrag(page, await centre(page, "#FlatImage7"), await over(page, "MlxImg300", true));
  await mouseDrag(page, await centre(page, "#FlatImage3"), await over(page, "MlxImg201"));
  await page.click("#FlatTab1-tab1");
  await mouseDrag(page, await centre(page, "#FlatImage24"), await over(page, "MlxImg100"));
  await touchDrag(page, await centre(page, "#FlatImage23"), await over(page, "MlxImg102", true, 28));
  assert.equal((await cell(page, "MlxImg102")).picture, "repeat-5");
  await page.click("#FlatImage23", { clickCount: 1 }); await page.click("#FlatImage23", { clickCount: 2 });
  await page.waitForSelector("#TFrmCyc");
  for (const k of ["0", "1", "2"]) await page.keyboard.press(k);
  await page.click("#FlatSpeedButton1");
  assert.equal((await cell(page, "MlxImg102")).picture, "repeat-12");
  await page.click("#FlatTab1-tab0");
  await page.click("#FlatImage7", { clickCount: 1 }); await page.click("#FlatImage7", { clickCount: 2 });
  await page.waitForSelector("#TTimeFrm");
  for (const k of ["0", "4", "5"]) await page.keyboard.press(k);
  await page.click("#FlatSpeedButton8");
  await page.waitForFunction(() => !document.getElementById("TTimeFrm"));
  const done = new Promise((ok) => cdp.on("Browser.downloadProgress", (e) => { if (e.state === "completed") ok(); }));
  await page.keyboard.down("Control"); await page.keyboard.press("s"); await page.keyboard.up("Control");
  await done;
  const [name] = readdirSync(downloads);
  assert.equal(name, "menu.dat");
  const saved = readFileSync(join(downloads, name));
  const golden = readFileSync(join(here, "data", "edits.dat"));
  assert.equal(saved.length, 739);
  const first = saved.findIndex((b, i) => b !== golden[i]);
  assert.equal(first, -1, `first differing byte at ${first}`);
  assert.equal(await page.title(), "menu.dat - ロボミチ");

  // 画像として保存: a PNG of the lists, named after the menu
  const png = new Promise((ok) => cdp.on("Browser.downloadProgress", (e) => { if (e.state === "completed") ok(); }));
  await page.click("#File1");
  await page.click("#SaveImage1");
  await png;
  const picture = readFileSync(join(downloads, "menu.png"));
  assert.deepEqual([...picture.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  assert.ok(picture.readUInt32BE(16) > 1700 * 2 && picture.readUInt32BE(20) > 3 * 170 * 2, "the three lists at 2x");
});

test("a file that is not a menu is refused with the desktop's message", { timeout: 60_000 }, async (t) => {
  const page = await editor(t);
  const dir = mkdtempSync(join(tmpdir(), "robomichi-open-"));
  const rows = [
    ["wrong.dat", Buffer.from("this is not a menu file at all".padEnd(739, "."))],
    ["short.dat", Buffer.from("Marlinox V1.0\n")],
  ];
  for (const [name, bytes] of rows) {
    writeFileSync(join(dir, name), bytes);
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.keyboard.down("Control").then(() => page.keyboard.press("o")).then(() => page.keyboard.up("Control"))]);
    await chooser.accept([join(dir, name)]);
    await page.waitForSelector("#TMessageBox");
    assert.equal(await page.$eval("#TMessageBox", (e) => e.getAttribute("aria-label")), "错误", name);
    assert.match(await page.$eval("#TMessageBoxText", (e) => e.textContent), /^文件/, name);
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.getElementById("TMessageBox"));
  }
  assert.equal((await cell(page, "MlxImg200")).name, "メニュー 1 番 動作: 空き");
  // a good one opens, the caption names it
  writeFileSync(join(dir, "good.dat"), readFileSync(join(here, "data", "edits.dat")));
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click("#File1").then(() => page.click("#Open1"))]);
  await chooser.accept([join(dir, "good.dat")]);
  await page.waitForFunction(() => document.title === "good.dat - ロボミチ");
  assert.equal((await cell(page, "MlxImg201")).name, "メニュー 2 番 動作: 右折");
});

// Whether the browser's storage holds a kept menu (read as the page keeps it).
const storedDraft = () => new Promise((ok) => {
  const r = indexedDB.open("robomichi", 1);
  r.onsuccess = () => {
    const g = r.result.transaction("drafts").objectStore("drafts").get("menu");
    g.onsuccess = () => { ok(g.result ? g.result.bytes.length : 0); r.result.close(); };
    g.onerror = () => ok(-1);
  };
  r.onerror = () => ok(-1);
});

test("an unsaved menu is offered back on the next visit", { timeout: 60_000 }, async (t) => {
  const page = await editor(t);
  await mouseDrag(page, await centre(page, "#FlatImage3"), await over(page, "MlxImg205"));
  assert.equal(await page.title(), "ロボミチ*");
  await page.waitForFunction(async (f) => (await eval(f)()) === 739, {}, storedDraft.toString());
  const context = page.browserContext();
  await page.close();   // the visit ends without saving
  const next = await context.newPage();
  await next.goto(server.url, { waitUntil: "load" });
  // (a page opened after another closed may get no animation frames in
  // headless chromium, so these waits poll instead)
  const asked = (p) => p.waitForFunction(() => document.getElementById("RestoreQuestion") !== null, { polling: 50 });
  await asked(next);
  assert.equal(await next.$eval("#RestoreQuestionText", (e) => e.textContent), "前回保存されなかったメニューがあります。復元しますか？");
  await next.click("#RestoreQuestionYes");
  await next.waitForFunction(() => document.getElementById("MlxImg205").getAttribute("aria-label") === "メニュー 6 番 動作: 右折", { polling: 50 });
  // given back, it is still unsaved work: marked so, and kept for the visit after
  assert.equal(await next.title(), "ロボミチ*");
  await next.waitForFunction(async (f) => (await eval(f)()) === 739, { polling: 50 }, storedDraft.toString());
  await next.close();
  // いいえ forgets it
  const third = await context.newPage();
  await third.goto(server.url, { waitUntil: "load" });
  await asked(third);
  await third.click("#RestoreQuestionNo");
  await third.waitForFunction(async (f) => (await eval(f)()) === 0, { polling: 50 }, storedDraft.toString());
  assert.equal((await cell(third, "MlxImg205")).name, "メニュー 6 番 動作: 空き");
  await third.close();
});

test("the keyboard carries an icon into the list and shows the listing", { timeout: 60_000 }, async (t) => {
  const page = await editor(t);
  const key = async (k, ...mods) => { for (const m of mods) await page.keyboard.down(m); await page.keyboard.press(k); for (const m of mods.reverse()) await page.keyboard.up(m); };
  await key("F6");                                   // into the palette, on its first icon
  assert.equal(await page.evaluate(() => document.activeElement.id), "FlatImage1");
  await key("Enter");                                // carried into the list, at its remembered cell
  assert.equal(await page.evaluate(() => document.activeElement.id), "MlxImg200");
  assert.equal(await page.$eval(".drop-frame:not([hidden])", () => true), true, "the red frame where it would go");
  await key("ArrowRight"); await key("Enter");
  assert.equal((await cell(page, "MlxImg201")).name, "メニュー 2 番 動作: 前進");
  // a carried time preset put where it cannot go says why; Escape puts it back
  await key("F6"); await key("ArrowRight");
  assert.equal(await page.evaluate(() => document.activeElement.id), "FlatImage5", "the nearest icon to the right");
  await key("Enter");
  await key("ArrowRight"); await key("ArrowDown"); await key("Enter");
  assert.equal(await page.evaluate(() => document.activeElement.id), "MlxImg302");
  assert.equal(await page.$eval("#DropNote", (e) => !e.hidden && e.textContent), "条件は、同じ番号に動作を置いてから使えます");
  await key("Escape");
  assert.equal(await page.evaluate(() => document.activeElement.id), "FlatImage5");
  // テキスト表示 by the menu keys: the listing in columns, closed with Enter
  await key("KeyE", "Alt", "Shift");
  await key("Z");
  await page.waitForSelector("#TFrmText");
  const rows = await page.$$eval("#TFrmText table.listing tr", (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
  assert.ok(rows.some((r) => r.length === 4 && r[2].trim() === "前進" && r[3] === "1.0 秒"), JSON.stringify(rows.slice(0, 6)));
  await key("Enter");
  assert.equal(await page.$("#TFrmText"), null);
});

test("a dialog opened from the menu gives the focus back where it was", { timeout: 60_000 }, async (t) => {
  const page = await editor(t);
  const focused = () => page.evaluate(() => document.activeElement?.id || document.activeElement?.tagName);
  // by keys from a cell: the cell again; by the mouse: the menu's title
  const rows = [
    { how: "keys", from: "MlxImg200", open: async () => { await page.keyboard.down("Alt"); await page.keyboard.press("KeyH"); await page.keyboard.up("Alt"); await page.keyboard.press("Enter"); }, back: "MlxImg200" },
    { how: "mouse", from: null, open: async () => { await page.click("#Help1"); await page.waitForSelector("#Abort1", { visible: true }); await page.click("#Abort1"); }, back: "Help1" },
  ];
  for (const r of rows) {
    if (r.from) await page.focus(`#${r.from}`);
    await r.open();
    await page.waitForSelector(".modal");
    await page.keyboard.press("Escape");
    assert.equal(await page.$(".modal"), null, r.how);
    assert.equal(await focused(), r.back, r.how);
  }
});

test("the accessibility tree has the desktop's names", { timeout: 60_000 }, async (t) => {
  const page = await editor(t);
  const cdp = await page.createCDPSession();
  const { nodes } = await cdp.send("Accessibility.getFullAXTree");
  const named = new Set();
  for (const n of nodes) if (n.name?.value) named.add(`${n.role?.value}:${n.name.value}`);
  const want = [
    ["前進", "button"], ["時間 ① 1.0 秒", "button"], ["メニュー 1 番 動作: 空き", "gridcell"],
    ["メニュー 24 番 時間: 空き", "gridcell"], ["メニュー", "tab"], ["サブメニュー 1", "tab"],
    ["基本動作", "tab"], ["応用動作", "tab"], ["動作パレット", "tablist"], ["メニュー選択", "tablist"],
    ["基本動作のアイコン", "tabpanel"], ["順序 リピート", "image"], ["ファイル", "menuitem"], ["編集", "menuitem"],
  ];
  const missing = want.filter(([name, role]) => !named.has(`${role}:${name}`));
  assert.deepEqual(missing, [], `names seen: ${[...named].slice(0, 60).join(" / ")}`);
});

test("screenshots at 1024 x 768 and 1366 x 768 fit without scroll bars", { timeout: 60_000 }, async (t) => {
  mkdirSync(shots, { recursive: true });
  for (const [width, height, dpr] of [[1024, 768, 1], [1366, 768, 1], [1180, 820, 2], [1920, 1080, 1]]) {
    const page = await editor(t, { width, height, dpr });
    await mouseDrag(page, await centre(page, "#FlatImage1"), await over(page, "MlxImg200"));
    await mouseDrag(page, await centre(page, "#FlatImage3"), await over(page, "MlxImg201"));
    await page.evaluate(() => document.fonts.ready);
    const fits = await page.evaluate(() => ({
      w: document.documentElement.scrollWidth <= innerWidth, h: document.documentElement.scrollHeight <= innerHeight,
    }));
    assert.deepEqual(fits, { w: true, h: true }, `${width}x${height}`);
    writeFileSync(join(shots, `editor-${width}x${height}@${dpr}x.png`), await page.screenshot());
    await page.close();
  }
});
