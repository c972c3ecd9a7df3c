// Shared pieces of the browser tests: a static server on the built site and
// Debian's chromium driven through the DevTools protocol (puppeteer-core).
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { extname, join, normalize } from "node:path";
import { tmpdir } from "node:os";
import puppeteer from "puppeteer-core";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".css": "text/css", ".wasm": "application/wasm", ".png": "image/png",
  ".webmanifest": "application/manifest+json", ".json": "application/json", ".dat": "application/octet-stream",
};

export const site = process.env.ROBOMICHI_SITE;
export const shots = process.env.ROBOMICHI_SHOTS;

// Serves a folder as any static host would; stop() ends it.
export function serve(root = site) {
  const server = createServer((req, res) => {
    let path = decodeURIComponent(new URL(req.url, "http://x").pathname);
    if (path.endsWith("/")) path += "index.html";
    const file = normalize(join(root, path));
    if (!file.startsWith(normalize(root))) { res.writeHead(403).end(); return; }
    try {
      if (!statSync(file).isFile()) throw new Error();
      res.writeHead(200, { "content-type": types[extname(file)] ?? "application/octet-stream", "cache-control": "no-cache" });
      res.end(readFileSync(file));
    } catch { res.writeHead(404).end(); }
  });
  return new Promise((ok) => server.listen(0, "127.0.0.1", () => ok({
    url: `http://127.0.0.1:${server.address().port}/`,
    stop: () => new Promise((done) => { server.closeAllConnections?.(); server.close(done); }),
  })));
}

// A fresh chromium with its own profile; close() removes the profile.
export async function launch({ width = 1024, height = 768, dpr = 1 } = {}) {
  const profile = mkdtempSync(join(tmpdir(), "robomichi-chromium-"));
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    `--user-data-dir=${profile}`, `--window-size=${width},${height}`, "--lang=ja"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", headless: true, args,
    defaultViewport: { width, height, deviceScaleFactor: dpr }, userDataDir: profile,
  });
  const close = async () => { await browser.close(); rmSync(profile, { recursive: true, force: true }); };
  return { browser, profile, close };
}

// Opens the editor and waits until it is ready (the core and pictures loaded).
export async function openEditor(browser, url, { width = 1024, height = 768, dpr = 1 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: dpr });
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(url, { waitUntil: "load" });
  await page.waitForSelector("body[data-ready='1']");
  return { page, errors };
}

// The centre of an element, in viewport pixels.
export async function centre(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2, box };
}

// A mouse drag in small steps, as a hand moves.
export async function mouseDrag(page, from, to, steps = 12) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= steps; i++) await page.mouse.move(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
  await page.mouse.up();
}

// A finger's drag through the DevTools protocol's touch events.
export async function touchDrag(page, from, to, steps = 12) {
  const cdp = await page.createCDPSession();
  const touch = (type, p) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: p ? [{ x: Math.round(p.x), y: Math.round(p.y), id: 1 }] : [] });
  await touch("touchStart", from);
  for (let i = 1; i <= steps; i++) await touch("touchMove", { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
  await touch("touchEnd");
  await cdp.detach();
}

export async function touchTap(page, p) {
  const cdp = await page.createCDPSession();
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: Math.round(p.x), y: Math.round(p.y), id: 1 }] });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

// What a cell shows, by its run-time name.
export function cell(page, id) {
  return page.$eval(`#${id}`, (e) => ({ code: Number(e.dataset.code), picture: e.dataset.picture, name: e.getAttribute("aria-label") }));
}

// The last thing the live regions were given to say.
export function lastAnnouncement(page) {
  return page.evaluate(() => (document.getElementById("alert").textContent || document.getElementById("live").textContent).trim());
}
