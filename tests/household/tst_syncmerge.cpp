// A household kept on several computers through a sync tool: the copies the
// tool leaves beside a file that two computers changed while apart, and the
// two versions put back together.
#include "accounts/accountsfile.h"
#include "accounts/accountsmerge.h"
#include "core/conflictcopies.h"
#include "core/keyedmerge.h"
#include "household/householdfiles.h"
#include "log/logfile.h"
#include "log/logmerge.h"
#include "support/testsupport.h"

using ConflictCopies::Tool;

namespace {

// Log rows written short: "3|152|x" is the line "2026-01-03\t152\tx"; a first
// field that is not a day number stays as it is (a date that does not read).
QString longLine(const QString& row)
{
    QStringList fields = row.split(u'|');
    bool day = false;
    const int d = fields[0].toInt(&day);
    if (day)
        fields[0] = QStringLiteral("2026-01-%1").arg(d, 2, 10, QChar(u'0'));
    while (fields.size() < 3)
        fields << QString();
    return fields.join(u'\t');
}

QString shortLine(const LogRow& row)
{
    QString line = row.line();
    if (line.startsWith(u"2026-01-"))
        line = QString::number(line.mid(8, 2).toInt()) + line.mid(10);
    while (line.endsWith(u'\t'))
        line.chop(1);
    return line.replace(u'\t', u'|');
}

// Each row is lengthened and the lines are joined with a trailing newline, so every row ends in
// '\n'; an empty list gives an empty byte array rather than a lone newline. The result is whatever
// LogFile::parse makes of that text, which is also what logMerge compares against.
QList<LogRow> logOf(const QStringList& rows)
{
    QStringList lines;
    for (const QString& row : rows)
        lines << longLine(row);
    return LogFile::parse(lines.isEmpty() ? QByteArray() : (lines.join(u'\n') + u'\n').toUtf8());
}

// This is the date key handed to LogMerge::merge. A first cell that is not an ISO day, such as
// "soon" or "later", gives nullopt, which is how the tests make undated rows.
std::optional<QDate> dateOf(const LogRow& row)
{
    const QDate d = QDate::fromString(row.cell(LogRow::Date), QStringLiteral("yyyy-MM-dd"));
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

// Only 0 and 1 have their own names; any other side value prints as "both", and the expected
// report strings depend on that.
QString sideName(int side)
{
    return side == 0 ? QStringLiteral("mine") : side == 1 ? QStringLiteral("theirs") : QStringLiteral("both");
}

// What the log merge tells, one line each: "+mine row", "+theirs row",
// "-<who> row", "~<who> before > after", "!base > mine / theirs" (- when
// removed).
QStringList told(const LogMerge::Report& r)
{
    // The lines come out grouped by kind, not in row order: mine's additions, theirs' additions,
    // removals, changes, then conflicts. So an expected report lists "+theirs 2|150" before "~mine
    // 1|152|pm" even though the change is on an earlier day.
    QStringList out;
    for (const LogRow& row : r.addedFromMine)
        out << "+mine " + shortLine(row);
    for (const LogRow& row : r.addedFromTheirs)
        out << "+theirs " + shortLine(row);
    for (const LogMerge::Removal& x : r.removed)
        out << u'-' + sideName(int(x.side)) + u' ' + shortLine(x.row);
    for (const LogMerge::Change& x : r.changed)
        out << u'~' + sideName(int(x.side)) + u' ' + shortLine(x.before) + " > " + shortLine(x.after);
    // A side that removed the row has no version, and it is written "-"; for example, a row
    // removed on my side and changed on theirs reads "!2|151 > - / 2|157".
    const auto version = [](const std::optional<LogRow>& row) { return row ? shortLine(*row) : QStringLiteral("-"); };
    for (const LogMerge::Conflict& x : r.conflicts)
        out << u'!' + shortLine(x.base) + " > " + version(x.mine) + " / " + version(x.theirs);
    return out;
}

// Member rows written short, cells split by "|"; the accounts file's text.
QByteArray accountsOf(const QStringList& rows)
{
    // The row is copied because replace() changes the string it is called on and the loop variable
    // is const. A newline follows every row, so an empty list gives empty text.
    QByteArray out;
    for (const QString& row : rows)
        out += QString(row).replace(u'|', u'\t').toUtf8() + '\n';
    return out;
}

// Same grouping idea as the log report, over member names. It adds a "kept, removed by <who>"
// group for members that one side removed while the other changed them, and "?" lines for members
// the merge leaves as questions.
QStringList told(const AccountsMerge::Merged& m)
{
    QStringList out;
    for (const QString& name : m.addedFromMine)
        out << "+mine " + name;
    for (const QString& name : m.addedFromTheirs)
        out << "+theirs " + name;
    for (const AccountsMerge::Named& x : m.removed)
        out << u'-' + sideName(int(x.side)) + u' ' + x.name;
    for (const AccountsMerge::Named& x : m.changed)
        out << u'~' + sideName(int(x.side)) + u' ' + x.name;
    for (const AccountsMerge::Named& x : m.keptChanged)
        out << "kept, removed by " + sideName(int(x.side)) + u' ' + x.name;
    for (const AccountsMerge::Question& q : m.questions)
        out << u'?' + q.name;
    return out;
}

} // namespace

// Each test slot has a _data twin, and QtTest runs the slot once per row that the twin adds, with
// the columns read back through QFETCH.
class TestSyncMerge : public QObject {
    Q_OBJECT
private slots:
    void conflictCopyNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("copy");     // a conflict copy of any file
        QTest::addColumn<QString>("of");    // the household file; empty: none
        // The tool is carried as an int and compared through int(read->tool); rows that are not
        // copies put 0 here, but those fields are never compared because read() gives nothing for
        // them.
        QTest::addColumn<int>("tool");
        QTest::addColumn<QString>("who");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        // Every stamp in the names below encodes this day and time: "20260105-143005" and
        // "2026-01-05 143005" are both expected to read as 5 January, 14:30:05.
        const QDate day(2026, 1, 5);
        const QTime at(14, 30, 5);
        const int syncthing = int(Tool::Syncthing), nextcloud = int(Tool::Nextcloud), owncloud = int(Tool::OwnCloud),
                  dropbox = int(Tool::Dropbox);
        QTest::newRow("Syncthing, accounts")
            << "tarnwell-accounts.sync-conflict-20260105-143005-ABCDEF7.txt" << true << "tarnwell-accounts.txt"
            << syncthing << "ABCDEF7" << day << at;
        QTest::newRow("Syncthing, member with dots and spaces")
            << ".tarnwell-J. R. Smith.sync-conflict-20260105-143005-Q2W3E4R.txt" << true << ".tarnwell-J. R. Smith.txt"
            << syncthing << "Q2W3E4R" << day << at;
        QTest::newRow("Nextcloud, member")
            << ".tarnwell-Ann Lee (conflicted copy 2026-01-05 143005).txt" << true << ".tarnwell-Ann Lee.txt"
            << nextcloud << "" << day << at;
        QTest::newRow("Nextcloud with the user, table")
            << "tarnwell-table1 (conflicted copy ann 2026-01-05 143005).txt" << true << "tarnwell-table1.txt"
            << nextcloud << "ann" << day << at;
        QTest::newRow("ownCloud, units") << "tarnwell-units_conflict-20260105-143005.ini" << true
                                         << "tarnwell-units.ini" << owncloud << "" << day << at;
        // Dropbox names carry only a date, so the expected time is a null QTime(). The expected
        // "who" is the text before "'s", hyphens and the apostrophe inside the name included.
        QTest::newRow("Dropbox, member with hyphen and apostrophe")
            << ".tarnwell-Mary-Jo O'Neil (Mary-Jo O'Neil's conflicted copy 2026-01-05).txt" << true
            << ".tarnwell-Mary-Jo O'Neil.txt" << dropbox << "Mary-Jo O'Neil" << day << QTime();
        // The narrow literal holds U+2019, and QtTest reads a char* into a QString column as
        // UTF-8; the curly apostrophe must split off "Den PC" just as a straight one would.
        QTest::newRow("Dropbox, typographic apostrophe")
            << "tarnwell-table2 (Den PC\u2019s conflicted copy 2026-01-05).txt" << true << "tarnwell-table2.txt"
            << dropbox << "Den PC" << day << QTime();
        // read() finds a Syncthing copy here, but the expected original is empty, so householdCopy
        // must reject it once HouseholdFiles::isDataFile turns down the name without its marker.
        QTest::newRow("another program's file") << "notes.sync-conflict-20260105-143005-ABCDEF7.txt" << true << ""
                                                << syncthing << "ABCDEF7" << day << at;
        // Only the last marker is read: the expected device and date are those of the second stamp
        // (BBBBBBB, 6 January). The expected original is empty because what is left is still a
        // copy, not a household file.
        QTest::newRow("a copy of a copy")
            << ".tarnwell-Ann.sync-conflict-20260105-143005-AAAAAAA.sync-conflict-20260106-143005-BBBBBBB.txt"
            << true << "" << syncthing << "BBBBBBB" << QDate(2026, 1, 6) << at;
        // These are near misses: impossible dates or times, a lowercase device id, a marker with
        // no stamp, a Nextcloud phrase inside a member's name, 30 February, and duplicate forms
        // that do not use a tool's exact wording.
        const QStringList notCopies = {
            "tarnwell-accounts.txt",
            ".tarnwell-Ann Lee.txt",
            "tarnwell-accounts.sync-conflict-20261399-143005-ABCDEF7.txt", // no 13th month
            "tarnwell-accounts.sync-conflict-20260105-246000-ABCDEF7.txt", // no 24 o'clock
            "tarnwell-accounts.sync-conflict-20260105-143005-abcdef7.txt",
            "tarnwell-accounts.sync-conflict.txt",
            ".tarnwell-Ann (conflicted copy) Lee.txt", // a member with an odd name
            ".tarnwell-Ann Lee (conflicted copy 2026-02-30 143005).txt",
            "tarnwell-accounts (1).txt",
            "tarnwell-accounts (copy 2026-01-05).txt",
            "tarnwell-accounts_conflict-2026-01-05.txt",
            "tarnwell-accounts (Ann's copy 2026-01-05).txt",
        };
        // The file name itself is the row's name, and every one of these expects read() to find no
        // copy and householdCopy to give no original.
        for (const QString& name : notCopies)
            QTest::newRow(qPrintable(name)) << name << false << "" << 0 << "" << QDate() << QTime();
    }
    void conflictCopyNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, copy);
        QFETCH(QString, of);
        QFETCH(int, tool);
        QFETCH(QString, who);
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        // read() judges the name alone. householdCopy also needs the predicate to accept the
        // original, which is why "copy" and "of" are separate columns.
        const std::optional<ConflictCopies::Copy> read = ConflictCopies::read(name);
        QCOMPARE(read.has_value(), copy);
        if (read) {
            QCOMPARE(int(read->tool), tool);
            QCOMPARE(read->who, who);
            QCOMPARE(read->date, date);
            QCOMPARE(read->time, time);
        }
        const std::optional<ConflictCopies::Copy> household = ConflictCopies::householdCopy(name, HouseholdFiles::isDataFile);
        QCOMPARE(household ? household->original : QString(), of);
        // None of the names in this table, copies or not, may count as a sync tool's own file, so
        // the two checks cannot both claim one name.
        QVERIFY(!ConflictCopies::isSyncToolFile(name));
    }

    void syncToolFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("toolFile");
        // Temporary, partial, swap, folder-marker, database, journal and log names of the tools.
        // The last row has a trailing newline and must still be recognised as a tool file.
        for (const char* name : {".syncthing.tarnwell-accounts.txt.tmp", "~syncthing~.tarnwell-Ann Lee.txt.tmp", ".~tmp~",
                                 ".tarnwell-Ann Lee.txt.part", ".tarnwell-Ann Lee.txt.swp", ".stfolder", ".stversions",
                                 "._sync_1a2b3c4d.db", ".sync_1a2b3c4d.db-wal", ".tarnwell-Ann.txt.~1f2e3d4c",
                                 ".dropbox.cache", ".dropbox", ".owncloudsync.log", ".nextcloudsync.log",
                                 "tarnwell-accounts.txt.part", "tarnwell-accounts.txt.part\n"})
            QTest::newRow(name) << QString::fromUtf8(name) << true;
        // Lookalikes that contain a tool's word (".part", "swp", ".~tmp~", ".stfolder",
        // ".syncthing") somewhere other than where the tool puts it; each must stay a normal file.
        for (const char* name : {"tarnwell-accounts.txt", ".tarnwell-Ann Lee.txt", ".tarnwell-Mary.part Jones.txt",
                                 ".tarnwell-swp.txt", "tarnwell-units.ini", ".syncthing.tmp", ".stfolder.txt",
                                 ".tarnwell-.~tmp~.txt"})
            QTest::newRow(name) << QString::fromUtf8(name) << false;
    }
    void syncToolFiles()
    {
        QFETCH(QString, name);
        QFETCH(bool, toolFile);
        QCOMPARE(ConflictCopies::isSyncToolFile(name), toolFile);
    }

    // A conflict mark keeps a file out of the household's files even where
    // read() finds no copy in it (a date that cannot be read, Seafile's form),
    // in any case.
    void conflictMarks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("marked");
        for (const char* name : {"tarnwell-accounts.sync-conflict-20261399-143005-ABCDEF7.txt",
                                 "tarnwell-accounts.SYNC-CONFLICT-20260105-143005.txt",
                                 "tarnwell-accounts.sync-conflict-20260105-143005",
                                 ".tarnwell-Ann Lee (Conflicted Copy 2026-13-05 143005).txt",
                                 "tarnwell-units_CONFLICT-20260105-143005.ini",
                                 "tarnwell-accounts (SFConflict ann@example.com 2026-01-05-14-30-05).txt",
                                 "tarnwell-accounts (sfconflict ann).txt"})
            QTest::newRow(name) << QString::fromUtf8(name) << true;
        // These show the marker word alone is not enough: with no stamp after it, or as part of a
        // member's name, the name stays unmarked. Compare "tarnwell-accounts.sync-conflict.txt"
        // here with the stamped but extensionless name above.
        for (const char* name : {"tarnwell-accounts.txt", ".tarnwell-Ann Lee.txt", ".tarnwell-Conflict.txt",
                                 "tarnwell-accounts.sync-conflict.txt", "tarnwell-accounts (conflicted copy).txt",
                                 "tarnwell-units_conflict-2026-01-05.ini"})
            QTest::newRow(name) << QString::fromUtf8(name) << false;
    }
    void conflictMarks()
    {
        QFETCH(QString, name);
        QFETCH(bool, marked);
        QCOMPARE(ConflictCopies::hasMark(name), marked);
    }

    // Every log is written in longLine's short form, and each merged row must match exactly one
    // letter of "from".
    void logMerge_data()
    {
        QTest::addColumn<bool>("hasBase");
        QTest::addColumn<QStringList>("base");
        QTest::addColumn<QStringList>("mine");
        QTest::addColumn<QStringList>("theirs");
        QTest::addColumn<QStringList>("merged");
        QTest::addColumn<QString>("from"); // B both, M mine, T theirs: a letter a merged row
        QTest::addColumn<QStringList>("report");
        using L = QStringList;
        QTest::newRow("added on both sides")
            << true << L{"1|150", "2|151"} << L{"1|150", "2|151", "3|152|m"} << L{"1|150", "2|151", "4|153|t"}
            << L{"1|150", "2|151", "3|152|m", "4|153|t"} << "BBMT" << L{"+mine 3|152|m", "+theirs 4|153|t"};
        // Two different readings of one day, one from each side, are both kept, mine's first, and
        // neither counts as a conflict.
        QTest::newRow("added on one day on both sides")
            << true << L{"1|150"} << L{"1|150", "2|151|m"} << L{"1|150", "2|149|t"} << L{"1|150", "2|151|m", "2|149|t"}
            << "BMT" << L{"+mine 2|151|m", "+theirs 2|149|t"};
        QTest::newRow("the same reading added on both sides")
            << true << L{"1|150"} << L{"1|150", "2|151"} << L{"1|150", "2|151"} << L{"1|150", "2|151"} << "BB" << L{};
        QTest::newRow("removed on one side")
            << true << L{"1|150", "2|151", "3|152"} << L{"1|150", "3|152"} << L{"1|150", "2|151", "3|152"}
            << L{"1|150", "3|152"} << "BB" << L{"-mine 2|151"};
        QTest::newRow("removed on both sides")
            << true << L{"1|150", "2|151"} << L{"1|150"} << L{"1|150"} << L{"1|150"} << "B" << L{"-both 2|151"};
        QTest::newRow("removed on one side, added on the other")
            << true << L{"1|150", "2|151"} << L{"1|150", "2|151", "3|152"} << L{"1|150"} << L{"1|150", "3|152"}
            << "BM" << L{"+mine 3|152", "-theirs 2|151"};
        QTest::newRow("changed on one side")
            << true << L{"1|150", "2|151", "3|152"} << L{"1|150", "2|151", "3|152"} << L{"1|150", "2|149|scale", "3|152"}
            << L{"1|150", "2|149|scale", "3|152"} << "BTB" << L{"~theirs 2|151 > 2|149|scale"};
        QTest::newRow("the same change on both sides")
            << true << L{"1|150", "2|151"} << L{"1|150", "2|15"} << L{"1|150", "2|15"} << L{"1|150", "2|15"} << "BB"
            << L{"~both 2|151 > 2|15"};
        // Conflicting edits keep both versions in the rows, mine then theirs, where the base row
        // stood, and report one conflict instead of two changes.
        QTest::newRow("changed differently on both sides")
            << true << L{"1|150", "2|151", "3|152"} << L{"1|150", "2|141", "3|152"} << L{"1|150", "2|151|gym", "3|152"}
            << L{"1|150", "2|141", "2|151|gym", "3|152"} << "BMTB" << L{"!2|151 > 2|141 / 2|151|gym"};
        // When one side removed a row and the other changed it, the changed row is kept and
        // reported as a conflict, whichever side did which.
        QTest::newRow("removed on my side, changed on theirs")
            << true << L{"1|150", "2|151", "3|152"} << L{"1|150", "3|152"} << L{"1|150", "2|157", "3|152"}
            << L{"1|150", "2|157", "3|152"} << "BTB" << L{"!2|151 > - / 2|157"};
        QTest::newRow("changed on my side, removed on theirs")
            << true << L{"1|150", "2|151"} << L{"1|150", "2|157"} << L{"1|150"} << L{"1|150", "2|157"} << "BM"
            << L{"!2|151 > 2|157 / -"};
        // With two readings on one day, only the one that differs counts as changed; the other is
        // matched by its whole line, so "am" stays shared.
        QTest::newRow("one of two readings of a day changed")
            << true << L{"1|150|am", "1|152|pm"} << L{"1|150|am", "1|151|pm"} << L{"1|150|am", "1|152|pm", "2|150"}
            << L{"1|150|am", "1|151|pm", "2|150"} << "BMT" << L{"+theirs 2|150", "~mine 1|152|pm > 1|151|pm"};
        // A row whose date moved is not paired with its old self: it shows as a removal plus an
        // addition.
        QTest::newRow("a date changed: removed and added")
            << true << L{"1|150", "2|151", "3|152"} << L{"1|150", "3|152", "4|151"} << L{"1|150", "2|151", "3|152"}
            << L{"1|150", "3|152", "4|151"} << "BBM" << L{"+mine 4|151", "-mine 2|151"};
        // Theirs' day-2 reading is placed between days 1 and 3, and mine's day 5 goes last, so
        // added rows find their place by date.
        QTest::newRow("a reading of an earlier day added")
            << true << L{"1|150", "3|152"} << L{"1|150", "3|152", "5|153"} << L{"1|150", "2|151", "3|152"}
            << L{"1|150", "2|151", "3|152", "5|153"} << "BTBM" << L{"+mine 5|153", "+theirs 2|151"};
        // Reordering alone is never reported; the expected rows come out in date order even though
        // mine kept the base's order.
        QTest::newRow("a log put into date order on one side")
            << true << L{"2|151", "1|150"} << L{"2|151", "1|150", "3|152"} << L{"1|150", "2|151"}
            << L{"1|150", "2|151", "3|152"} << "BBM" << L{"+mine 3|152"};
        // The undated "later" row from theirs follows the shared undated "soon" row, and mine's
        // dated day-2 row comes after it, just before day 3.
        QTest::newRow("undated rows stay after theirs")
            << true << L{"1|150", "soon|150", "3|152"} << L{"1|150", "soon|150", "2|151", "3|152"}
            << L{"1|150", "soon|150", "later|149", "3|152"} << L{"1|150", "soon|150", "later|149", "2|151", "3|152"}
            << "BBTMB" << L{"+mine 2|151", "+theirs later|149"};
        QTest::newRow("an undated row changed")
            << true << L{"1|150", "soon|150"} << L{"1|150", "soon|151"} << L{"1|150", "soon|150"}
            << L{"1|150", "soon|151"} << "BM" << L{"~mine soon|150 > soon|151"};
        // Equal rows are counted, not collapsed: the base had the line twice and mine once, so
        // exactly one copy is reported removed.
        QTest::newRow("one of a reading written twice removed")
            << true << L{"1|150", "1|150"} << L{"1|150"} << L{"1|150", "1|150"} << L{"1|150"} << "B" << L{"-mine 1|150"};
        // With no base, a line both versions have is shared (B), and every other line is an
        // addition from its side.
        QTest::newRow("no base: both versions' readings")
            << false << L{} << L{"1|150", "2|151"} << L{"1|150", "3|152"} << L{"1|150", "2|151", "3|152"} << "BMT"
            << L{"+mine 2|151", "+theirs 3|152"};
        QTest::newRow("no base: a reading written twice stays twice")
            << false << L{} << L{"1|150", "2|151", "2|151"} << L{"1|150", "2|151"} << L{"1|150", "2|151", "2|151"}
            << "BBM" << L{"+mine 2|151"};
        // Theirs lists day 2 before day 1, yet the result follows mine's order with theirs' extra
        // reading after it.
        QTest::newRow("no base: two weights of a day both kept")
            << false << L{} << L{"1|150", "2|151"} << L{"2|149", "1|150"} << L{"1|150", "2|151", "2|149"} << "BMT"
            << L{"+mine 2|151", "+theirs 2|149"};
        // With nothing on my side, everything comes from theirs, the undated "x|1" row included.
        QTest::newRow("no base, nothing on my side")
            << false << L{} << L{} << L{"1|150", "x|1"} << L{"1|150", "x|1"} << "TT" << L{"+theirs 1|150", "+theirs x|1"};
    }
    void logMerge()
    {
        QFETCH(bool, hasBase);
        QFETCH(QStringList, base);
        QFETCH(QStringList, mine);
        QFETCH(QStringList, theirs);
        QFETCH(QStringList, merged);
        QFETCH(QString, from);
        QFETCH(QStringList, report);
        // nullopt stands for a missing base; LogMerge::merge gets the same date key for all three
        // logs.
        const auto older = hasBase ? std::optional<QList<LogRow>>(logOf(base)) : std::nullopt;
        const LogMerge::Merged m = LogMerge::merge(older, logOf(mine), logOf(theirs), &dateOf);
        QStringList rows;
        for (const LogRow& row : m.rows)
            rows << shortLine(row);
        QCOMPARE(rows, merged);
        QString letters;
        for (const LogMerge::Side side : m.from)
            letters += side == LogMerge::Side::Both ? u'B' : side == LogMerge::Side::Mine ? u'M' : u'T';
        QCOMPARE(letters, from);
        QCOMPARE(told(m.report), report);
        // Each conflict records where each version landed. QList::value gives a default LogRow
        // when the index is out of range, so for a side that removed the row both sides of the
        // comparison are the default row.
        for (const LogMerge::Conflict& c : m.report.conflicts) {
            QCOMPARE(c.mine ? m.rows.value(c.mineAt) : LogRow(), c.mine.value_or(LogRow()));
            QCOMPARE(c.theirs ? m.rows.value(c.theirsAt) : LogRow(), c.theirs.value_or(LogRow()));
        }
        // Every row is a line one of the versions has, as it was.
        const QList<LogRow> versions = logOf(mine) + logOf(theirs);
        // Merging may reorder and drop rows but never rewrites one. Every merged row must equal,
        // by LogRow comparison, a row that mine or theirs already had.
        for (const LogRow& row : m.rows)
            QVERIFY2(versions.contains(row), qPrintable(row.line()));
        // Merging a version with itself changes nothing.
        QCOMPARE(LogMerge::merge(older, logOf(mine), logOf(mine), &dateOf).report.conflicts.size(), 0);
    }

    // Member rows have nine "|" cells. "merged" is the result before any question is answered;
    // "answered" is what resolve gives once every question is answered with theirs, and it is
    // empty when there are no questions.
    void accountsMerge_data()
    {
        QTest::addColumn<bool>("hasBase");
        QTest::addColumn<QStringList>("base");
        QTest::addColumn<QStringList>("mine");
        QTest::addColumn<QStringList>("theirs");
        QTest::addColumn<QStringList>("merged");   // every question answered with mine
        QTest::addColumn<QStringList>("answered"); // every question answered with theirs
        QTest::addColumn<QStringList>("report");
        using L = QStringList;
        const QString ann = "Ann|Lee|F|5|4|1990-01-01|False|140|0", bob = "Bob|Lee|M|6|0|1988-02-02|False|180|0",
                      cy = "Cy|Lee|M|4|2|2016-03-03|True|60|0";
        // annGoal and annPw each change a different single cell of ann, yet the "changed
        // differently" row below expects a question, so members are merged whole, not cell by
        // cell.
        const QString annGoal = "Ann|Lee|F|5|4|1990-01-01|False|130|0", annPw = "Ann|Lee|F|5|4|1990-01-01|False|140|12345";
        // Bob's row with two cells beyond the ninth is used to check that a member left alone
        // passes through with those extra cells.
        const QString bobTail = bob + "|kept|as is";
        QTest::newRow("added on both sides") << true << L{ann} << L{ann, bob} << L{ann, cy} << L{ann, bob, cy} << L{}
                                             << L{"+mine Bob Lee", "+theirs Cy Lee"};
        QTest::newRow("added before on theirs") << true << L{bob} << L{bob} << L{ann, bob} << L{ann, bob} << L{}
                                                << L{"+theirs Ann Lee"};
        QTest::newRow("changed on one side, the others kept exactly")
            << true << L{ann, bobTail} << L{ann, bobTail} << L{annGoal, bobTail} << L{annGoal, bobTail} << L{}
            << L{"~theirs Ann Lee"};
        QTest::newRow("the same change on both sides") << true << L{ann} << L{annGoal} << L{annGoal} << L{annGoal}
                                                       << L{} << L{"~both Ann Lee"};
        QTest::newRow("changed differently on both sides")
            << true << L{ann, bob} << L{annGoal, bob} << L{annPw, bob} << L{annGoal, bob} << L{annPw, bob}
            << L{"?Ann Lee"};
        QTest::newRow("removed on one side") << true << L{ann, bob} << L{ann} << L{ann, bob} << L{ann} << L{}
                                             << L{"-mine Bob Lee"};
        // Theirs' changed Ann is kept rather than removed, and it shows in the "kept, removed by
        // mine" group, not as a question.
        QTest::newRow("removed on one side, changed on the other")
            << true << L{ann, bob} << L{bob} << L{annGoal, bob} << L{annGoal, bob} << L{}
            << L{"kept, removed by mine Ann Lee"};
        // A new last name makes a different member, so a rename reads as Ann Smith added and Ann
        // Lee removed; the short "Ann|Smith|F" row has only three cells.
        QTest::newRow("renamed") << true << L{ann} << L{"Ann|Smith|F"} << L{ann} << L{"Ann|Smith|F"} << L{}
                                 << L{"+mine Ann Smith", "-mine Ann Lee"};
        QTest::newRow("no base: both versions' members")
            << false << L{} << L{ann, bob} << L{bob, cy} << L{ann, bob, cy} << L{} << L{"+mine Ann Lee", "+theirs Cy Lee"};
        // With no base, two versions of one member that differ become a question; the merged list
        // keeps mine's, and answering theirs gives annPw.
        QTest::newRow("no base: a member told differently")
            << false << L{} << L{ann, bob} << L{annPw, bob} << L{ann, bob} << L{annPw, bob} << L{"?Ann Lee"};
    }
    void accountsMerge()
    {
        QFETCH(bool, hasBase);
        QFETCH(QStringList, base);
        QFETCH(QStringList, mine);
        QFETCH(QStringList, theirs);
        QFETCH(QStringList, merged);
        QFETCH(QStringList, answered);
        QFETCH(QStringList, report);
        const auto older =
            hasBase ? std::optional<QList<MemberRecord>>(AccountsFile::parse(accountsOf(base))) : std::nullopt;
        const AccountsMerge::Merged m =
            AccountsMerge::merge(older, AccountsFile::parse(accountsOf(mine)), AccountsFile::parse(accountsOf(theirs)));
        // Both sides go through AccountsFile::format, and the expected side through parse as well,
        // so the comparison is between texts the file code itself writes.
        QCOMPARE(AccountsFile::format(m.members), AccountsFile::format(AccountsFile::parse(accountsOf(merged))));
        QCOMPARE(told(m), report);
        // One Theirs answer per question, in order. Where there are no questions the list is
        // empty, and resolve must return the merged members, which is why an empty "answered"
        // falls back to "merged".
        const QList<AccountsMerge::Answer> theirsEach(m.questions.size(), AccountsMerge::Answer::Theirs);
        QCOMPARE(AccountsFile::format(AccountsMerge::resolve(m, theirsEach)),
                 AccountsFile::format(AccountsFile::parse(accountsOf(answered.isEmpty() ? merged : answered))));
        // With an empty answer list, resolve must hand back exactly m.members, which already hold
        // mine's version for every question.
        QCOMPARE(AccountsMerge::resolve(m, {}), m.members);
    }

    // The units and the weight tables: value by value. "-" is no base.
    void keyedMerge_data()
    {
        // Keys in "fromTheirs" and "conflicts" are "[section]key" for INI text and "row:column"
        // for tables, counted from zero, so "1:2" is the third cell of the second line.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<QStringList>("fromTheirs");
        QTest::addColumn<QStringList>("conflicts");
        const QString b = QStringLiteral("[a]\nx=1\ny=2\n");
        QTest::addRow("changed on their side") << b << b << "[a]\nx=1\ny=3\n" << "[a]\nx=1\ny=3\n"
                                               << QStringList{"[a]y"} << QStringList{};
        QTest::addRow("changed on mine") << b << "[a]\nx=5\ny=2\n" << b << "[a]\nx=5\ny=2\n" << QStringList{}
                                         << QStringList{};
        QTest::addRow("each changed one") << b << "[a]\nx=5\ny=2\n" << "[a]\nx=1\ny=3\n"
                                          << "[a]\nx=5\ny=3\n" << QStringList{"[a]y"} << QStringList{};
        // Both sides changed x to different values: mine's value stays, theirs' is not taken, and
        // the key is listed as a conflict.
        QTest::addRow("both changed one: mine kept") << b << "[a]\nx=5\ny=2\n" << "[a]\nx=6\ny=2\n"
                                                     << "[a]\nx=5\ny=2\n" << QStringList{} << QStringList{"[a]x"};
        // Theirs' new key goes into its own section [a], and the section only mine has follows
        // after a blank line.
        QTest::addRow("added on theirs, into its section")
            << b << b + "[b]\nz=1\n" << "[a]\nx=1\ny=2\nw=4\n" << "[a]\nx=1\ny=2\nw=4\n\n[b]\nz=1\n"
            << QStringList{"[a]w"} << QStringList{};
        QTest::addRow("removed on theirs") << b << b << "[a]\nx=1\n" << "[a]\nx=1\n" << QStringList{"[a]y"}
                                           << QStringList{};
        // A key removed on mine but changed on theirs keeps theirs' value, so it appears both as
        // taken from theirs and as a conflict.
        QTest::addRow("removed on mine, changed on theirs: kept")
            << b << "[a]\nx=1\n" << "[a]\nx=1\ny=9\n" << "[a]\nx=1\ny=9\n" << QStringList{"[a]y"}
            << QStringList{"[a]y"};
        // With no base, mine's value wins where both have the key and they differ (a conflict),
        // and keys only theirs has are added.
        QTest::addRow("no base: mine, then what only theirs has")
            << "-" << "[a]\nx=5\n" << "[a]\nx=6\nv=1\n" << "[a]\nx=5\nv=1\n" << QStringList{"[a]v"}
            << QStringList{"[a]x"};
        QTest::addRow("table cell") << "h\t1\t2\nk\t3\t4\n" << "h\t1\t2\nk\t3\t4\n"
                                    << "h\t1\t2\nk\t3\t5\n" << "h\t1\t2\nk\t3\t5\n" << QStringList{"1:2"}
                                    << QStringList{};
    }
    void keyedMerge()
    {
        QFETCH(QString, base);
        QFETCH(QString, mine);
        QFETCH(QString, theirs);
        QFETCH(QString, merged);
        QFETCH(QStringList, fromTheirs);
        QFETCH(QStringList, conflicts);
        // The "-" text marks a missing base; otherwise the base is passed as UTF-8 bytes.
        const auto older = base == u"-" ? std::nullopt : std::optional(base.toUtf8());
        // The format is picked from mine alone: text that starts with '[' is merged as INI,
        // anything else as a table, so table data here must not begin with '['.
        const KeyedMerge::MergedText m = mine.startsWith(u'[')
                                             ? KeyedMerge::mergeIni(older, mine.toUtf8(), theirs.toUtf8())
                                             : KeyedMerge::mergeTable(older, mine.toUtf8(), theirs.toUtf8());
        QCOMPARE(QString::fromUtf8(m.text), merged);
        QCOMPARE(m.merged.fromTheirs, fromTheirs);
        QCOMPARE(m.merged.conflicts, conflicts);
    }
};

TARNWELL_TEST_MAIN(TestSyncMerge)
#include "tst_syncmerge.moc"
