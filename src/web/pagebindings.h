#pragma once
// The page's words (commandwords.h), added to the core module's words().

#include <emscripten/val.h>

namespace robomichi {

void addCommandWords(emscripten::val &words);

} // namespace robomichi
