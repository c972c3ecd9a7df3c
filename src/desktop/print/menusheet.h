#pragma once
// The menu's picture for paper and files: the three lists as the window's grid
// shows them (cell pictures, value labels, step numbers, lane headers), one band
// per list on its list colour, the main list in two rows of twelve steps so the
// sheet keeps a page's proportions. Every cell, label and number stands where
// the grid puts it (the sheet reads the grid widgets' geometry); the content is
// the menu's. The sheet paints into any QPainter, and asks for its pictures at
// the pixel ratio the caller names, so print, PDF and PNG all come out sharp.

#include "cellcode.h"
#include "menu.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;

namespace robomichi {

class ListGrid;

class MenuSheet
{
public:
    // Steps in one row of the main list's band.
    static constexpr int kRowSteps = 12;

    // The sheet of menu, laid out from the window's list grid.
    MenuSheet(const ListGrid &grid, const Menu &menu);

    // Size in the grid's own (logical) pixels.
    QSize size() const { return mSize; }

    // Where the sheet shows a cell (for Lane::Repeat, step is the repeat cell);
    // an empty rectangle for a cell it does not show.
    QRect cellRect(int list, Lane lane, int step) const;

    // Paints the sheet with its top left at the painter's origin, one unit of
    // the painter per logical pixel; pictures are fetched with ratio device
    // pixels per logical pixel, which should match the painter's scale.
    void paint(QPainter &painter, qreal ratio) const;

    // The sheet on a white ground, ratio device pixels per logical pixel.
    QImage toImage(qreal ratio) const;

private:
    enum class Art { Cell, RepeatHeader, ActionHeader, ConditionHeader };
    struct Picture {
        QRect rect;     // the control's place; its picture lies in it as the control aligns it
        Qt::Alignment align;
        Art art;
        int list;
        Lane lane;
        CellCode code;
        int step;       // the cell's step (repeat cell number in the repeat lane)
    };
    struct Text {
        QRectF rect;
        QString text;
        Qt::Alignment align;
        QFont font;
        QColor colour;
    };
    struct Band {
        QRectF body;     // the list area, on the list's colour
        QRectF tab;      // the title tab above it
        QColor colour;
    };

    // The picture of a cell or lane header, painted for ratio.
    QPixmap picture(const Picture &p, qreal ratio) const;
    void addBand(const ListGrid &grid, const Menu &menu, int list, int firstStep, int lastStep, QPointF at,
                 const QString &title);

    QSize mSize;
    std::int32_t mRepeatCount;     // the repeat pictures show it
    std::vector<Band> mBands;
    std::vector<Picture> mPictures;
    std::vector<Text> mTexts;
};

} // namespace robomichi
