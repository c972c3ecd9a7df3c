// The transfer and preview rooms are built on this hook.
import type { CoreModule, Document } from "../../../src/web/robomichi_core";
import { runTransfer } from "./transferCommand.js";

export interface RunContext {
  core: CoreModule;
  doc: Document;
  side: HTMLElement;          // the area beside or below the lists
  announce(text: string): void;
  // Called after every edit of the menu; returns a function that stops it.
  // Without it the rooms listen for "robomichi:menu-changed" on document.
  onMenuChange?(listener: () => void): () => void;
  // Lights the running step of the run preview in the grid (list -1: none);
  // follow: the grid may change its tab and scroll to it.
  showRunningStep?(list: number, step: number, follow: boolean): void;
}

function storage(): Storage | null {
  try { return window.localStorage; } catch { return null; }
}

export async function startTransfer(ctx: RunContext): Promise<void> {
  await runTransfer({ doc: ctx.doc, announce: ctx.announce, storage: storage() });
}
