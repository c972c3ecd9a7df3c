// The browser module's bindings (build-web/src/web/robomichi_core.js) on the
// CLI's test menus, against what the native robomichi-cli prints for the same
// files: the listing, the transfer strings, the light sequence (whole and
// cancelled), the robot run's events; and the document's verbs, undo and file
// bytes in and out with the two refusals.
// Run by CTest (tests/web/CMakeLists.txt) with ROBOMICHI_CORE_JS,
// ROBOMICHI_CLI and ROBOMICHI_TEST_DATA set.

import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const { ROBOMICHI_CORE_JS, ROBOMICHI_CLI, ROBOMICHI_TEST_DATA } = process.env;
const createRobomichiCore = (await import(ROBOMICHI_CORE_JS)).default;
const core = await createRobomichiCore();

const TIMEOUT = { timeout: 60_000 };
const MENUS = ['clean.dat', 'blank.dat', 'warnings.dat', 'run.dat', 'long.dat'];

const dataFile = (name) => join(ROBOMICHI_TEST_DATA, name);
const bytesOf = (name) => new Uint8Array(readFileSync(dataFile(name)));

// The native CLI's standard output (whatever its exit status).
function cli(...args) {
  try {
    return execFileSync(ROBOMICHI_CLI, args, { encoding: 'utf8', maxBuffer: 1 << 28 });
  } catch (e) {
    if (typeof e.stdout === 'string' && e.status !== null) return e.stdout;
    throw e;
  }
}

// A document holding a menu file; freed when the test ends.
function opened(t, name) {
  const doc = new core.Document();
  t.after(() => doc.delete());
  const result = doc.loadFile(bytesOf(name), name);
  assert.equal(result.status, 'ok', `${name}: ${result.message}`);
  return doc;
}

const hex = (bytes) => bytes.length === 0 ? '(empty)'
  : Array.from(bytes, (b) => b.toString(16).toUpperCase().padStart(2, '0')).join(' ');

// The light changes of a phase list as "time,clock,data" rows, one per time
// (the lights as they stand at its end) and only where they change.
function rowsOfPhases(phases) {
  const rows = [[0, 0, 0]];
  let t = 0;
  for (const p of phases) {
    rows.push([t, +p.clock, +p.data]);
    t += p.minMs;
  }
  rows.push([t, rows.at(-1)[1], rows.at(-1)[2]]);
  return collapse(rows);
}

function rowsOfTrace(csv) {
  const rows = csv.trim().split('\n').slice(1).map((line) => line.split(',').map(Number));
  return collapse(rows);
}

function collapse(rows) {
  const byTime = [];
  for (const r of rows) {
    if (byTime.length && Math.abs(byTime.at(-1)[0] - r[0]) < 1e-9) byTime[byTime.length - 1] = r;
    else byTime.push(r);
  }
  const changes = [];
  for (const r of byTime) {
    const last = changes.at(-1);
    if (!last || last[1] !== r[1] || last[2] !== r[2]) changes.push(r);
  }
  // The end of the sequence, where nothing changes but time.
  const end = byTime.at(-1);
  if (changes.at(-1)[0] !== end[0]) changes.push(end);
  return changes.map((r) => r.join(',')).join('\n');
}

test('the listing is the CLI list command, line for line', TIMEOUT, (t) => {
  for (const name of MENUS) {
    const doc = opened(t, name);
    assert.equal(doc.listing().join('\n') + '\n', cli('list', dataFile(name)), name);
  }
});

test('the transfer strings, gauge, phase count and time are the CLI encode command', TIMEOUT, (t) => {
  for (const name of MENUS) {
    const plan = opened(t, name).transfer();
    const printed = Object.fromEntries(cli('encode', dataFile(name)).trim().split('\n')
      .map((line) => [line.slice(0, line.indexOf(':')), line.slice(line.indexOf(':') + 1).trim()]));
    assert.equal(hex(plan.main), printed['main list'], name);
    assert.equal(hex(plan.sub1), printed['sub-list 1'], name);
    assert.equal(hex(plan.sub2), printed['sub-list 2'], name);
    assert.equal(String(plan.progressMaximum), printed['progress maximum'], name);
    assert.equal(String(plan.phases.filter((p) => !p.pause).length), printed.phases, name);
    assert.equal((plan.shortestMs / 1000).toFixed(3), printed['shortest time'].split(' ')[0], name);
    assert.equal(plan.empty, plan.phases.length === 0, name);
  }
});

test('the phases light the squares as the CLI trace does, whole and cancelled', TIMEOUT, (t) => {
  for (const name of ['clean.dat', 'warnings.dat']) {
    const doc = opened(t, name);
    const plan = doc.transfer();
    assert.equal(rowsOfPhases(plan.phases), rowsOfTrace(cli('trace', dataFile(name))), name);
    // Progress only grows, to the gauge's maximum or one short of it.
    const progress = plan.phases.map((p) => p.progress);
    assert.deepEqual(progress, [...progress].sort((a, b) => a - b), name);
    assert.ok(plan.progressMaximum - progress.at(-1) <= 1, name);
    // Cancelled during a phase (from 0): that phase runs out, the rest of the
    // marks follow at once. The CLI counts the phases that ran in full.
    for (const phase of [0, 1, 59, 300, plan.phases.length - 1]) {
      const aborted = doc.transferAbortedAt(phase);
      assert.equal(rowsOfPhases(aborted), rowsOfTrace(cli('trace', `--abort-after-phases=${phase + 1}`, dataFile(name))),
        `${name} cancelled in phase ${phase}`);
    }
  }
});

test('an empty menu sends nothing and says so before a transfer', TIMEOUT, (t) => {
  const doc = new core.Document();
  t.after(() => doc.delete());
  const plan = doc.transfer();
  assert.equal(plan.empty, true);
  assert.equal(plan.phases.length, 0);
  assert.equal(plan.shortestMs, 0);
  const findings = doc.check();
  assert.ok(findings.length >= 1);
  assert.match(findings[0].text, /メニューが空です/);
});

test('the robot run gives the CLI run command\'s events', TIMEOUT, (t) => {
  for (const [name, course] of [['run.dat', 'blank'], ['clean.dat', 'oval'], ['run.dat', 'eight']]) {
    const doc = opened(t, name);
    const run = core.RobotRun.onBuiltin(doc, course, null, core.defaultAssumptions());
    t.after(() => run.delete());
    run.runUntil(600_000);
    assert.equal(run.ended(), true);
    const events = run.eventsSince(0);
    const lines = cli('run', dataFile(name), '--course', course).trim().split('\n').slice(1);
    assert.equal(events.length, lines.length, `${name} on ${course}`);
    events.forEach((e, i) => {
      const m = lines[i].match(/^([\d.]+) s {2}(.*?) {2}\| x (-?[\d.]+) y (-?[\d.]+) heading ([\d.]+) \| 左 (.) 右 (.)$/);
      assert.ok(m, lines[i]);
      const where = `${name} on ${course}, event ${i}: ${lines[i]}`;
      assert.equal(e.timeMs, Math.round(Number(m[1]) * 1000), where);
      if (e.kind === 'stepStarted') assert.ok(m[2].startsWith(e.stepText), where);
      if (e.kind === 'ended') assert.equal(m[2], `終了: ${e.endText}`, where);
      assert.ok(Math.abs(e.pose.x - Number(m[3])) <= 0.051, where);
      assert.ok(Math.abs(e.pose.y - Number(m[4])) <= 0.051, where);
      assert.equal(e.leftBlack, m[6] === '黒', where);
      assert.equal(e.rightBlack, m[7] === '黒', where);
    });
    assert.equal(events.at(-1).kind, 'ended');
  }
});

test('a file goes in and comes out as the same menu; the two refusals leave the menu as it was', TIMEOUT, (t) => {
  for (const name of MENUS) {
    const doc = opened(t, name);
    const saved = doc.saveFile();
    assert.equal(saved.length, 739, name);
    const again = new core.Document();
    t.after(() => again.delete());
    assert.equal(again.loadFile(saved, 'again.dat').status, 'ok', name);
    assert.deepEqual(again.menu(), doc.menu(), name);
    assert.deepEqual(again.saveFile(), saved, name);
  }
  const doc = opened(t, 'clean.dat');
  const before = doc.menu();
  for (const [name, status] of [['badsig.dat', 'badSignature'], ['short.dat', 'short']]) {
    const result = doc.loadFile(bytesOf(name), name);
    assert.equal(result.status, status, name);
    assert.notEqual(result.message, '', name);
    assert.deepEqual(doc.menu(), before, name);
  }
  assert.equal(doc.loadFile(new Uint8Array(0), 'empty.dat').status, 'badSignature');
});

test('the verbs change the menu, tell the page once each and undo step by step', TIMEOUT, (t) => {
  const doc = new core.Document();
  t.after(() => doc.delete());
  let told = 0;
  doc.setChangeListener(() => { ++told; });
  const forward = core.palette(doc).find((icon) => icon.icon === 1).code;
  const firstPreset = core.palette(doc).find((icon) => icon.icon === 5).code;

  // A condition needs its step's action first: refused, with a reason.
  assert.notEqual(doc.dropRefusal(0, 3, 0, firstPreset), 0);
  assert.notEqual(doc.dropRefusalText(0, 3, 0, firstPreset), '');
  assert.equal(doc.dropRefusal(0, 2, 0, forward), 0);
  assert.equal(doc.dropRefusalText(0, 2, 0, forward), '');
  assert.equal(doc.dropRefusal(0, 2, 24, forward) !== 0, true, 'past the main list');
  assert.equal(doc.dropRefusal(1, 2, 8, forward) !== 0, true, 'past a sub-list');

  doc.dropIcon(0, 2, 0, forward);
  doc.dropIcon(0, 2, 1, forward);
  assert.equal(told, 2);
  assert.equal(doc.menu().lists[0].action[0].code, forward);
  assert.equal(doc.menu().lists[0].action[0].picture, 'icon-1');
  assert.equal(doc.menu().lists[0].action[2].picture, 'empty-action');
  assert.equal(doc.isModified(), true);
  assert.equal(doc.canUndo(), true);
  assert.equal(doc.snapshotCount(), 2);
  assert.match(doc.listing().join('\n'), /01\. \t.*前進/);

  doc.deleteStep(0, 2, 0);
  assert.equal(doc.menu().lists[0].action[1].code, 0);
  doc.undo();
  assert.equal(doc.menu().lists[0].action[1].code, forward);
  doc.undo();
  doc.undo();
  assert.equal(doc.menu().lists[0].action[0].code, 0);
  assert.equal(doc.canUndo(), false);
  assert.equal(doc.isModified(), false);
  assert.equal(doc.undo(), null, 'nothing left to undo');

  // A cancelled dialog records its level and changes nothing.
  const presets = doc.menu().presets;
  doc.editPresetTime(0, null);
  assert.deepEqual(doc.menu().presets, presets);
  assert.equal(doc.snapshotCount(), 1);
  doc.editPresetTime(0, 25);
  assert.equal(doc.menu().presets[0], 25);
  assert.equal(doc.menu().presetCaptions[0], '2.5');
  doc.editRepeatCount(12);
  assert.equal(doc.menu().repeatCountCaption, '012');

  // Out-of-range cells are no cells: nothing changes, nothing breaks.
  const shown = doc.menu();
  doc.eraseCell(3, 2, 0);
  doc.insertStep(0, 4, 0);
  doc.deleteStep(0, 2, -1);
  assert.deepEqual(doc.menu(), shown);
});

test('the digit logic and names of the two dialogs', TIMEOUT, () => {
  assert.deepEqual(core.digitsOf(255), [2, 5, 5]);
  assert.deepEqual(core.stepDigit([2, 5, 5], 0, 1, 5, 255), [2, 5, 5], 'held within the bounds');
  assert.deepEqual(core.typeDigit([0, 1, 0], 2, 5, 5, 255), [0, 1, 5]);
  assert.notEqual(core.digitDialogName('time', 2), '');
  assert.notEqual(core.digitDialogName('count', 0), core.digitDialogName('time', 0));
  assert.equal(core.digitValueText('count', 255), '255 回');
});

test('the built-in courses and the module\'s own facts', TIMEOUT, () => {
  for (const name of ['blank', 'line', 'oval', 'eight']) {
    const c = core.builtinCourse(name);
    assert.equal(c.grey.length, c.width * c.height, name);
    assert.ok(c.widthMm > 0, name);
  }
  assert.equal(core.builtinCourse('moon'), null);
  const keys = core.pictureKeys();
  assert.ok(keys.includes('icon-27') && keys.includes('unknown-condition'));
  assert.equal(core.version(), cli('--version').trim().split(' ')[1]);
});
