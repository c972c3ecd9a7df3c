// The wasm core's half of bench/wasm: CPU time for 10 minutes of robot time
// on the built-in oval with the menu of a file, the runs repeated until ten
// minutes are done, as bench_runcore does natively. Prints the CPU seconds.
// Usage: node bench/wasmrun.mjs build-web/src/web/robomichi_core.js MENU.dat
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

const [modulePath, menuPath] = process.argv.slice(2);
const core = await (await import(pathToFileURL(resolve(modulePath)).href)).default();
const doc = new core.Document();
const loaded = doc.loadFile(new Uint8Array(readFileSync(menuPath)), menuPath);
if (loaded.status !== 'ok') throw new Error(`${menuPath}: ${loaded.message}`);

const goalMs = 10 * 60 * 1000;
const assumptions = core.defaultAssumptions();
let done = 0;
const start = process.cpuUsage();
while (done < goalMs) {
  const run = core.RobotRun.onBuiltin(doc, 'oval', null, assumptions);
  run.runUntil(goalMs - done);
  const t = run.timeMs();
  run.delete();
  done += t;
  if (t === 0) break;
}
const used = process.cpuUsage(start);
console.log(((used.user + used.system) / 1e6).toFixed(3));
doc.delete();
