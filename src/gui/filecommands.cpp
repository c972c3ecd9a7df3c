#include "filecommands.h"

namespace robomichi::FileCommands {

void Open1Click(TFrmMain &) {}
void Close1Click(TFrmMain &) {}

} // namespace robomichi::FileCommands
