// A page holding the transfer and preview rooms on the core, for the browser
// tests while the editor's window is built around them: the same rooms and
// core the editor ships, entered through the same hook, with a menu file
// loaded as "開く" does.
import type { CoreModule, Document } from "../../../src/web/robomichi_core";
import { startTransfer } from "../../src/transfer/index";
import { startPreview } from "../../src/preview/index";
import { setWords } from "../../src/words";

// The module beside the page, loaded as the editor loads it.
const coreUrl = "./robomichi_core.js";
const createRobomichiCore = (await import(/* @vite-ignore */ coreUrl)).default as () => Promise<CoreModule>;

const live = document.getElementById("live")!;
const announced: string[] = [];
const core = await createRobomichiCore();
// The page's words from the core, as the editor takes them at its start.
setWords(core);
const doc: Document = new core.Document();
const listeners = new Set<() => void>();
doc.setChangeListener(() => listeners.forEach((l) => l()));
const steps: { list: number; step: number; follow: boolean }[] = [];
document.addEventListener("robomichi:run-step", (e) => steps.push((e as CustomEvent).detail));
const ctx = {
  core, doc, side: document.getElementById("side")!,
  announce: (t: string) => { announced.push(t); live.textContent = t; },
  onMenuChange: (l: () => void) => { listeners.add(l); return () => listeners.delete(l); },
};
document.getElementById("RunTransfer")!.addEventListener("click", () => void startTransfer(ctx));
document.getElementById("RunPreview")!.addEventListener("click", () => void startPreview(ctx));
Object.assign(window, {
  rooms: {
    core, doc, announced, steps,
    async open(name: string) {
      const bytes = new Uint8Array(await (await fetch(`menus/${name}`)).arrayBuffer());
      return doc.loadFile(bytes, name).status;
    },
  },
});
document.body.dataset.ready = "1";
