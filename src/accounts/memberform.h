#pragma once

#include "accounts/memberrecord.h"
#include "core/units.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

struct FormProblem;

// What the member form holds, as typed.
struct MemberForm {
    enum Field { None, FirstName, LastName, Sex, Feet, Inch, BDay, MyGoal, Code };

    QString firstName, lastName, sex, feet, inch, bday, goal, code;
    bool youth = false;

    QString& field(Field f);

    // The account row the form describes: the names as they stand, "True" or
    // "False" from the Youth box, and the password cell: the digest of the
    // lower-cased password, or the no-password marker when there is none.
    MemberRecord toRecord() const;

    // A member's height and goal as a form in `units` shows them: in
    // centimetres the whole height is in `inch` (and `feet` is empty), a goal
    // in kilograms or stones is converted.
    static MemberForm shownIn(const MemberRecord& member, const Units::Choice& units, const QLocale& locale);
    // The typed form with its height and goal in the file's units (pounds,
    // feet and inches). A height or goal left as `shown` keeps `stored`'s
    // cells, so that showing and saving never changes them.
    MemberForm inFileUnits(const Units::Choice& units, const QLocale& locale, const MemberForm& shown,
                           const MemberRecord& stored) const;
    MemberForm inFileUnits(const Units::Choice& units, const QLocale& locale) const;
    // Why the goal typed does not read as a weight in `units` ("11 st 14"):
    // nothing when it reads, when nothing is typed or when it is left as
    // `shown`.
    std::optional<FormProblem> goalProblem(const Units::Choice& units, const QLocale& locale,
                                                  const MemberForm& shown) const;
    // The form as it reads once the units change from `from` to `to` while
    // it is open: a typed height and goal converted, one that does not read
    // in `from` emptied, the other fields as they are.
    MemberForm inUnits(const Units::Choice& from, const Units::Choice& to, const QLocale& locale,
                       const MemberForm& shown, const MemberRecord& stored) const;
};

// A check the form failed: the message to show, the field it empties and
// the field that gets the keyboard focus (None: neither).
struct FormProblem {
    QString message;
    MemberForm::Field emptied = MemberForm::None;
    MemberForm::Field focus = MemberForm::None;
    bool operator==(const FormProblem&) const = default;
};

// The letters the sex field takes in the language shown: each language
// says which letters mean what (German M and W, French H and F, Spanish H
// and M). The accounts file keeps "M" and "F" whatever the language.
namespace SexLetters {

QString male();
QString female();
// The choice told plainly: "M or F"; in German "M (Mann) / W (Frau)".
QString choice();
// The choice as short as the form's caption: "M or F"; "M oder W".
QString shortChoice();
// A typed letter, either case, as stored: "M" or "F". The language's own
// letters come first (a Spanish "M" is female); "M" and "F" are taken too
// where the language does not use them otherwise. Nothing for anything else.
std::optional<QString> stored(QStringView typed);
// A stored sex as the field shows it: the language's letter.
QString shown(QStringView stored);

} // namespace SexLetters

namespace MemberChecks {

// Title case: the first letter of every word upper case, the rest as typed.
QString titleCase(const QString& name);

// A typed name as it is stored: without spaces around it, in title case.
QString cleanName(const QString& name);

// Names become file names and fields of a tab-separated file: no path
// separators, no tabs, line breaks or other control characters.
bool isUsableName(const QString& name);

// The name of a new member, after cleanName: it must be free (`taken` says
// whether an account or a log file already has it) and usable as a file name.
std::optional<FormProblem> checkName(const MemberForm& form, const std::function<bool(const QString&)>& taken);

// The checks of a new member, in order, after the name has been title-cased
// and found free; the form holds the file's units, the messages speak of
// `units`. `months` receives the youth's age in months whenever the youth
// check runs. The sex field becomes "M" or "F" when it is a letter for one
// (SexLetters::stored).
std::optional<FormProblem> checkNew(MemberForm& form, QDate today, qint32* months, const Units::Choice& units = {});

// A new password: letters a to z only, and never one whose digest is the
// no-password marker (the member would open without a prompt).
std::optional<FormProblem> checkPassword(const QString& password);

// The checks of an edited member, in their own order and wording.
std::optional<FormProblem> checkEdit(MemberForm& form, QDate today, qint32* months, const Units::Choice& units = {});

} // namespace MemberChecks
