#pragma once
// The two value commands of the palette: a double click or F2 on a time preset
// icon opens its time dialog, on the repeat icon the repeat count dialog. Each
// asks first and then calls the document's verb with the answer: the new value
// goes in while the dialog is still up, so every name a screen reader reads
// when the focus comes back is already the new one; a cancel records its undo
// level all the same, as the verb does.

#include <QObject>

class QWidget;

namespace robomichi {

class DragController;
class EditorDocument;
class Palette;
class PictureWidget;

class ValueCommands : public QObject
{
    Q_OBJECT
public:
    // The dialogs are centred on window; the icons are the palette's. F2 does
    // nothing while the mouse drags an icon.
    ValueCommands(QWidget *window, Palette &palette, EditorDocument &document, const DragController &drag);

    // Time preset k (0-8) and the repeat count.
    void editPresetTime(int k);
    void editRepeatCount();

private:
    void iconCommand(PictureWidget *icon);
    void keyCommand(PictureWidget *icon);

    QWidget *mWindow;
    EditorDocument &mDocument;
    const DragController &mDrag;
};

} // namespace robomichi
