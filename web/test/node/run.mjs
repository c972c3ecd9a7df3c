// Runs the editor's node tests: node test/node/run.mjs
// Each *.test.ts here is bundled with esbuild into a fresh folder and run by
// node's test runner, with a time limit each.
import { build } from "esbuild";
import { run } from "node:test";
import { spec as reporter } from "node:test/reporters";
import { mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const out = mkdtempSync(join(tmpdir(), "robomichi-editor-tests-"));
const files = [];
for (const name of readdirSync(here).filter((f) => f.endsWith(".test.ts"))) {
  const file = join(out, name.replace(/\.ts$/, ".mjs"));
  await build({ entryPoints: [join(here, name)], bundle: true, platform: "node", format: "esm", target: "node20", outfile: file, logLevel: "warning" });
  files.push(file);
}
const stream = run({ files, concurrency: 4, timeout: 60_000 });
stream.on("test:fail", () => { process.exitCode = 1; });
stream.on("end", () => rmSync(out, { recursive: true, force: true }));
stream.compose(reporter).pipe(process.stdout);
