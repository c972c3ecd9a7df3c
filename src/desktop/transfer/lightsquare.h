#pragma once
// A plain rectangle with a one-pixel black outline and a solid fill, used for
// the two light squares of the optical transfer. It paints every pixel it owns,
// so a repaint touches only this widget and stays cheap.

#include <QColor>
#include <QWidget>

namespace robomichi {

class LightSquare : public QWidget
{
    Q_OBJECT
public:
    explicit LightSquare(QWidget *parent = nullptr);

    QColor brushColor() const { return mBrush; }
    // Sets the fill; the caller repaints when the change must show at once.
    void setBrushColor(const QColor &colour) { mBrush = colour; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor mBrush = Qt::white;
};

} // namespace robomichi
