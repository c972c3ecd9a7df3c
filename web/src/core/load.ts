// Loads the WebAssembly core: the one door to every rule of the editor.
import type { CoreModule } from "../../../src/web/robomichi_core";

export async function loadCore(): Promise<CoreModule> {
  const url = new URL("./robomichi_core.js", document.baseURI).href;
  const mod = await import(/* @vite-ignore */ url);
  const create = mod.default as (options?: object) => Promise<CoreModule>;
  return create({ locateFile: (path: string) => new URL(path, document.baseURI).href });
}
