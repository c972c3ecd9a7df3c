/*
 * Adapts the pair of X server windows to the light interface: the adapter hands each change and
 * each event pump to the window object it owns, and the factory gives null where those windows
 * cannot be made.
 */
#include "lightoutput.h"

#include "lightwindows.h"

namespace robomichi {
namespace {

// Windows over the squares on the link thread's own X connection.
class WindowLights : public LightOutput
{
public:
    explicit WindowLights(std::unique_ptr<LightWindows> windows) : mWindows(std::move(windows)) {}
    void set(bool clock, bool white) override { mWindows->set(clock, white); }
    void pumpEvents() override { mWindows->dropEvents(); }
    QString description() const override
    {
        return QStringLiteral("X11 windows through the link thread's own connection");
    }

private:
    std::unique_ptr<LightWindows> mWindows;
};

} // namespace

std::unique_ptr<LightOutput> makeNativeLightOutput(LightSquare *clock, LightSquare *data)
{
    std::unique_ptr<LightWindows> windows = LightWindows::create(clock, data);
    // The adapter is built only around existing windows, which is why its methods use mWindows
    // without a null check.
    if (!windows)
        return nullptr;
    return std::make_unique<WindowLights>(std::move(windows));
}

} // namespace robomichi
