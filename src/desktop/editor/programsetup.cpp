#include "programsetup.h"

#include "abortflag.h"
#include "pictures.h"
#include "processsignals.h"
#include "programinfo.h"
#include "uifont.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace robomichi {

void setUpApplication(QApplication &app)
{
    app.setApplicationName(QStringLiteral("robomichi"));
    app.setApplicationDisplayName(QString());
    app.setWindowIcon(Pictures::programIcon());
    app.setFont(uiFont(11));
}

void setUpProgram(QApplication &app)
{
    processsignals::ignoreFileSizeLimitSignal();
    setUpProgramTexts(app);
    // The desktop entry's id, so a desktop ties the window to the entry's
    // name and icon.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopId));
    setUpApplication(app);
}

void endCleanlyOnSignals(QCoreApplication &app)
{
    processsignals::onEndRequest(app, [] {
        // A transfer stops at its next check; exit() leaves the main loop and
        // every modal loop inside it without a question (quit() would ask the
        // windows to close, and the question about unsaved changes would wait
        // for a user who has gone).
        setAbortFlag(true);
        QCoreApplication::exit(0);
    });
}

bool setUpProgramTexts(QCoreApplication &app)
{
    QCoreApplication::setApplicationName(QStringLiteral("robomichi"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    auto *qtTexts = new QTranslator(&app);
    if (!qtTexts->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete qtTexts;
        return false;
    }
    return QCoreApplication::installTranslator(qtTexts);
}

bool asksForInformationOnly(int argc, const char *const *argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        if (std::strcmp(a, "--") == 0)
            return false;
        for (const char *option : {"-h", "--help", "-?", "--help-all", "-v", "--version"}) {
            if (std::strcmp(a, option) == 0)
                return true;
        }
    }
    return false;
}

namespace {

// The program's command line: [FILE], --help, --version.
void describeCommandLine(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("ロボミチ: ライントレースロボットのメニューを作って転送します。"));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("開くメニューファイル (.dat)。「開く」と同じように読み込みます。"),
                                 QStringLiteral("[FILE]"));
}

} // namespace

void answerInformationRequest(const QCoreApplication &app)
{
    // Qt's own options for the window system (-platform, -display, …) are not
    // known without one; they are let through here, as the window system
    // would have taken them.
    // Read as whole words, so that a letter in "-reverse" is no "-v".
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(app.arguments());
    if (parser.isSet(QStringLiteral("help")) || parser.optionNames().contains(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

QString menuFileFromCommandLine(const QCoreApplication &app)
{
    QCommandLineParser parser;
    describeCommandLine(parser);
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs(qPrintable(QStringLiteral("robomichi: 開けるファイルは一つだけです。\n")), stderr);
        std::fputs(qPrintable(parser.helpText()), stderr);
        std::exit(1);
    }
    return files.value(0);
}

} // namespace robomichi
