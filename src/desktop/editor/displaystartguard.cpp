/*
 * Holds back Qt's messages during start and turns a fatal one into a single line about the
 * display. The constructor notes the requested platform and installs handle(), which reaches its
 * list through file-level variables because it has no object. A fatal message makes it pass the
 * whole list to displayProblem(), print the answer and exit. Otherwise release() restores the
 * earlier handler and replays the list in order.
 */
#include "displaystartguard.h"

#include <QRegularExpression>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace robomichi {
namespace {

// A copy of the category is kept, since the context's pointer need not outlast the handler call.
struct Held {
    QtMsgType type;
    QString category;
    QString text;
};

// One guard at a time: the message handler is a plain function.
QList<Held> *gHeld = nullptr;
QString gPlatform;

// The platform the command line or the environment asks for; empty for Qt's
// default.
QString requestedPlatform(int argc, const char *const *argv)
{
    // The arguments are read after the environment, so they override it, and the last of several
    // wins. An option with no value after it is ignored.
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            platform = QString::fromLocal8Bit(argv[i + 1]);
    }
    return platform;
}

} // namespace

QString displayProblem(const QStringList &qtMessages, const QString &platform, const QString &display,
                       const QString &waylandDisplay)
{
    static const QRegularExpression notFound(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    for (const QString &m : qtMessages) {
        const QRegularExpressionMatch match = notFound.match(m);
        if (!match.hasMatch())
            continue;
        // Qt's Wayland platforms are a package of their own, not always
        // installed.
        static const QStringList wayland{"wayland", "wayland-egl", "wayland-brcm", "wayland-xcomposite-egl",
                                         "wayland-xcomposite-glx"};
        if (wayland.contains(match.captured(1)))
            return QStringLiteral("画面の種類「%1」がないため、ウィンドウを開けません。パッケージ qt6-wayland を入れてください。")
                .arg(match.captured(1));
        return QStringLiteral("画面の種類「%1」がないため、ウィンドウを開けません。").arg(match.captured(1));
    }
    // Parameters after a colon are cut off: "wayland:x" counts as "wayland".
    const QString kind = platform.section(QLatin1Char(':'), 0, 0);
    if (kind.startsWith(QLatin1String("wayland"))) {
        return waylandDisplay.isEmpty() && kind == QLatin1String("wayland")
            ? QStringLiteral("Wayland のディスプレイに接続できません。")
            : QStringLiteral("Wayland のディスプレイ「%1」に接続できません。").arg(waylandDisplay);
    }
    if (display.isEmpty() && waylandDisplay.isEmpty())
        return QStringLiteral("ディスプレイがありません (DISPLAY が設定されていません)。画面のあるデスクトップで起動してください。");
    if (display.isEmpty())
        return QStringLiteral("X のディスプレイがありません (DISPLAY が設定されていません)。");
    return QStringLiteral("ディスプレイ「%1」に接続できません。").arg(display);
}

DisplayStartGuard::DisplayStartGuard(int argc, const char *const *argv)
{
    // A guard made while another holds the list stays inactive, and its release() does nothing.
    if (gHeld)
        return;
    // The list must exist before the handler is installed, because handle() drops messages without
    // one.
    gHeld = new QList<Held>;
    gPlatform = requestedPlatform(argc, argv);
    mPrevious = qInstallMessageHandler(&DisplayStartGuard::handle);
    mActive = true;
}

void DisplayStartGuard::release()
{
    if (!mActive)
        return;
    mActive = false;
    // The earlier handler must be back before the replay, or the messages would return to handle()
    // and be lost.
    qInstallMessageHandler(mPrevious);
    const QList<Held> held = std::move(*gHeld);
    delete gHeld;
    gHeld = nullptr;
    for (const Held &m : held) {
        // The context stores only a pointer, so this array must outlive the output call.
        const QByteArray category = m.category.toUtf8();
        const QMessageLogContext context(nullptr, 0, nullptr, category.constData());
        qt_message_output(m.type, context, m.text);
    }
}

void DisplayStartGuard::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (!gHeld)
        return;
    if (type != QtFatalMsg) {
        gHeld->append({type, QString::fromUtf8(context.category ? context.category : "default"), message});
        return;
    }
    QStringList messages;
    for (const Held &m : std::as_const(*gHeld))
        messages << m.text;
    // The fatal message was never held, so it is added here, after the earlier ones.
    messages << message;
    const QString line = QStringLiteral("robomichi: ")
        + displayProblem(messages, gPlatform, qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"))
        + QLatin1Char('\n');
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Nothing of the half-made application is cleaned up: it holds no user data.
    std::_Exit(1);
}

} // namespace robomichi
