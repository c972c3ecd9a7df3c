// Runs the transfer and preview rooms' node tests: node test/transfer/run.mjs
// Each *.test.ts under test/transfer and test/preview is bundled with esbuild
// into a fresh folder and run by node's test runner (a time limit each).
import { build } from "esbuild";
import { run } from "node:test";
import { spec as reporter } from "node:test/reporters";
import { existsSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const testRoot = resolve(here, "..");
process.env.ROBOMICHI_SOURCE ??= resolve(testRoot, "..", "..");
const sources = ["transfer", "preview"]
  .map((d) => join(testRoot, d))
  .filter((d) => existsSync(d))
  .flatMap((d) => readdirSync(d).filter((f) => f.endsWith(".test.ts")).map((f) => join(d, f)));
const out = mkdtempSync(join(tmpdir(), "robomichi-node-tests-"));
const files = [];
for (const src of sources) {
  const file = join(out, src.slice(testRoot.length + 1).replace(/\.ts$/, ".mjs"));
  await build({ entryPoints: [src], bundle: true, platform: "node", format: "esm", target: "node20",
    outfile: file, logLevel: "warning" });
  files.push(file);
}
const stream = run({ files, concurrency: 4, timeout: 120_000 });
stream.on("test:fail", () => { process.exitCode = 1; });
stream.on("end", () => rmSync(out, { recursive: true, force: true }));
stream.compose(reporter).pipe(process.stdout);
