// Under node: this Emscripten's ES module build would take its folder from
// __dirname and its files through require, which an ES module has neither of,
// and would fetch the .wasm, which node's fetch cannot take from a file path.
// So both are given from the module's own URL (_scriptDir, import.meta.url),
// and the .wasm is read from beside the module. In a browser the module
// fetches robomichi_core.wasm beside itself, unless options.wasmBinary or
// options.locateFile say otherwise.
var robomichiOnNode = typeof process == 'object' && typeof process.versions == 'object'
    && typeof process.versions.node == 'string' && typeof process.getBuiltinModule == 'function';
var __dirname = robomichiOnNode
    ? process.getBuiltinModule('path').dirname(process.getBuiltinModule('url').fileURLToPath(_scriptDir)) : '';
var require = robomichiOnNode ? process.getBuiltinModule : undefined;
if (robomichiOnNode && !Module['wasmBinary'] && !Module['locateFile'])
  Module['wasmBinary'] = require('fs').readFileSync(require('path').join(__dirname, 'robomichi_core.wasm'));
