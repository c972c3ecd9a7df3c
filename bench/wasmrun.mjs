// The wasm core's half of bench/wasm: CPU time for 10 minutes of robot time
// on the built-in oval with the menu of a file, the runs repeated until ten
// minutes are done, as bench_runcore does natively. Prints the CPU seconds
// (the events are counted after the clock stops).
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
const runs = [];
const start = process.cpuUsage();
while (done < goalMs) {
  const run = core.RobotRun.onBuiltin(doc, 'oval', null, assumptions);
  run.runUntil(goalMs - done);
  runs.push(run);
  done += run.timeMs();
  if (run.timeMs() === 0) break;
}
const used = process.cpuUsage(start);
const events = runs.reduce((n, run) => n + run.eventsSince(0).length, 0);
// The CPU seconds, then what was run (to compare with bench_runcore's line).
console.log(((used.user + used.system) / 1e6).toFixed(3), `${runs.length} run(s), ${events} events`);
runs.forEach((run) => run.delete());
doc.delete();
