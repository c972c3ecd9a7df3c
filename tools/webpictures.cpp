// Renders every picture the browser editor shows, from the desktop's own
// picture code, into PNG files for the site: <folder>/<key>@<r>x.png at the
// device pixel ratios 1, 2 and 3, named by the keys the core's cell views use
// (icon-<n>, empty-<lane>, blocked-<lane>, unknown-<lane>, repeat-start), the
// lane headers, the end cover, the cursors, the dialogs' art and the program
// icon. The repeat lane's repeat picture carries the menu's repeat count, so
// its 256 forms (000 to 255) go into one sheet per ratio, 16 to a row.
// <folder>/pictures.json lists every key with its logical size (and a
// cursor's hot spot) so the page lays pictures out before they load.
// Usage: webpictures <folder>
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTextStream>

#include <functional>

using namespace robomichi;

namespace {

const qreal kRatios[] = {1.0, 2.0, 3.0};
using Painter = std::function<QPixmap(qreal)>;

QString gFolder;
QJsonObject gIndex;
bool gFailed = false;

bool write(const QPixmap &p, const QString &name)
{
    const QString file = gFolder + QLatin1Char('/') + name;
    if (!p.save(file, "PNG", 9)) {
        QTextStream(stderr) << "cannot write " << file << "\n";
        gFailed = true;
        return false;
    }
    return true;
}

void picture(const QString &key, const Painter &paint)
{
    QSize size;
    for (qreal r : kRatios) {
        const QPixmap p = paint(r);
        if (r == 1.0)
            size = p.deviceIndependentSize().toSize();
        write(p, QStringLiteral("%1@%2x.png").arg(key).arg(int(r)));
    }
    gIndex.insert(key, QJsonObject{{QStringLiteral("w"), size.width()}, {QStringLiteral("h"), size.height()}});
}

void cursor(const QString &key, const std::function<QCursor(qreal)> &make)
{
    QSize size;
    QPoint hot;
    for (qreal r : kRatios) {
        const QCursor c = make(r);
        const QPixmap p = c.pixmap();
        if (r == 1.0) {
            size = p.deviceIndependentSize().toSize();
            hot = c.hotSpot();
        }
        write(p, QStringLiteral("%1@%2x.png").arg(key).arg(int(r)));
    }
    gIndex.insert(key, QJsonObject{{QStringLiteral("w"), size.width()}, {QStringLiteral("h"), size.height()},
                                   {QStringLiteral("hotX"), hot.x()}, {QStringLiteral("hotY"), hot.y()}});
}

// The repeat pictures of every count a dialog can set, 16 to a row.
void repeatSheet()
{
    constexpr int kPerRow = 16, kCounts = 256;
    QSize cell;
    for (qreal r : kRatios) {
        const QPixmap first = Pictures::smallRepeat(0, r);
        cell = first.deviceIndependentSize().toSize();
        QPixmap sheet(QSize(cell.width() * kPerRow, cell.height() * (kCounts / kPerRow)) * r);
        sheet.setDevicePixelRatio(r);
        sheet.fill(Qt::transparent);
        QPainter g(&sheet);
        for (int n = 0; n < kCounts; ++n)
            g.drawPixmap(QPoint((n % kPerRow) * cell.width(), (n / kPerRow) * cell.height()), Pictures::smallRepeat(n, r));
        g.end();
        write(sheet, QStringLiteral("repeat-sheet@%1x.png").arg(int(r)));
    }
    gIndex.insert(QStringLiteral("repeat-sheet"),
                  QJsonObject{{QStringLiteral("w"), cell.width()}, {QStringLiteral("h"), cell.height()},
                              {QStringLiteral("perRow"), kPerRow}, {QStringLiteral("counts"), kCounts}});
}

} // namespace

int main(int argc, char **argv)
{
    // Drawing needs no display: the build may run where there is none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: webpictures <folder>\n";
        return 2;
    }
    gFolder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(gFolder)) {
        QTextStream(stderr) << "cannot make " << gFolder << "\n";
        return 1;
    }
    using namespace Pictures;
    for (int n = 1; n <= 27; ++n)
        picture(QStringLiteral("icon-%1").arg(n), [n](qreal r) { return paletteIcon(n, r); });
    picture(QStringLiteral("empty-repeat"), [](qreal r) { return emptySmallCell(r); });
    picture(QStringLiteral("blocked-repeat"), [](qreal r) { return blockedSmallCell(r); });
    picture(QStringLiteral("unknown-repeat"), [](qreal r) { return unknownSmallCell(r); });
    picture(QStringLiteral("repeat-start"), [](qreal r) { return smallRepeatStart(r); });
    for (const char *lane : {"action", "condition"}) {
        const QString l = QLatin1String(lane);
        picture(QStringLiteral("empty-") + l, [](qreal r) { return emptyLargeCell(r); });
        picture(QStringLiteral("blocked-") + l, [](qreal r) { return blockedLargeCell(r); });
        picture(QStringLiteral("unknown-") + l, [](qreal r) { return unknownLargeCell(r); });
    }
    repeatSheet();
    picture(QStringLiteral("header-repeat-main"), [](qreal r) { return repeatHeaderMain(r); });
    picture(QStringLiteral("header-repeat-sub1"), [](qreal r) { return repeatHeaderSub1(r); });
    picture(QStringLiteral("header-repeat-sub2"), [](qreal r) { return repeatHeaderSub2(r); });
    picture(QStringLiteral("header-action-main"), [](qreal r) { return actionHeaderMain(r); });
    picture(QStringLiteral("header-action-sub"), [](qreal r) { return actionHeaderSub(r); });
    picture(QStringLiteral("header-condition"), [](qreal r) { return conditionHeader(r); });
    picture(QStringLiteral("end-cover"), [](qreal r) { return endCover(r); });
    picture(QStringLiteral("target"), [](qreal r) { return targetPicture(r); });
    picture(QStringLiteral("digit-dialog"), [](qreal r) { return digitDialogBackground(r); });
    picture(QStringLiteral("button-plus"), [](qreal r) { return plusButton(r); });
    picture(QStringLiteral("button-minus"), [](qreal r) { return minusButton(r); });
    picture(QStringLiteral("button-ok"), [](qreal r) { return okButton(r); });
    picture(QStringLiteral("button-cancel"), [](qreal r) { return cancelButton(r); });
    picture(QStringLiteral("message-band"), [](qreal r) { return messageBand(r); });
    picture(QStringLiteral("message-button-band"), [](qreal r) { return messageButtonBand(r); });
    picture(QStringLiteral("button-yes"), [](qreal r) { return yesButton(r); });
    picture(QStringLiteral("button-no"), [](qreal r) { return noButton(r); });
    picture(QStringLiteral("transfer-instructions"), [](qreal r) { return transferInstructions(r); });
    picture(QStringLiteral("button-abort-transfer"), [](qreal r) { return abortTransferButton(r); });
    picture(QStringLiteral("about"), [](qreal r) { return aboutPicture(r); });
    cursor(QStringLiteral("cursor-drag"), [](qreal r) { return dragCursor(r); });
    cursor(QStringLiteral("cursor-palette"), [](qreal r) { return paletteCursor(r); });

    // The program icon, for the page and the installed app.
    const QIcon icon = programIcon();
    for (int px : {48, 192, 512}) {
        const QPixmap p = icon.pixmap(QSize(px, px));
        write(px == 48 ? p : p.scaled(px, px, Qt::KeepAspectRatio, Qt::SmoothTransformation),
              px == 48 ? QStringLiteral("program-icon@1x.png") : QStringLiteral("program-icon-%1.png").arg(px));
    }

    QFile index(gFolder + QStringLiteral("/pictures.json"));
    if (!index.open(QIODevice::WriteOnly) || index.write(QJsonDocument(gIndex).toJson(QJsonDocument::Compact)) < 0) {
        QTextStream(stderr) << "cannot write pictures.json\n";
        return 1;
    }
    return gFailed ? 1 : 0;
}
