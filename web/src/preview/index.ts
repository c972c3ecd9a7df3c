import type { RunContext } from "../transfer/index";

export async function startPreview(ctx: RunContext): Promise<void> {
  ctx.announce("動作確認はまだありません");
}
