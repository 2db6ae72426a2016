// How the weight log scales: loading, saving and adding a reading for logs of
// 10,000 to 1,000,000 rows, next to the floor of reading the same file's bytes
// and splitting them into lines with the standard library.
//
//   make bench            (or ./build/bench/tarnwell_bench)
#include "accounts/memberrecord.h"
#include "app/app.h"
#include "household/household.h"
#include "backup/snapshots.h"
#include "backup/ui/restorewindow.h"
#include "core/textfile.h"
#include "log/ui/chartwindow.h"
#include "log/ui/report.h"
#include "log/reportcontent.h"
#include "log/csv.h"
#include "log/importplan.h"
#include "log/logdate.h"
#include "log/logfile.h"
#include "log/logmerge.h"
#include "log/logmodel.h"
#include "log/logtrend.h"
#include "log/openmember.h"
#include "log/ui/window1.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <QThread>
#include <QtPlugin>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/stat.h>

namespace {

QTemporaryDir* prefs = nullptr;

QString memberName(int rows)
{
    return QStringLiteral("Bench %1").arg(rows);
}

QString logPath(int rows)
{
    return LogFile::path(memberName(rows));
}

// A log that looks like years of real readings: dates, weights with the odd
// fraction, and comments on about every third day. Its dates run through
// the century the short date's two-digit years cover again and again;
// `inOrder`, they run up to yesterday instead, a few readings a day for the
// longest logs.
void writeLog(int rows, bool inOrder = false)
{
    static const char* const comments[] = {
        "", "", "ran 3 miles", "", "body fat 21%, felt good", "", "party last night", "", "sugar 98"};
    const int perDay = 1 + rows / 30000;
    const QDate yesterday = QDate::currentDate().addDays(-1);
    std::ofstream out(logPath(rows).toStdString(), std::ios::binary);
    for (int i = 0; i < rows; ++i) {
        if (inOrder) {
            const QDate date = yesterday.addDays(-(rows - 1 - i) / perDay);
            out << date.month() << '-' << date.day() << '-' << date.year() % 100;
        } else {
            const int month = 1 + (i / 28) % 12, day = 1 + i % 28, year = 10 + (i / 336) % 90;
            out << month << '-' << day << '-' << year;
        }
        out << '\t' << 150 + (i * 7) % 31 << (i % 5 == 0 ? ".5" : "") << '\t' << comments[i % 9] << '\n';
    }
}

double residentMB(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::string(field).size())) / 1024.0;
    return 0;
}

// "Member Data" up to the window: the account opened, its log read.
void openMember(int rows)
{
    const QStringList cells = {memberName(rows).section(u' ', 0, 0), memberName(rows).section(u' ', 1),
                               QStringLiteral("M"), QStringLiteral("5"), QStringLiteral("11"),
                               QStringLiteral("1980-01-01"), QStringLiteral("False"), QStringLiteral("150"),
                               QStringLiteral("90807")};
    Household::get().openMember()->open(MemberRecord::fromList(cells), QDate::currentDate());
}

// Closed without writing, so that the next benchmark starts clean.
void closeMember()
{
    Household::get().openMember()->discard();
}

void BM_Floor_ReadAndSplitLines(benchmark::State& state)
{
    const std::string path = logPath(int(state.range(0))).toStdString();
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::istringstream text(buffer.str());
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);)
            lines.push_back(std::move(line));
        benchmark::DoNotOptimize(lines.data());
    }
}

void BM_LoadLogIntoModel(benchmark::State& state)
{
    const QString path = logPath(int(state.range(0)));
    LogModel model;
    for (auto _ : state) {
        model.setRows(LogFile::parse(core::readFile(path).data));
        benchmark::DoNotOptimize(model.rowCount());
    }
}

void BM_SaveLog(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const QList<LogRow> log = LogFile::parse(core::readFile(logPath(rows)).data);
    const QString out = prefs->filePath(QStringLiteral("saved.txt"));
    for (auto _ : state)
        benchmark::DoNotOptimize(core::replaceFile(out, LogFile::format(log)));
}

// Type a weight and press "Add Data to Table": append, indicators, save.
void BM_AddReading(benchmark::State& state)
{
    const int rows = int(state.range(0));
    writeLog(rows);
    openMember(rows);
    Window1* w = App::instance()->memberData();
    for (auto _ : state) {
        w->weightField()->setText(QStringLiteral("151"));
        w->AddData_Action();
    }
    delete w;
    closeMember();
    writeLog(rows);
}

// The same, then the event loop until it is idle: the trend and the
// doubtful readings worked out again, as the user waits for them. In a log
// in date order the new reading follows the others; in the other, today
// falls among them.
void BM_AddReadingAndSettle(benchmark::State& state)
{
    const int rows = int(state.range(0));
    writeLog(rows, state.range(1) != 0);
    openMember(rows);
    Window1* w = App::instance()->memberData();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w->weightField()->setText(QStringLiteral("151"));
        w->AddData_Action();
        QCoreApplication::processEvents();
    }
    delete w;
    closeMember();
    writeLog(rows);
}

// The peak resident memory counted from now on, not from earlier benchmarks
// (what they freed is given back to the system first).
void resetPeakMemory()
{
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

// "Member Data" on a long log: load, indicators, show, scroll to the end.
// Its peak memory is that of this benchmark alone.
void BM_OpenMember(benchmark::State& state)
{
    const int rows = int(state.range(0));
    resetPeakMemory();
    for (auto _ : state) {
        openMember(rows); // the Member Data window shows the member
        Window1* w = App::instance()->memberData();
        QCoreApplication::processEvents();
        state.PauseTiming();
        state.counters["resident_MB"] = residentMB("VmRSS:");
        state.counters["peak_resident_MB"] = residentMB("VmHWM:");
        delete w;
        closeMember();
        state.ResumeTiming();
    }
}

// The Weight Chart window for a long log: dates, trend, thinning, drawing;
// with the log just read (its dates and trend still to be worked out) or
// already worked out.
void BM_OpenChart(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const bool justRead = state.range(1) != 0;
    openMember(rows);
    Window1* w = App::instance()->memberData();
    OpenMember* member = Household::get().openMember();
    Household::get().trend()->readings();
    for (auto _ : state) {
        if (justRead) {
            state.PauseTiming();
            emit member->readAgain(); // as when the file was read again
            state.ResumeTiming();
        }
        w->Chart_Action();
        ChartWindow::existing()->repaint();
        state.PauseTiming();
        delete ChartWindow::existing();
        state.ResumeTiming();
    }
    delete w;
    closeMember();
}

// Switching the chart's range, drawn: each of the four ranges in turn.
void BM_SwitchChartRange(benchmark::State& state)
{
    const int rows = int(state.range(0));
    openMember(rows);
    Window1* w = App::instance()->memberData();
    w->Chart_Action();
    ChartWindow* chart = ChartWindow::existing();
    int range = 0;
    for (auto _ : state) {
        chart->setRange(ChartWindow::Range(range++ % 4));
        chart->repaint();
    }
    delete chart;
    delete w;
    closeMember();
}

// The member report of a long log, drawn into a PDF file: the summary page
// with its chart, the monthly summary and the readings of the last twelve
// months, as printed by default (tst_chart counts its pages).
void BM_ReportToPdf(benchmark::State& state)
{
    const int rows = int(state.range(0));
    openMember(rows);
    Report report;
    report.member = memberName(rows);
    report.range = QStringLiteral("Whole log");
    report.made = QDate::currentDate();
    report.chart = QImage(1000, 520, QImage::Format_ARGB32);
    report.chart.fill(Qt::white);
    report.rows = Household::get().openMember()->log()->rows();
    report.readings = ChartMath::readings(report.rows, QLocale(), QDate::currentDate());
    report.selection = ReportContent::select(report.readings, ReportContent::Span::Whole, QDate::currentDate(), false);
    report.weeklyRate = QStringLiteral("-0.5 lb/week");
    report.projection = QStringLiteral("Goal reached around Monday, May 4, 2027");
    const QString pdf = QDir(prefs->path()).filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        if (!report.draw(&printer, QStringLiteral("9:30 AM, 12/13/26")))
            state.SkipWithError("the report could not be drawn");
    }
    state.counters["MB"] = QFileInfo(pdf).size() / 1e6;
    QFile::remove(pdf);
    closeMember();
}

// A snapshot taken as the timed step; each goes again untimed, so that every
// one is made against the same newest snapshot.
void timeSnapshots(benchmark::State& state)
{
    for (auto _ : state) {
        const Snapshots::Taken taken = Snapshots::take(QStringLiteral("bench"), QDateTime::currentDateTime());
        state.PauseTiming();
        if (taken.error.isEmpty())
            QDir(taken.path).removeRecursively();
        else
            state.SkipWithError(qPrintable(taken.error));
        state.ResumeTiming();
    }
}

// Files written a moment ago are read again by the next snapshot, whatever
// their stat says (a change in the same tick of the clock would not show in
// it). The household files of a day's first snapshot were written long
// before; this lets the benchmark's files get as old.
void settle()
{
    QThread::msleep(100);
}

// A snapshot of a household of 6 members with 10,000 readings each: with
// the newest snapshot holding the same files (hard links), or with none
// (every file copied).
void BM_Snapshot(benchmark::State& state)
{
    const bool linked = state.range(0) == 0;
    // A preferences folder of its own, without the long logs of the other benchmarks.
    QTemporaryDir household;
    qputenv("XDG_CONFIG_HOME", household.path().toUtf8());
    const QDir prefsDir(household.path());
    for (int m = 0; m < 6; ++m) {
        QList<LogRow> log;
        for (int i = 0; i < 10000; ++i)
            log.append(LogRow(QStringLiteral("%1-%2-%3").arg(1 + i % 12).arg(1 + i % 28).arg(10 + i / 336),
                              QString::number(150 + i % 31), i % 3 ? QString() : QStringLiteral("walked")));
        core::replaceFile(prefsDir.filePath(LogFile::fileName(QStringLiteral("Member %1").arg(m))),
                          LogFile::format(log));
    }
    const QString backups = Snapshots::folder();
    QDir(backups).removeRecursively();
    if (linked) {
        settle();
        Snapshots::take(QStringLiteral("the one before"), QDateTime::currentDateTime().addSecs(-60));
    }
    timeSnapshots(state);
    QDir(backups).removeRecursively();
    qputenv("XDG_CONFIG_HOME", prefs->path().toUtf8());
}

// The day's first snapshot of a household whose member has a log of
// 1,000,000 readings that has not changed since the last snapshot (arg 0),
// next to the floor of looking at the household's files (arg 1: the data
// files listed and each one's stat).
void BM_SnapshotLongLogUnchanged(benchmark::State& state)
{
    const bool floor = state.range(0) == 1;
    QTemporaryDir household;
    qputenv("XDG_CONFIG_HOME", household.path().toUtf8());
    const int rows = 1000000;
    writeLog(rows);
    core::replaceFile(
        QDir(household.path()).filePath(QStringLiteral("tarnwell-accounts.txt")),
        QStringLiteral("Bench\t%1\tF\t5\t4\t1970-03-09\tFalse\t130\t90807\n").arg(rows).toUtf8());
    const QString backups = Snapshots::folder();
    QDir(backups).removeRecursively();
    settle();
    const Snapshots::Taken before =
        Snapshots::take(QStringLiteral("yesterday's"), QDateTime::currentDateTime().addDays(-1));
    if (!before.error.isEmpty())
        state.SkipWithError(qPrintable(before.error));
    if (floor) {
        for (auto _ : state)
            for (const QString& file : Snapshots::dataFiles()) {
                struct stat info = {};
                benchmark::DoNotOptimize(::stat(QFile::encodeName(core::dataFile(file)).constData(), &info));
            }
    } else {
        timeSnapshots(state);
    }
    QDir(backups).removeRecursively();
    qputenv("XDG_CONFIG_HOME", prefs->path().toUtf8());
}

// The Restore window opening on 220 snapshots of a household of 3 members
// with 60,000 readings each: snapshots that record their members and
// readings, or older ones that do not (their logs are read for the rows
// shown).
void BM_OpenRestoreWindow(benchmark::State& state)
{
    const bool recorded = state.range(0) == 0;
    QTemporaryDir household;
    qputenv("XDG_CONFIG_HOME", household.path().toUtf8());
    const QDir prefsDir(household.path());
    QByteArray accounts;
    for (int m = 0; m < 3; ++m) {
        QList<LogRow> log;
        for (int i = 0; i < 60000; ++i)
            log.append(LogRow(QStringLiteral("%1-%2-%3").arg(1 + i % 12).arg(1 + i % 28).arg(10 + i / 336),
                              QString::number(150 + i % 31), i % 3 ? QString() : QStringLiteral("walked")));
        core::replaceFile(prefsDir.filePath(LogFile::fileName(QStringLiteral("Member %1").arg(m))),
                          LogFile::format(log));
        accounts += QStringLiteral("Member\t%1\tF\t5\t4\t1970-03-09\tFalse\t130\t90807\n").arg(m).toUtf8();
    }
    core::replaceFile(prefsDir.filePath(QStringLiteral("tarnwell-accounts.txt")), accounts);
    const QString backups = Snapshots::folder();
    QDir(backups).removeRecursively();
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 220; i > 0; --i) {
        const Snapshots::Taken taken = Snapshots::take(QStringLiteral("bench"), now.addSecs(-60 * i));
        if (!recorded)
            core::replaceFile(QDir(taken.path).filePath(QStringLiteral("reason.txt")), "bench\n");
    }
    for (auto _ : state) {
        RestoreWindow window;
        window.show();
        QCoreApplication::processEvents();
    }
    QDir(backups).removeRecursively();
    qputenv("XDG_CONFIG_HOME", prefs->path().toUtf8());
}

// A file of 100,000 readings in kilograms from another tracker, ten a day,
// oldest first or newest first.
QByteArray importFile(bool newestFirst)
{
    QByteArray csv = "Date,Weight (kg),Note\n";
    const QDate first(1999, 6, 1);
    for (int n = 0; n < 100000; ++n) {
        const int i = newestFirst ? 99999 - n : n;
        csv += first.addDays(i / 10).toString(Qt::ISODate).toLatin1() + ',' + QByteArray::number(60 + i % 300 / 10.0) +
               (i % 7 == 0 ? ",after the run\n" : ",\n");
    }
    return csv;
}

// Importing 100,000 readings into a 100,000-row log: reading both files (the
// floor, arg 0/1 for the file's order) against reading them, planning the
// import and merging it (arg 2/3).
void BM_Import(benchmark::State& state)
{
    const bool newestFirst = state.range(0) % 2 == 1, merge = state.range(0) >= 2;
    const QByteArray file = importFile(newestFirst);
    const QString path = logPath(100000);
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QDate today(2026, 12, 13);
    for (auto _ : state) {
        const QList<LogRow> log = LogFile::parse(core::readFile(path).data);
        const Csv::Import import = Csv::importLog(file, us, today, Csv::usualPounds(log));
        if (merge) {
            LogDate::Reader reader(us, today);
            const LogMerge::DateOf dateOf = [&](const LogRow& row) {
                return reader(row.cellBytes(LogRow::Date));
            };
            const ImportPlan plan(import, log, dateOf, Units::Weight::Pounds);
            benchmark::DoNotOptimize(LogMerge::inDateOrder(log, plan.newRows(), dateOf).size());
        }
        benchmark::DoNotOptimize(import.readings.size());
    }
}

} // namespace

BENCHMARK(BM_Snapshot)->ArgName("copied")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotLongLogUnchanged)->ArgName("floor")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenRestoreWindow)->ArgName("old")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);
#define SIZES ->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)
BENCHMARK(BM_Floor_ReadAndSplitLines) SIZES;
BENCHMARK(BM_LoadLogIntoModel) SIZES;
BENCHMARK(BM_SaveLog) SIZES;
BENCHMARK(BM_AddReading) SIZES;
BENCHMARK(BM_AddReadingAndSettle)->ArgNames({"rows", "inOrder"})->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenMember) SIZES->Iterations(3);
BENCHMARK(BM_OpenChart)->ArgNames({"rows", "justRead"})->ArgsProduct({{10000, 100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SwitchChartRange)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_Import)->ArgName("merged*2+newestFirst")->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportToPdf)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

Q_IMPORT_PLUGIN(ChartWindows)
Q_IMPORT_PLUGIN(PlatformPrinting)

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    prefs = &dir;
    qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toUtf8());
    // One locale whatever the shell's: US English, whose short date (M/d/yy)
    // is the form the benchmark's logs are written in, so that their dates
    // are read and what depends on them is measured. (C.UTF-8 has d MMM yyyy,
    // which reads none of them.) Qt takes the locale from these variables
    // whether or not the C library has it installed.
    qputenv("LANG", "en_US.UTF-8");
    qputenv("LC_ALL", "en_US.UTF-8");
    QApplication app(argc, argv);
    if (!LogDate::parse(QStringLiteral("12-13-26"), QLocale(), QDate(2026, 12, 14))) {
        std::fprintf(stderr, "The locale's short date (%s) does not read the logs' dates.\n",
                     qPrintable(QLocale().dateFormat(QLocale::ShortFormat)));
        return 1;
    }
    App application;
    for (int rows : {10000, 100000, 1000000})
        writeLog(rows);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
