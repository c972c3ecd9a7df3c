// Under node the module reads its .wasm from beside itself. (This Emscripten
// fetches it otherwise, and node's fetch takes no file path.) In a browser the
// page's own fetch of robomichi_core.wasm is used, or options.wasmBinary.
if (typeof process == 'object' && typeof process.versions == 'object' && typeof process.versions.node == 'string'
    && typeof process.getBuiltinModule == 'function' && !Module['wasmBinary'] && !Module['locateFile']) {
  const fs = process.getBuiltinModule('fs');
  const url = process.getBuiltinModule('url');
  Module['wasmBinary'] = fs.readFileSync(url.fileURLToPath(new URL('robomichi_core.wasm', import.meta.url)));
}
