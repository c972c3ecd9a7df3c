// The texts the page shows, all from the core (keyed by the desktop's run-time
// names). A key the core lacks shows as the key itself, so a gap is seen.
import type { CoreModule } from "../../src/web/robomichi_core";

let table: Record<string, string> = {};

export function setWords(core: CoreModule): void { table = core.words(); }

export function w(key: string): string { return table[key] ?? key; }

// A command text without its mnemonic mark, and the mnemonic letter.
export function plain(text: string): string { return text.replace(/\s*\(&(.)\)\s*/, "").replace(/&(.)/, "$1").replace(/\.\.\.$/, "").trim(); }
export function mnemonic(text: string): string { const m = /&(.)/.exec(text); return m ? m[1].toUpperCase() : ""; }
