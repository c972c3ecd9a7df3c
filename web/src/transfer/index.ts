// The transfer and preview rooms are built on this hook. Until they land,
// both commands say they are not here yet.
import type { CoreModule, Document } from "../../../src/web/robomichi_core";

export interface RunContext {
  core: CoreModule;
  doc: Document;
  side: HTMLElement;          // the area beside or below the lists
  announce(text: string): void;
}

export async function startTransfer(ctx: RunContext): Promise<void> {
  ctx.announce("メニュー転送はまだありません");
}
