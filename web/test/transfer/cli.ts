// The native command-line program, for comparing the page with it.
import { execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));

// The repository: the tests run from web/test/... or from a bundle beside it.
export function repoRoot(): string {
  if (process.env.ROBOMICHI_SOURCE) return resolve(process.env.ROBOMICHI_SOURCE);
  for (let dir of [here, process.cwd()]) {
    for (let i = 0; i < 8; ++i) {
      if (existsSync(join(dir, "tests", "cli", "data"))) return dir;
      dir = dirname(dir);
    }
  }
  throw new Error("cannot find the source tree: set ROBOMICHI_SOURCE");
}

export function cliPath(): string {
  const fromEnv = process.env.ROBOMICHI_CLI;
  if (fromEnv) return fromEnv;
  for (const b of ["build-test", "build"]) {
    const p = join(repoRoot(), b, "src", "cli", "robomichi-cli");
    if (existsSync(p)) return p;
  }
  throw new Error("robomichi-cli not built: set ROBOMICHI_CLI or build build-test");
}

export function cli(...args: string[]): string {
  return execFileSync(cliPath(), args, {
    encoding: "utf8",
    env: { ...process.env, ASAN_OPTIONS: process.env.ASAN_OPTIONS ?? "detect_leaks=0" },
    timeout: 30_000,
  });
}

export function menuPath(name: string): string {
  return join(repoRoot(), "tests", "cli", "data", name);
}
