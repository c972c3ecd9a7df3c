#pragma once
// The drag of palette icons into the lists: press, threshold, drag image,
// placement rules and drop. Installed by the main window; wires itself to the
// palette icons and installs the application-wide event filter that follows
// every mouse event of the GUI thread.

#include <QObject>

namespace robomichi {

class TFrmMain;

class DragController : public QObject
{
    Q_OBJECT
public:
    explicit DragController(TFrmMain &window);

private:
    TFrmMain &mWindow;
};

} // namespace robomichi
