// Runs the browser tests on a built site: node test/browser/run.mjs SITE_DIR [OUT_DIR]
// Each test file exports tests run with node's test runner; screenshots go to OUT_DIR.
import { run } from "node:test";
import { spec as reporter } from "node:test/reporters";
import { readdirSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
process.env.ROBOMICHI_SITE = resolve(process.argv[2] ?? join(here, "..", "..", "..", "build-web", "site"));
process.env.ROBOMICHI_SHOTS = resolve(process.argv[3] ?? join(process.env.ROBOMICHI_SITE, "..", "screenshots"));
const files = readdirSync(here).filter((f) => f.endsWith(".test.mjs")).map((f) => join(here, f));
const stream = run({ files, concurrency: 2, timeout: 280_000 });
stream.on("test:fail", () => { process.exitCode = 1; });
stream.compose(reporter).pipe(process.stdout);
