#pragma once
// The transfer command "メニュー転送": the black transfer panel over the client
// area, the instructions dialog, encoding and the screen-flash link.

#include <QObject>

namespace robomichi {

class TFrmMain;

class TransferCommand : public QObject
{
    Q_OBJECT
public:
    explicit TransferCommand(TFrmMain &window);

    void DataSend1Click();
    bool isRunning() const { return mRunning; }

private:
    TFrmMain &mWindow;
    bool mRunning = false;
};

} // namespace robomichi
