// robomichi-cli run: the run preview on the command line. The menu runs on a
// course exactly as in the preview window (the same robot, the same default
// assumptions) and the run's record is printed: its events as text, or the
// robot's pose every 10 ms of robot time as CSV.

#include "clitool.h"

#include "clitext.h"
#include "course.h"
#include "coursepicture.h"
#include "encoder.h"
#include "inputfile.h"
#include "robotrun.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace robomichi {

namespace {

std::string number(double v, int decimals = 1)
{
    // No "-0.0": a value that rounds to zero prints as zero.
    return unsignedZeroText(v, decimals);
}

// Heading in 0 ≤ h < 360.
double heading(double h)
{
    // fmod keeps the sign of its first argument: -90 stays -90 here and the full turn added below
    // makes it 270.
    double r = std::fmod(h, 360.0);
    if (r < 0)
        r += 360.0;
    // With one decimal a heading from 359.95 up would print as 360.0, so it counts as 0: 359.97
    // gives 0.0, while 359.9 stays.
    return r >= 360.0 - 0.05 ? 0.0 : r;
}

std::string poseText(const RobotPose &p)
{
    return "x " + number(p.x) + " y " + number(p.y) + " heading " + number(heading(p.heading));
}

std::string sensorText(const SensorReading &s)
{
    return std::string("左 ") + (s.leftBlack ? "黒" : "白") + " 右 " + (s.rightBlack ? "黒" : "白");
}

std::string eventLine(const RunEvent &e, const RobotAssumptions &a)
{
    std::string what;
    switch (e.kind) {
    case RunEvent::Kind::StepStarted:
        what = runStepText(e);
        // The pass is added only when it is above 0; other steps show their text alone.
        if (e.repeatPass > 0)
            what += " (" + repeatPassText(e.repeatPass, e.repeatCount) + ")";
        break;
    case RunEvent::Kind::SensorsChanged: what = "センサー"; break;
    case RunEvent::Kind::TouchPressed: what = "タッチセンサーが押されました"; break;
    case RunEvent::Kind::Notice: what = runNoticeText(e.notice); break;
    case RunEvent::Kind::Ended: what = "終了: " + runEndText(e.end, a); break;
    }
    return number(e.timeMs / 1000.0, 3) + " s  " + what + "  | " + poseText(e.pose) + " | " + sensorText(e.sensors) + "\n";
}

// A finite number, the whole text but for blanks around it.
bool parseNumber(std::string text, double *value)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.back()))
        text.pop_back();
    std::size_t first = 0;
    while (first < text.size() && blank(text[first]))
        ++first;
    text.erase(0, first);
    if (text.empty())
        return false;
    // strtod stops at the first character it can't use, so "12cm" leaves the end pointer before
    // the end of the text and is refused. "nan" is refused as not finite, and so is "1e999", which
    // overflows to infinity. The caller's value is written only on success.
    char *end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(v))
        return false;
    *value = v;
    return true;
}

// "X,Y,HEADING": three numbers.
bool parseStart(const std::string &text, RobotPose *pose)
{
    double v[3];
    std::size_t from = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = text.find(',', from);
        // The first two numbers must be followed by a comma and the third must not: "1,2" fails on
        // its second number, "1,2,3,4" on its third.
        if ((i < 2) != (comma != std::string::npos))
            return false;
        if (!parseNumber(text.substr(from, comma == std::string::npos ? std::string::npos : comma - from), &v[i]))
            return false;
        // After the third number comma is npos and this wraps to 0, which does no harm because the
        // loop ends there.
        from = comma + 1;
    }
    *pose = {v[0], v[1], v[2]};
    return true;
}

std::string fileNameOf(const std::string &path)
{
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

// Checks go from cheap to costly: options, the number of files, the course, the start, and only
// then the menu file. The run itself starts when all of them have passed. Errors in how the
// command was written go through usageError; a course file that exists but can't be used gives
// kExitFileError.
int CliTool::runMenu(const std::vector<std::string> &args)
{
    const CliArgs parsed(args, {{"course", true}, {"width-cm", true}, {"start", true}, {"seconds", true}, {"format", true}});
    if (!parsed.firstUnknown().empty())
        return usageError("unknown option '" + parsed.firstUnknown() + "' for run");

    const std::string courseError = "--course needs oval, line, eight, blank or a course picture (PNG or JPEG)";
    const std::string widthError = "--width-cm needs a width above 0 and at most " + fixedText(kCoursePictureMaxWidthCm, 0);
    const std::string startError =
        "--start needs X,Y,HEADING on the sheet: millimetres from its top left corner and degrees clockwise from up";
    const std::string secondsError = "--seconds needs a time of at least 0.001 and at most 86400";
    const std::string formatError = "--format needs text or csv";
    const std::pair<const char *, const std::string *> valueErrors[] = {
        {"course", &courseError}, {"width-cm", &widthError}, {"start", &startError},
        {"seconds", &secondsError}, {"format", &formatError}};
    // An option without its value gets the same message as one with a bad value, and is reported
    // before the files are counted.
    for (const auto &[name, error] : valueErrors) {
        if (parsed.missingValue(name))
            return usageError(*error);
    }

    const std::vector<std::string> &files = parsed.positional();
    if (files.size() != 1)
        return usageError(files.empty() ? "run needs a FILE.dat" : "run takes one FILE.dat, not " + std::to_string(files.size()));
    const std::string format = parsed.value("format");
    if (parsed.isSet("format") && format != "text" && format != "csv")
        return usageError("unknown format '" + format + "': use text or csv");

    RobotAssumptions assumptions;
    if (parsed.isSet("seconds")) {
        double s = 0;
        // The run keeps time in whole milliseconds: a shorter limit would be none.
        if (!parseNumber(parsed.value("seconds"), &s) || !(s >= 0.001) || s > 24 * 3600)
            return usageError(secondsError);
        assumptions.timeLimitS = s;
    }

    // The course: a built-in one by name, or a picture of a given width.
    Course course;
    std::string courseName = parsed.isSet("course") ? parsed.value("course") : std::string("oval");
    // A built-in name wins over a file of the same name. A width is refused here rather than
    // ignored, since it only applies to a picture.
    if (const auto builtin = Course::builtinByName(courseName)) {
        if (parsed.isSet("width-cm"))
            return usageError("--width-cm is for a course picture, not the built-in '" + courseName + "'");
        course = Course::builtin(*builtin);
    } else {
        // What the name is comes first: an unknown name is no file, and a
        // special file is never opened (a pipe would wait, a device be read
        // for ever).
        const InputFile file = inspectInputFile(courseName);
        switch (file.status) {
        case InputFile::Status::Ok:
            break;
        case InputFile::Status::Missing:
            return usageError("unknown course '" + courseName
                              + "': not oval, line, eight or blank, and no such file");
        case InputFile::Status::NotRegular:
            printError(courseName + ": is " + file.kind + ", not a course picture");
            return kExitFileError;
        case InputFile::Status::CannotOpen:
            printError(courseName + ": cannot be opened: " + file.reason);
            return kExitFileError;
        case InputFile::Status::CannotRead:
            printError(courseName + ": cannot be read: " + file.reason);
            return kExitFileError;
        }
        // The width is asked for only once the file is known to be there, so a mistyped course
        // name is reported as unknown and not as a missing width.
        if (!parsed.isSet("width-cm"))
            return usageError("a course picture needs --width-cm W (its width in centimetres)");
        double width = 0;
        if (!parseNumber(parsed.value("width-cm"), &width) || !(width > 0) || width > kCoursePictureMaxWidthCm)
            return usageError(widthError);
        // The size found by the inspection settles this before the picture reader is called; the
        // Empty case below gives the same message when the reader itself reports it.
        if (file.size == 0) {
            printError(courseName + ": the file is empty, not a course picture");
            return kExitFileError;
        }
        const CoursePicture picture = readCoursePicture(courseName, width);
        switch (picture.error) {
        case CoursePicture::Error::None:
            break;
        case CoursePicture::Error::Empty:
            printError(courseName + ": the file is empty, not a course picture");
            return kExitFileError;
        case CoursePicture::Error::NotAnImage:
            printError(courseName + ": not a picture this program reads (PNG or JPEG): " + picture.reason);
            return kExitFileError;
        case CoursePicture::Error::TooLarge:
            printError(courseName + ": too large (" + std::to_string(picture.width) + " x " + std::to_string(picture.height)
                       + " pixels): at most " + std::to_string(Course::kMaxSide) + " pixels a side and "
                       + std::to_string(Course::kMaxPixels) + " in all");
            return kExitFileError;
        case CoursePicture::Error::NoReader:
            printError(courseName + ": course pictures are read by the desktop build of robomichi-cli; this one runs "
                                    "the built-in courses oval, line, eight and blank");
            return kExitFileError;
        }
        course = picture.course;
        // From here on only the file name is needed, for the heading of the text record. The error
        // messages above name the path as it was given, so this has to come after them.
        courseName = fileNameOf(courseName);
    }

    RobotPose start = course.suggestedStart();
    if (parsed.isSet("start")) {
        RobotPose given;
        // Text that isn't three numbers and a pose that usableStart turns down both end up as
        // nullopt and share one message. The pose used is the one usableStart returns, not the one
        // that was typed.
        const std::optional<RobotPose> usable =
            parseStart(parsed.value("start"), &given) ? usableStart(given.x, given.y, given.heading, course)
                                                       : std::nullopt;
        if (!usable)
            return usageError(startError);
        start = *usable;
    }

    // A non-zero outcome of load is passed on as the exit code, and the run isn't built.
    Loaded l;
    if (const int status = load(files.front(), l, false); status != kExitOk)
        return status;

    RobotRun run(encodeMenu(l.menu), course, start, assumptions, entryStepsOf(l.menu));
    // Both loops below cap their target time with this, so the last slice stops at the limit
    // instead of running past it.
    const long long limitMs = std::llround(RobotRun::timeLimitMs(assumptions));
    if (format == "csv") {
        std::string out = "time_ms,x_mm,y_mm,heading_deg,left_black,right_black\n";
        auto row = [&] {
            const RobotPose &p = run.pose();
            const SensorReading s = run.sensors();
            out += std::to_string(run.timeMs()) + ',' + number(p.x, 2) + ',' + number(p.y, 2) + ','
                + number(heading(p.heading), 2) + ',' + (s.leftBlack ? '1' : '0') + ',' + (s.rightBlack ? '1' : '0')
                + '\n';
        };
        // The start state gets its row before the robot moves.
        row();
        // Ends with the run, or early once mOutError holds a message, so a long run isn't computed
        // for output that can't be written.
        while (!run.ended() && mOutError.empty()) {
            run.runUntil(std::min<long long>(limitMs, run.timeMs() + 10));
            // Rows fall on multiples of 10 ms, plus one at the end whatever its time: a run that
            // ends at 25 ms gives rows at 10, 20 and 25 after the first.
            if (run.timeMs() % 10 == 0 || run.ended())
                row();
            // Rows are gathered and printed in blocks of a little over 1 MiB, which keeps memory
            // bounded on long runs; the print after the loop writes what is left.
            if (out.size() > (1 << 20)) {
                print(out);
                out.clear();
            }
        }
        print(out);
    } else {
        std::string text = "コース " + courseName + " (" + number(course.widthMm() / 10) + " × "
            + number(course.heightMm() / 10) + " cm)、スタート " + poseText(start) + "\n";
        // Counts the events already written. The run's event list is read again from this index
        // after every slice, so no event is printed twice.
        std::size_t shown = 0;
        while (mOutError.empty()) {
            // Slices of one second of robot time: events are printed as the run goes on, not all
            // at its end.
            run.runUntil(std::min<long long>(limitMs, run.timeMs() + 1000));
            const auto &events = run.events();
            for (; shown < events.size(); ++shown)
                text += eventLine(events[shown], assumptions);
            print(text);
            text.clear();
            // Tested after printing, so the events of the last slice, the end among them, are
            // still written.
            if (run.ended())
                break;
        }
    }
    // Only a run that reached the end of the main list counts as success; any other end reason,
    // such as the time limit, gives kExitWarnings.
    return run.endReason() == RunEnd::MainListEnded ? kExitOk : kExitWarnings;
}

} // namespace robomichi
