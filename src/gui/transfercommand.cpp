#include "transfercommand.h"

#include "tfrmmain.h"

namespace robomichi {

TransferCommand::TransferCommand(TFrmMain &window)
    : QObject(&window), mWindow(window)
{
}

void TransferCommand::DataSend1Click() {}

} // namespace robomichi
