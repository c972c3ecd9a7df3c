/*
 * Shows one digit as a label that takes the focus by Tab, framed while it has it, and presents it
 * to screen readers as a spin box from 0 to 9. The accessible object keeps no copy of the digit
 * but asks the panel each time, so setDigit changes the text first and then sends the event.
 */
#include "digitpanel.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QPainter>

namespace robomichi {

namespace {

constexpr int kButtonSide = 33;

class DigitPanelAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit DigitPanelAccessible(DigitPanel *panel) : QAccessibleWidget(panel, QAccessible::SpinBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return panel()->text();
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: with two base classes, the value interface's address within the object
        // can differ from this.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The digit changes through the keys and the buttons only.
    QVariant currentValue() const override { return panel()->digit(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return 9; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    DigitPanel *panel() const { return static_cast<DigitPanel *>(widget()); }
};

// Qt asks with the name of each class the object inherits from, and null leaves the object to
// other factories.
QAccessibleInterface *digitPanelAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(DigitPanel::staticMetaObject.className()) && object && object->isWidgetType())
        return new DigitPanelAccessible(static_cast<DigitPanel *>(object));
    return nullptr;
}

} // namespace

DigitPanel::DigitPanel(QWidget *parent)
    : QLabel(parent)
{
    // A static initialiser runs once, so many panels still install one factory.
    static const bool installed = (QAccessible::installFactory(digitPanelAccessible), true);
    Q_UNUSED(installed);
    setFocusPolicy(Qt::TabFocus);
}

void DigitPanel::setDigit(int digit)
{
    const QString caption = QString::number(digit);
    if (caption == text())
        return;
    setText(caption);
    QAccessibleValueChangeEvent event(this, digit);
    QAccessible::updateAccessibility(&event);
}

void DigitPanel::describe(const QString &text, bool again)
{
    // setAccessibleDescription sends its own change event, so one is sent by hand just for an
    // unchanged text that is to be heard again.
    if (text != accessibleDescription()) {
        setAccessibleDescription(text);
    } else if (again) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// For a panel of 33 x 129 this is 33 x 63 from y = 33, between the two buttons.
QRect DigitPanel::digitArea() const
{
    return QRect(0, kButtonSide, width(), height() - 2 * kButtonSide);
}

void DigitPanel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A light frame inside the black panel, around the digit.
    QPainter p(this);
    p.setPen(QPen(QColor(255, 214, 0), 2));
    p.setBrush(Qt::NoBrush);
    // The 2 pixel pen is centred on the line, so an inset of 3 paints from 2 to 4 pixels inside
    // the area.
    p.drawRect(QRectF(digitArea()).adjusted(3, 3, -3, -3));
}

} // namespace robomichi
