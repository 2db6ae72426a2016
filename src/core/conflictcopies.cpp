#include "core/conflictcopies.h"

#include <QRegularExpression>

namespace ConflictCopies {

namespace {

// Each tool puts its mark before the last extension (or at the end of a name
// without one): the name before the mark and that extension make the
// original. The extension holds no dot.
struct Form {
    Tool tool;
    QRegularExpression pattern; // named groups: name, who, date, time, ext
    bool dashedDate;            // yyyy-MM-dd rather than yyyyMMdd
};

const QList<Form>& forms()
{
    static const QString ext = QStringLiteral(R"((?<ext>(?:\.[^.]*)?))");
    static const QList<Form> all = {
        {Tool::Syncthing,
         QRegularExpression(QStringLiteral(
                                R"(^(?<name>.+)\.sync-conflict-(?<date>[0-9]{8})-(?<time>[0-9]{6})-(?<who>[A-Z0-9]+))") +
                            ext + u'$'),
         false},
        // A user name in the mark has no brackets: the client turns them
        // into "_" so that the mark can be found again.
        {Tool::Nextcloud,
         QRegularExpression(
             QStringLiteral(
                 R"(^(?<name>.+) \(conflicted copy (?:(?<who>[^()]*) )?(?<date>[0-9]{4}-[0-9]{2}-[0-9]{2}) (?<time>[0-9]{6})\))") +
             ext + u'$'),
         true},
        {Tool::OwnCloud,
         QRegularExpression(QStringLiteral(R"(^(?<name>.+)_conflict-(?<date>[0-9]{8})-(?<time>[0-9]{6}))") + ext +
                            u'$'),
         false},
        // The apostrophe may be the typographic one.
        {Tool::Dropbox,
         QRegularExpression(
             QStringLiteral(
                 R"(^(?<name>.+) \((?<who>[^()]+)['\x{2019}]s conflicted copy (?<date>[0-9]{4}-[0-9]{2}-[0-9]{2})\))") +
             ext + u'$'),
         true},
    };
    return all;
}

int number(QStringView digits)
{
    int n = 0;
    for (const QChar c : digits)
        n = n * 10 + (c.unicode() - u'0');
    return n;
}

} // namespace

std::optional<Copy> read(const QString& fileName)
{
    // Every form's mark spells "conflict": most names are told apart without
    // the patterns, which are compiled only when a name could match them.
    if (!fileName.contains(u"conflict"))
        return std::nullopt;
    for (const Form& form : forms()) {
        const QRegularExpressionMatch m = form.pattern.match(fileName);
        if (!m.hasMatch())
            continue;
        const QStringView d = m.capturedView(u"date");
        const QDate date = form.dashedDate ? QDate(number(d.mid(0, 4)), number(d.mid(5, 2)), number(d.mid(8, 2)))
                                           : QDate(number(d.mid(0, 4)), number(d.mid(4, 2)), number(d.mid(6, 2)));
        const QStringView t = m.capturedView(u"time");
        const QTime time =
            t.isEmpty() ? QTime() : QTime(number(t.mid(0, 2)), number(t.mid(2, 2)), number(t.mid(4, 2)));
        if (!date.isValid() || (!t.isEmpty() && !time.isValid()))
            return std::nullopt;
        return Copy{form.tool, m.captured(u"name") + m.captured(u"ext"), m.captured(u"who"), date, time};
    }
    return std::nullopt;
}

bool hasMark(const QString& fileName)
{
    static const QRegularExpression mark(
        QStringLiteral(R"(\.sync-conflict-\d{8}-\d{6}(-\w+)?(\.|$)|\([^()]*conflicted copy [^()]*\)|)"
                       R"(_conflict-\d{8}-\d{6}(\.|$)|\(SFConflict [^()]*\))"),
        QRegularExpression::CaseInsensitiveOption);
    // As in read(): every mark spells "conflict", here in any case.
    if (!fileName.contains(u"conflict", Qt::CaseInsensitive))
        return false;
    return read(fileName) || mark.match(fileName).hasMatch();
}

std::optional<Copy> householdCopy(const QString& fileName, const std::function<bool(const QString&)>& isHouseholdFile)
{
    std::optional<Copy> copy = read(fileName);
    if (!copy)
        return std::nullopt;
    // A copy of a copy belongs to no file the household reads.
    if (!isHouseholdFile(copy->original) || read(copy->original) || isSyncToolFile(copy->original))
        return std::nullopt;
    return copy;
}

bool isSyncToolFile(const QString& name)
{
    // Syncthing: its markers and versions folder, its temporary files while
    // a file comes in (".syncthing.<name>.tmp", "~syncthing~<name>.tmp" on
    // Windows) and its temporary folder. Nextcloud and ownCloud: downloads
    // under way (".part", ".<name>.~<hex>") and their journals and logs.
    // Dropbox: its marker files. An editor's swap file (".<name>.swp").
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(?:\.stfolder|\.stversions|\.~tmp~|\.syncthing\..+\.tmp|~syncthing~.+\.tmp|.+\.part|\..+\.~[0-9a-f]+)"
        R"(|\._?sync_[0-9a-f]+\.db(?:-wal|-shm)?|\.(?:owncloud|nextcloud)sync\.log|\.dropbox(?:\.attr|\.cache)?)"
        R"(|\..+\.sw[a-p])$)"));
    // What each of them must have, so that the household's own files (all
    // of a member's start with a dot) are told apart without the pattern: a
    // tilde first, or ".part" at the end (where "$" also takes a last line
    // break), or a dot first followed by the first letter of ".stfolder",
    // ".sync_", "._sync_", ".owncloud", ".nextcloud", ".dropbox" or ".~tmp~",
    // or ".~" or ".sw" further on.
    const auto couldBeOne = [&name] {
        if (name.startsWith(u'~') || name.endsWith(u".part") || name.endsWith(u".part\n"))
            return true;
        if (!name.startsWith(u'.'))
            return false;
        return (name.size() > 1 && QStringView(u"s_ond~").contains(name[1])) || name.contains(u".~") ||
               name.contains(u".sw");
    };
    return couldBeOne() && pattern.match(name).hasMatch();
}

} // namespace ConflictCopies
