// Builds the rooms' test page into a fresh folder: the page, its bundle, the
// core module and the test menus. The core comes from the built site
// (ROBOMICHI_SITE) or from build-web/src/web.
import { build } from "esbuild";
import { copyFileSync, existsSync, mkdirSync, mkdtempSync, readdirSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

// Bundled into the tests, so the source tree comes from the runner.
export const repo = resolve(process.env.ROBOMICHI_SOURCE ?? join(dirname(fileURLToPath(import.meta.url)), "..", "..", ".."));
const here = join(repo, "web", "test", "rooms");

export function coreDir() {
  for (const d of [process.env.ROBOMICHI_CORE_DIR, process.env.ROBOMICHI_SITE, join(repo, "build-web", "src", "web")]) {
    if (d && existsSync(join(d, "robomichi_core.js")) && existsSync(join(d, "robomichi_core.wasm"))) return d;
  }
  return null;
}

export async function buildRoomsSite() {
  const core = coreDir();
  if (!core) throw new Error("the WebAssembly core is not built (scripts/build-web)");
  const out = mkdtempSync(join(tmpdir(), "robomichi-rooms-"));
  await build({ entryPoints: [join(here, "page.ts")], bundle: true, format: "esm", target: "es2022",
    outfile: join(out, "page.js"), logLevel: "warning" });
  for (const f of ["robomichi_core.js", "robomichi_core.wasm"]) copyFileSync(join(core, f), join(out, f));
  mkdirSync(join(out, "menus"));
  const data = join(repo, "tests", "cli", "data");
  for (const f of readdirSync(data)) copyFileSync(join(data, f), join(out, "menus", f));
  writeFileSync(join(out, "index.html"), `<!doctype html>
<html lang="ja"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>ロボミチ</title>
<style>body{margin:0;font-family:"IPAGothic","Noto Sans CJK JP",sans-serif}
.workspace{display:flex;gap:8px}.window{flex:1 1 560px;min-height:500px;background:#eef}
.side{flex:0 1 460px}@media (max-width:800px){.workspace{flex-direction:column}}
.visually-hidden{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0)}</style></head>
<body><div class="workspace"><div id="window" class="window"><div id="FlatPanel3" style="position:relative;left:6px;top:4px;width:218px;height:491px;background:#fff"></div>
<button id="RunTransfer" type="button">メニュー転送</button> <button id="RunPreview" type="button">動作確認</button></div>
<aside id="side" class="side" aria-label="動作確認"></aside></div>
<div id="live" class="visually-hidden" aria-live="polite" aria-atomic="true"></div>
<script type="module" src="page.js"></script></body></html>`);
  return out;
}
