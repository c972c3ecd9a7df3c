import type { RunContext } from "../transfer/index";
import { openPreview } from "./previewRoom.js";

function storage(): Storage | null {
  try { return window.localStorage; } catch { return null; }
}

export async function startPreview(ctx: RunContext): Promise<void> {
  openPreview({
    core: ctx.core, doc: ctx.doc, side: ctx.side, announce: ctx.announce, storage: storage(),
    showRunningStep: ctx.showRunningStep,
    onMenuChange: ctx.onMenuChange ?? ((listener) => {
      document.addEventListener("robomichi:menu-changed", listener);
      return () => document.removeEventListener("robomichi:menu-changed", listener);
    }),
  });
}
