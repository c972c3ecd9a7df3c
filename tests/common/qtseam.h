#pragma once
// The desktop's seam between the core's UTF-8 strings and byte vectors and Qt's
// strings and byte arrays, for tests that compare the two.

#include "../../src/desktop/editor/qtstd.h"
