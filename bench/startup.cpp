// Start-up benchmark: time from process start to the main window shown and
// painted, and peak resident memory, for the editor and for a minimal Qt Widgets
// window with one Japanese label, each started as a fresh process several times
// in the same run. Prints the medians and the ratios editor / minimal.
//
//   bench_startup [runs]            drive the measurement (default 9 runs each)
//   bench_startup --child editor    one start of the editor window (internal)
//   bench_startup --child minimal   one start of the minimal window (internal)

#include "mainwindow.h"
#include "programsetup.h"

#include <QApplication>
#include <QLabel>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

std::int64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return std::int64_t(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

// Reports once the window has received and finished its first paint.
class PaintWatch : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !mSeen) {
            mSeen = true;
            QTimer::singleShot(0, [] {
                rusage ru{};
                getrusage(RUSAGE_SELF, &ru);
                std::printf("%lld %ld\n", static_cast<long long>(monotonicNs()), ru.ru_maxrss);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool mSeen = false;
};

int child(int argc, char **argv, bool editor)
{
    QApplication app(argc, argv);
    PaintWatch watch;
    std::unique_ptr<QWidget> window;
    if (editor) {
        robomichi::setUpApplication(app);
        window = std::make_unique<robomichi::MainWindow>();
    } else {
        QFont f;
        f.setFamilies({QStringLiteral("MS UI Gothic"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAGothic")});
        f.setPixelSize(11);
        app.setFont(f);
        window = std::make_unique<QWidget>();
        window->setWindowTitle(QStringLiteral("ロボミチ"));
        auto *label = new QLabel(QStringLiteral("ロボミチ　メニュー転送位置"), window.get());
        label->move(20, 20);
        window->resize(901, 507);
    }
    window->installEventFilter(&watch);
    window->show();
    return app.exec();
}

struct Sample { double ms; long rssKb; };

bool runOnce(const QString &self, const char *kind, Sample &out)
{
    QProcess p;
    const std::int64_t start = monotonicNs();
    p.start(self, {QStringLiteral("--child"), QString::fromLatin1(kind)});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return false;
    long long painted = 0;
    long rss = 0;
    if (std::sscanf(p.readAllStandardOutput().constData(), "%lld %ld", &painted, &rss) != 2)
        return false;
    out = {double(painted - start) / 1e6, rss};
    return true;
}

template<typename T> T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 3 && std::string(argv[1]) == "--child")
        return child(argc, argv, std::string(argv[2]) == "editor");

    QCoreApplication app(argc, argv);
    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 9;
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> editorMs, minimalMs;
    std::vector<long> editorKb, minimalKb;
    Sample s{};
    runOnce(self, "editor", s);  // warm the font and disk caches for both
    runOnce(self, "minimal", s);
    for (int i = 0; i < runs; ++i) {
        // Alternate the two so that machine noise hits both alike.
        if (!runOnce(self, "editor", s)) { std::fprintf(stderr, "editor run failed\n"); return 1; }
        editorMs.push_back(s.ms); editorKb.push_back(s.rssKb);
        if (!runOnce(self, "minimal", s)) { std::fprintf(stderr, "minimal run failed\n"); return 1; }
        minimalMs.push_back(s.ms); minimalKb.push_back(s.rssKb);
    }
    const double eT = median(editorMs), mT = median(minimalMs);
    const double eM = median(editorKb) / 1024.0, mM = median(minimalKb) / 1024.0;
    std::printf("platform: %s, runs: %d each\n", qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM", "default")), runs);
    std::printf("editor : start to painted %8.1f ms (median), peak RSS %7.1f MiB\n", eT, eM);
    std::printf("minimal: start to painted %8.1f ms (median), peak RSS %7.1f MiB\n", mT, mM);
    std::printf("ratio  : time %.2f (goal <= 1.5), memory %.2f (goal <= 1.3)\n", eT / mT, eM / mM);
    return 0;
}
