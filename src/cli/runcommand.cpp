// robomichi-cli run: the run preview on the command line. The menu runs on a
// course exactly as in the preview window (the same robot, the same default
// assumptions) and the run's record is printed: its events as text, or the
// robot's pose every 10 ms of robot time as CSV.

#include "clitool.h"

#include "course.h"
#include "courseimage.h"
#include "encoder.h"
#include "qtstd.h"
#include "robotrun.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include <cmath>

namespace robomichi {

namespace {

QString number(double v, int decimals = 1)
{
    // No "-0.0": a value that rounds to zero prints as zero.
    const QString s = QString::number(v, 'f', decimals);
    return s.startsWith(QLatin1Char('-')) && s.toDouble() == 0 ? s.mid(1) : s;
}

// Heading in 0 ≤ h < 360.
double heading(double h)
{
    double r = std::fmod(h, 360.0);
    if (r < 0)
        r += 360.0;
    return r >= 360.0 - 0.05 ? 0.0 : r;
}

QString poseText(const RobotPose &p)
{
    return QStringLiteral("x %1 y %2 heading %3").arg(number(p.x), number(p.y), number(heading(p.heading)));
}

QString sensorText(const SensorReading &s)
{
    return QStringLiteral(u"左 %1 右 %2").arg(s.leftBlack ? u"黒"_qs : u"白"_qs, s.rightBlack ? u"黒"_qs : u"白"_qs);
}

QString eventLine(const RunEvent &e, const RobotAssumptions &a)
{
    QString what;
    switch (e.kind) {
    case RunEvent::Kind::StepStarted:
        what = toQString(runStepText(e));
        if (e.repeatPass > 0)
            what += QStringLiteral(" (") + toQString(repeatPassText(e.repeatPass, e.repeatCount)) + QLatin1Char(')');
        break;
    case RunEvent::Kind::SensorsChanged: what = QStringLiteral(u"センサー"); break;
    case RunEvent::Kind::TouchPressed: what = QStringLiteral(u"タッチセンサーが押されました"); break;
    case RunEvent::Kind::Notice: what = toQString(runNoticeText(e.notice)); break;
    case RunEvent::Kind::Ended: what = QStringLiteral(u"終了: ") + toQString(runEndText(e.end, a)); break;
    }
    return QStringLiteral("%1 s  %2  | %3 | %4\n")
        .arg(number(e.timeMs / 1000.0, 3), what, poseText(e.pose), sensorText(e.sensors));
}

// "X,Y,HEADING": three numbers, a place on the course.
bool parseStart(const QString &text, const Course &course, RobotPose *pose)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return false;
    double v[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        v[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok)
            return false;
    }
    const std::optional<RobotPose> start = usableStart(v[0], v[1], v[2], course);
    if (start)
        *pose = *start;
    return start.has_value();
}

} // namespace

int CliTool::runMenu(const QStringList &args)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption courseOption(QStringLiteral("course"), QString(), QStringLiteral("COURSE"));
    const QCommandLineOption widthOption(QStringLiteral("width-cm"), QString(), QStringLiteral("W"));
    const QCommandLineOption startOption(QStringLiteral("start"), QString(), QStringLiteral("X,Y,HEADING"));
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QString(), QStringLiteral("S"));
    const QCommandLineOption formatOption(QStringLiteral("format"), QString(), QStringLiteral("text|csv"));
    parser.addOptions({courseOption, widthOption, startOption, secondsOption, formatOption});
    if (!parser.parse(QStringList{QStringLiteral("robomichi-cli")} + args)) {
        if (!parser.unknownOptionNames().isEmpty())
            return usageError(QStringLiteral("unknown option '%1' for run").arg(parser.unknownOptionNames().first()));
        return usageError(parser.errorText());
    }

    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return usageError(files.isEmpty() ? QStringLiteral("run needs a FILE.dat")
                                          : QStringLiteral("run takes one FILE.dat, not %1").arg(files.size()));
    const QString format = parser.value(formatOption);
    if (parser.isSet(formatOption) && format != QLatin1String("text") && format != QLatin1String("csv"))
        return usageError(QStringLiteral("unknown format '%1': use text or csv").arg(format));

    RobotAssumptions assumptions;
    if (parser.isSet(secondsOption)) {
        bool ok = false;
        const double s = parser.value(secondsOption).toDouble(&ok);
        if (!ok || !(s > 0) || s > 24 * 3600)
            return usageError(QStringLiteral("--seconds needs a time above 0 and at most 86400"));
        assumptions.timeLimitS = s;
    }

    // The course: a built-in one by name, or a picture of a given width.
    Course course;
    QString courseName = parser.isSet(courseOption) ? parser.value(courseOption) : QStringLiteral("oval");
    if (const auto builtin = Course::builtinByName(toStdString(courseName))) {
        if (parser.isSet(widthOption))
            return usageError(QStringLiteral("--width-cm is for a course picture, not the built-in '%1'").arg(courseName));
        course = Course::builtin(*builtin);
    } else {
        if (!parser.isSet(widthOption))
            return usageError(QStringLiteral("a course picture needs --width-cm W (its width in centimetres)"));
        bool ok = false;
        const double width = parser.value(widthOption).toDouble(&ok);
        if (!ok || !(width > 0) || width > kMaxCourseWidthCm)
            return usageError(QStringLiteral("--width-cm needs a width above 0 and at most %1").arg(kMaxCourseWidthCm));
        const CourseImage image = loadCourseImage(courseName, width);
        switch (image.error) {
        case CourseImage::Error::None:
            break;
        case CourseImage::Error::Missing:
            printError(QStringLiteral("%1: no such file").arg(courseName));
            return kExitFileError;
        case CourseImage::Error::Empty:
            printError(QStringLiteral("%1: the file is empty, not a course picture").arg(courseName));
            return kExitFileError;
        case CourseImage::Error::NotAnImage:
            printError(QStringLiteral("%1: not a picture this program reads (PNG or JPEG): %2").arg(courseName, image.reason));
            return kExitFileError;
        case CourseImage::Error::TooLarge:
            printError(QStringLiteral("%1: too large (%2 x %3 pixels): at most %4 pixels a side and %5 in all")
                           .arg(courseName)
                           .arg(image.pixelSize.width())
                           .arg(image.pixelSize.height())
                           .arg(Course::kMaxSide)
                           .arg(Course::kMaxPixels));
            return kExitFileError;
        case CourseImage::Error::BadWidth:
            return usageError(QStringLiteral("--width-cm needs a width above 0"));
        }
        course = image.course;
        courseName = QFileInfo(courseName).fileName();
    }

    RobotPose start = course.suggestedStart();
    if (parser.isSet(startOption) && !parseStart(parser.value(startOption), course, &start))
        return usageError(QStringLiteral("--start needs X,Y,HEADING on the sheet: millimetres from its top left corner and degrees clockwise from up"));

    Loaded l;
    if (const int status = load(files.first(), l, false); status != kExitOk)
        return status;

    RobotRun run(encodeMenuWithOrigins(l.menu), course, start, assumptions);
    const qint64 limitMs = qint64(std::llround(RobotRun::timeLimitMs(assumptions)));
    if (format == QLatin1String("csv")) {
        QByteArray out = "time_ms,x_mm,y_mm,heading_deg,left_black,right_black\n";
        auto row = [&] {
            const RobotPose &p = run.pose();
            const SensorReading s = run.sensors();
            out += QStringLiteral("%1,%2,%3,%4,%5,%6\n")
                       .arg(run.timeMs())
                       .arg(number(p.x, 2), number(p.y, 2), number(heading(p.heading), 2))
                       .arg(int(s.leftBlack))
                       .arg(int(s.rightBlack))
                       .toUtf8();
        };
        row();
        while (!run.ended()) {
            run.runUntil(qMin(limitMs, run.timeMs() + 10));
            if (run.timeMs() % 10 == 0 || run.ended())
                row();
            if (out.size() > (1 << 20)) {
                mOut.write(out);
                out.clear();
            }
        }
        mOut.write(out);
    } else {
        QString text = QStringLiteral(u"コース %1 (%2 × %3 cm)、スタート %4\n")
                           .arg(courseName, number(course.widthMm() / 10), number(course.heightMm() / 10), poseText(start));
        std::size_t shown = 0;
        while (true) {
            run.runUntil(qMin(limitMs, run.timeMs() + 1000));
            const std::vector<RunEvent> &events = run.events();
            for (; shown < events.size(); ++shown)
                text += eventLine(events[shown], assumptions);
            print(text);
            text.clear();
            if (run.ended())
                break;
        }
    }
    return run.endReason() == RunEnd::MainListEnded ? kExitOk : kExitWarnings;
}

} // namespace robomichi
