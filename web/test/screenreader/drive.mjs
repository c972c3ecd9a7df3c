// Drives the editor in a visible chromium for orca.sh: a drop, then a refused
// drop; each waits until Orca's log shows it spoke (or 20 s pass).
import { readFileSync } from "node:fs";
import puppeteer from "puppeteer-core";
import { serve, centre, mouseDrag } from "../browser/harness.mjs";

const server = await serve(process.env.ROBOMICHI_SITE);
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium", headless: false, defaultViewport: null,
  args: ["--disable-gpu", "--no-first-run", "--force-renderer-accessibility", `--user-data-dir=${process.env.HOME}/chromium`, "--window-size=1366,900",
    ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])] });
const [page] = await browser.pages();
await page.goto(server.url);
await page.waitForSelector("body[data-ready='1']");
const spoken = (text) => readFileSync(process.env.ORCA_LOG, "utf8").includes(`SPEECH OUTPUT: '${text}`);
const until = async (text) => { for (let i = 0; i < 200 && !spoken(text); i++) await new Promise((r) => setTimeout(r, 100)); return spoken(text); };
await until("ロボミチ");
await mouseDrag(page, await centre(page, "#FlatImage1"), await centre(page, "#MlxImg200"));
const drop = await until("メニュー 1 番 動作: 前進");
await mouseDrag(page, await centre(page, "#FlatImage7"), await centre(page, "#MlxImg304"));
const refusal = await until("条件は、同じ番号に動作を置いてから使えます");
await browser.close();
await server.stop();
console.log(`drop spoken: ${drop}, refusal spoken: ${refusal}`);
process.exitCode = drop && refusal ? 0 : 1;
