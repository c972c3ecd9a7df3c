#include <emscripten/bind.h>
#include <emscripten/html5.h>
