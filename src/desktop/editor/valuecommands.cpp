/*
 * Connects the preset and repeat icons of the palette to the dialogs that change their values.
 * Double clicks and edit requests end in the same choice by the icon's tag, the latter after a
 * check for a drag. Each edit runs a modal dialog and hands the document either the new value or
 * nullopt.
 */
#include "valuecommands.h"

#include "cellcode.h"
#include "dragcontroller.h"
#include "editordocument.h"
#include "palette.h"
#include "paletteicons.h"
#include "picturewidget.h"
#include "repeatcountdialog.h"
#include "timepresetdialog.h"
#include "windowplacement.h"

#include <functional>
#include <optional>

namespace robomichi {

namespace {

// Shows the dialog centred on window; the value it gives on OK reaches
// apply() before the dialog closes. Returns whether it did.
bool ask(DigitDialog &dialog, QWidget *window, const std::function<void(int)> &apply)
{
    bool applied = false;
    // Capturing locals by reference works because exec() does not return until the dialog is done,
    // and the connection ends with the dialog.
    QObject::connect(&dialog, &DigitDialog::accepting, &dialog, [&applied, &apply](int value) {
        applied = true;
        apply(value);
    });
    placeWindow(dialog, window, WindowPlace::Centred);
    dialog.exec();
    return applied;
}

} // namespace

ValueCommands::ValueCommands(QWidget *window, Palette &palette, EditorDocument &document,
                             const DragController &drag)
    : QObject(window), mWindow(window), mDocument(document), mDrag(drag)
{
    // The time preset icons and the repeat icon.
    for (int n = kIconFirstPreset; n < kIconFirstPreset + kPresetCount; ++n) {
        connect(palette.icon(n), &PictureWidget::doubleClicked, this, &ValueCommands::iconCommand);
        connect(palette.icon(n), &PictureWidget::editRequested, this, &ValueCommands::keyCommand);
    }
    connect(palette.icon(kIconRepeat), &PictureWidget::doubleClicked, this, &ValueCommands::iconCommand);
    connect(palette.icon(kIconRepeat), &PictureWidget::editRequested, this, &ValueCommands::keyCommand);
}

void ValueCommands::iconCommand(PictureWidget *icon)
{
    // The tag decides which dialog opens, and for a preset also which number it has; a tag of
    // another category does nothing.
    if (category(icon->tag()) == kCatRepeat)
        editRepeatCount();
    else if (category(icon->tag()) == kCatTimePreset)
        editPresetTime(codeIndex(icon->tag()));
}

void ValueCommands::keyCommand(PictureWidget *icon)
{
    // A key can arrive while the mouse holds an icon, and a modal dialog would then open in the
    // middle of the drag.
    if (!mDrag.isDragging())
        iconCommand(icon);
}

void ValueCommands::editPresetTime(int k)
{
    // Tested before presets[k] is read below. A number out of range shows no dialog but still
    // reaches the document, in the same form as a cancel.
    if (k < 0 || k >= kPresetCount) {
        mDocument.editPresetTime(k, std::nullopt);
        return;
    }
    TimePresetDialog dialog(k, mDocument.menu().presets[k], mWindow);
    if (!ask(dialog, mWindow, [this, k](int time) { mDocument.editPresetTime(k, time); }))
        mDocument.editPresetTime(k, std::nullopt);
}

void ValueCommands::editRepeatCount()
{
    RepeatCountDialog dialog(mDocument.menu().repeatCount, mWindow);
    // As with a preset, the document is called on either outcome: a count from inside the dialog,
    // or nullopt once it has closed without one.
    if (!ask(dialog, mWindow, [this](int count) { mDocument.editRepeatCount(count); }))
        mDocument.editRepeatCount(std::nullopt);
}

} // namespace robomichi
