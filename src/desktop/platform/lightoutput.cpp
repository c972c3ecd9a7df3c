#include "lightoutput.h"

#include "displayserver.h"
#include "lightsquare.h"

#include <QMetaObject>
#include <QPointer>

namespace robomichi {
namespace {

// The portable path: the GUI thread fills the square widget and repaints it
// at once, then syncs with the display server, while the link thread waits on
// a blocking queued call.
class SquareLights : public LightOutput
{
public:
    SquareLights(LightSquare *clock, LightSquare *data) : mClock(clock), mData(data) {}

    void set(bool clock, bool white) override
    {
        LightSquare *square = clock ? mClock.data() : mData.data();
        if (!square)
            return;
        QMetaObject::invokeMethod(
            square,
            [square, white] {
                square->setBrushColor(white ? Qt::white : Qt::black);
                square->repaint();
                displayserver::sync();
            },
            Qt::BlockingQueuedConnection);
    }

    QString description() const override { return QStringLiteral("squares repainted by the GUI thread"); }

private:
    QPointer<LightSquare> mClock;
    QPointer<LightSquare> mData;
};

} // namespace

std::unique_ptr<LightOutput> makeLightOutput(LightSquare *clock, LightSquare *data)
{
    if (std::unique_ptr<LightOutput> native = makeNativeLightOutput(clock, data))
        return native;
    return std::make_unique<SquareLights>(clock, data);
}

} // namespace robomichi
