#pragma once
// The palette pane of the keyboard: each page remembers one icon, the only one
// of the page that takes the focus by Tab. The arrows move to the nearest icon
// in their direction, Home and End to the page's first and last icon in
// reading order, Ctrl+PgUp / Ctrl+PgDn to the other page. Picking an icon up is
// the carrying's job; F2 on a preset is the drag controller's.

#include <QObject>

#include <array>

class QKeyEvent;

namespace robomichi {

class Palette;
class PictureWidget;

class PaletteKeys : public QObject
{
    Q_OBJECT
public:
    explicit PaletteKeys(Palette &palette, QObject *parent = nullptr);

    // The palette's number (1-27) of an icon; 0 for any other widget.
    int iconNumber(const PictureWidget *icon) const;
    // Whether icon n stands on the page shown and is not hidden there.
    bool iconOnShownPage(int n) const;

    // Gives each page's remembered icon its Tab stop (the others take none).
    void setup();
    // Into the pane, on the remembered icon of the page shown.
    void focusPalette();
    // A move key on the focused icon; false for keys that are not the pane's.
    bool key(PictureWidget *icon, QKeyEvent *event);
    // The focus came to icon n by Tab: it becomes the page's remembered icon.
    void iconFocused(int n);

private:
    int shownPage() const;
    int nearestIcon(int from, int dx, int dy) const;
    int endIcon(bool last) const;
    void setCurrentIcon(int n, bool focus);
    void switchPage(int step);

    Palette &mPalette;
    std::array<int, 2> mIcon;   // each page's remembered icon
    bool mSwitching = false;   // the keys are switching the page or list
};

} // namespace robomichi
