// Runs the transfer and preview rooms' tests: node test/transfer/run.mjs [--browser]
// Each *.test.ts under test/transfer and test/preview (with --browser, each
// *.browser.test.ts: those drive Debian's chromium) is bundled with esbuild
// and run by node's test runner, with a time limit each.
import { build } from "esbuild";
import { run } from "node:test";
import { spec as reporter } from "node:test/reporters";
import { existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const browser = process.argv.includes("--browser");
const testRoot = resolve(here, "..");
process.env.ROBOMICHI_SOURCE ??= resolve(testRoot, "..", "..");
if (process.env.ROBOMICHI_SHOTS) mkdirSync(process.env.ROBOMICHI_SHOTS, { recursive: true });
const sources = ["transfer", "preview"]
  .map((d) => join(testRoot, d))
  .filter((d) => existsSync(d))
  .flatMap((d) => readdirSync(d).filter((f) => f.endsWith(".test.ts")
    && f.endsWith(".browser.test.ts") === browser).map((f) => join(d, f)));
// Beside node_modules, so the bundles find puppeteer-core there.
mkdirSync(join(testRoot, "..", "node_modules", ".cache"), { recursive: true });
const out = mkdtempSync(join(testRoot, "..", "node_modules", ".cache", "robomichi-room-tests-"));
const files = [];
for (const src of sources) {
  const file = join(out, src.slice(testRoot.length + 1).replace(/\.ts$/, ".mjs"));
  await build({ entryPoints: [src], bundle: true, platform: "node", format: "esm", target: "node20",
    outfile: file, logLevel: "warning", packages: "external" });
  files.push(file);
}
const stream = run({ files, concurrency: browser ? 1 : 4, timeout: browser ? 600_000 : 120_000 });
stream.on("test:fail", () => { process.exitCode = 1; });
stream.on("end", () => rmSync(out, { recursive: true, force: true }));
stream.compose(reporter).pipe(process.stdout);
