// Under node this Emscripten fetches the .wasm, and node's fetch takes no file
// path: read it from beside the script instead.
if (typeof process == 'object' && !Module['wasmBinary'])
  Module['wasmBinary'] = require('fs').readFileSync(require('path').join(__dirname, 'robomichi-cli.wasm'));
