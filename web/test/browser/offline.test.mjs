// Installed for offline use: after a first visit the service worker keeps
// every file, and the editor starts and draws its pictures with the network cut.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { serve, launch } from "./harness.mjs";

let server, chrome;
before(async () => { server = await serve(); chrome = await launch(); });
after(async () => { await chrome?.close(); await server?.stop(); });

test("the editor works offline after the first visit", { timeout: 60_000 }, async () => {
  const page = await chrome.browser.newPage();
  await page.goto(server.url, { waitUntil: "load" });
  await page.waitForSelector("body[data-ready='1']");
  await page.evaluate(async () => { await navigator.serviceWorker.ready; });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

  await page.setOfflineMode(true);
  const failed = [];
  page.on("requestfailed", (r) => failed.push(r.url()));
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body[data-ready='1']");
  // every picture the window shows comes from the worker's cache
  const missing = await page.evaluate(async () => {
    const keys = new Set([...document.querySelectorAll("[data-picture]")].map((e) => e.dataset.picture));
    const out = [];
    for (const k of keys) {
      const file = /^repeat-\d+$/.test(k) ? "repeat-sheet" : k;
      const r = await fetch(`pictures/${file}@2x.png`).catch(() => null);
      if (!r?.ok) out.push(k);
    }
    return out;
  });
  assert.deepEqual(missing, []);
  assert.deepEqual(failed, []);
  assert.equal(await page.$eval("#FlatImage1", (e) => e.getAttribute("aria-label")), "前進");
});

test("a new version takes over on the next visit and says so", { timeout: 60_000 }, async (t) => {
  const { cpSync, mkdtempSync, readFileSync, writeFileSync, rmSync } = await import("node:fs");
  const { join } = await import("node:path");
  const { tmpdir } = await import("node:os");
  const root = mkdtempSync(join(tmpdir(), "robomichi-site-"));
  t.after(() => rmSync(root, { recursive: true, force: true }));
  cpSync(process.env.ROBOMICHI_SITE, root, { recursive: true });
  const own = await serve(root);
  t.after(() => own.stop());
  const context = await chrome.browser.createBrowserContext();
  t.after(() => context.close());
  const visit = async () => {
    const page = await context.newPage();
    await page.goto(own.url, { waitUntil: "load" });
    await page.waitForSelector("body[data-ready='1']");
    return page;
  };
  const first = await visit();
  await first.evaluate(async () => { await navigator.serviceWorker.ready; });
  await first.waitForFunction(() => localStorage.getItem("robomichi-version") !== null);
  assert.equal(await first.$eval("#VersionNote", (e) => e.hidden), true, "no note on the first visit");
  // The site is built again with a change.
  const sw = join(root, "sw.js");
  writeFileSync(sw, readFileSync(sw, "utf8").replace(/const VERSION = "([^"]+)"/, 'const VERSION = "$1-next"'));
  await first.evaluate(async () => { const r = await navigator.serviceWorker.getRegistration(); await r.update(); });
  await first.waitForFunction(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null);
  await first.close();
  // the next visit: the new version runs, and the page says so
  const next = await visit();
  await next.waitForFunction(() => !document.getElementById("VersionNote").hidden);
  assert.equal(await next.$eval("#VersionNote", (e) => e.textContent), "新しい版のロボミチになりました。");
});
