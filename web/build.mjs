// Bundles the editor into a static site: node build.mjs OUT_DIR [CORE_DIR] [PICTURES_DIR]
// OUT_DIR gets index.html, app.js, sw.js, the manifest and styles; CORE_DIR
// holds robomichi_core.js/.wasm (built by emcmake), PICTURES_DIR the pictures
// the native tool rendered. Every file is listed in the service worker's
// precache with a version made from the files' contents.
import { build } from "esbuild";
import { createHash } from "node:crypto";
import { cpSync, existsSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const out = resolve(process.argv[2] ?? join(here, "..", "build-web", "site"));
const coreDir = process.argv[3] ? resolve(process.argv[3]) : null;
const picturesDir = process.argv[4] ? resolve(process.argv[4]) : null;
mkdirSync(out, { recursive: true });

await build({
  entryPoints: [join(here, "src", "main.ts")],
  bundle: true, format: "esm", target: "es2022", minify: true, sourcemap: false,
  outfile: join(out, "app.js"), logLevel: "warning",
  external: ["./robomichi_core.js"],
});
cpSync(join(here, "static"), out, { recursive: true, filter: (p) => !p.endsWith("sw.js") });

// The core module and the pictures: a site without them does not work, so
// a build that names them and cannot find them fails.
if (coreDir) {
  for (const f of ["robomichi_core.js", "robomichi_core.wasm"]) {
    if (!existsSync(join(coreDir, f))) { console.error(`missing ${join(coreDir, f)}: build the core first (scripts/build-web)`); process.exit(1); }
    cpSync(join(coreDir, f), join(out, f));
  }
}
if (picturesDir) {
  if (!existsSync(join(picturesDir, "pictures.json"))) { console.error(`missing ${picturesDir}/pictures.json: run webpictures first`); process.exit(1); }
  cpSync(picturesDir, join(out, "pictures"), { recursive: true });
}

// The service worker: its precache list and version come from what was built.
const files = [];
const walk = (d) => { for (const n of readdirSync(d)) { const p = join(d, n); statSync(p).isDirectory() ? walk(p) : files.push(p); } };
walk(out);
const list = files.map((f) => relative(out, f).split("\\").join("/")).filter((f) => f !== "sw.js").sort();
const hash = createHash("sha256");
for (const f of list) { hash.update(f); hash.update(readFileSync(join(out, f))); }
const version = hash.digest("hex").slice(0, 16);
const sw = readFileSync(join(here, "static", "sw.js"), "utf8")
  .replace("__VERSION__", version)
  .replace("__FILES__", JSON.stringify(["./", ...list]));
writeFileSync(join(out, "sw.js"), sw);
console.log(`site: ${out} (${list.length + 1} files, version ${version})`);
