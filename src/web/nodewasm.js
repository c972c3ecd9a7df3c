// Under node the module reads its .wasm from beside itself: this Emscripten
// would fetch it, and node's fetch takes no file path. (_scriptDir is the
// module's own URL, import.meta.url.) In a browser the module fetches
// robomichi_core.wasm beside itself, unless options.wasmBinary or
// options.locateFile say otherwise.
if (typeof process == 'object' && typeof process.versions == 'object' && typeof process.versions.node == 'string'
    && typeof process.getBuiltinModule == 'function' && !Module['wasmBinary'] && !Module['locateFile']) {
  const fs = process.getBuiltinModule('fs');
  const url = process.getBuiltinModule('url');
  Module['wasmBinary'] = fs.readFileSync(url.fileURLToPath(new URL('robomichi_core.wasm', _scriptDir)));
}
