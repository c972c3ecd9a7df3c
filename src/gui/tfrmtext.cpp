#include "tfrmtext.h"

namespace robomichi {

void extShow1Click(TFrmMain &) {}

} // namespace robomichi
