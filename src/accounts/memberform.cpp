/*
 * Converts member data between the accounts file's cells and the form's text, and checks a typed
 * member before it is kept. shownIn renders stored cells in the chosen height and weight units.
 * inFileUnits turns typed text back, reusing stored cells for values left as shown, and inUnits
 * chains the two when the units change while the form is open. SexLetters maps the language's
 * letters to the stored M and F. The MemberChecks functions return the first check that fails, and
 * checkNew and checkEdit may rewrite form.sex and fill months.
 */
#include "accounts/memberform.h"

#include "core/numbers.h"
#include "log/logfile.h"
#include "passwords/digest.h"

#include <QCoreApplication>

QString& MemberForm::field(Field f)
{
    switch (f) {
    case FirstName:
        return firstName;
    case LastName:
        return lastName;
    case Sex:
        return sex;
    case Feet:
        return feet;
    case Inch:
        return inch;
    case BDay:
        return bday;
    case MyGoal:
        return goal;
    // Code and None both fall through to the final return, so either one yields code.
    case Code:
    case None:
        break;
    }
    return code;
}

MemberRecord MemberForm::toRecord() const
{
    // A fresh record leaves tail empty, and only the nine columns are filled from the form.
    MemberRecord m;
    m[MemberRecord::First] = firstName;
    m[MemberRecord::Last] = lastName;
    m[MemberRecord::Sex] = sex;
    m[MemberRecord::Ft] = feet;
    m[MemberRecord::In] = inch;
    m[MemberRecord::Birthday] = bday;
    m[MemberRecord::Youth] = MemberRecord::youthCell(youth);
    m[MemberRecord::Wt] = goal;
    m[MemberRecord::PW] = Passwords::passwordCell(code);
    return m;
}

MemberForm MemberForm::shownIn(const MemberRecord& member, const Units::Choice& units, const QLocale& locale)
{
    MemberForm f;
    f.feet = member[MemberRecord::Ft];
    f.inch = Units::showDecimalCell(member[MemberRecord::In], locale);
    if (units.height == Units::Height::Centimetres) {
        f.feet.clear();
        // Tests the shown inch text and the raw Ft cell, so a member with no height gets an empty
        // field rather than a figure worked from blank cells.
        const bool none = f.inch.trimmed().isEmpty() && member[MemberRecord::Ft].trimmed().isEmpty();
        f.inch = none ? QString()
                      : Units::showCentimetres(core::heightInches(member[MemberRecord::Ft], member[MemberRecord::In]),
                                               locale);
    }
    // Only a non-blank goal outside pounds is converted, taken from the leading number of its
    // locale text.
    f.goal = Units::showDecimalCell(member[MemberRecord::Wt], locale);
    if (units.weight != Units::Weight::Pounds && !f.goal.trimmed().isEmpty())
        f.goal = Units::showWeight(core::leadingNumber(f.goal), units.weight, locale, false, true);
    return f;
}

MemberForm MemberForm::inFileUnits(const Units::Choice& units, const QLocale& locale, const MemberForm& shown,
                                   const MemberRecord& stored) const
{
    MemberForm f = *this;
    if (units.height == Units::Height::Centimetres) {
        // A height equal to the non-empty value shownIn put there takes the stored cells back, so
        // a value that was only displayed is saved as it was stored. The two-argument overload
        // passes empty shown values, so it always parses.
        if (inch == shown.inch && !shown.inch.isEmpty()) {
            f.feet = stored[MemberRecord::Ft];
            f.inch = stored[MemberRecord::In];
        } else if (const std::optional<Units::FeetInches> fi = Units::feetInchesFrom(inch, locale)) {
            f.feet = fi->feet;
            f.inch = fi->inches;
        } else {
            f.feet.clear(); // not a height: the checks say so
        }
    } else if (inch == shown.inch && !shown.inch.isEmpty()) {
        f.inch = stored[MemberRecord::In];
    } else {
        f.inch = Units::storedDecimal(inch, locale);
    }
    // The goal follows the same rule: left unchanged it keeps the stored Wt cell, and otherwise
    // storedWeight converts it from units.weight.
    if (goal == shown.goal && !shown.goal.isEmpty())
        f.goal = stored[MemberRecord::Wt];
    else
        f.goal = Units::storedWeight(goal, units.weight, locale);
    return f;
}

MemberForm MemberForm::inFileUnits(const Units::Choice& units, const QLocale& locale) const
{
    return inFileUnits(units, locale, MemberForm(), MemberRecord());
}

MemberForm MemberForm::inUnits(const Units::Choice& from, const Units::Choice& to, const QLocale& locale,
                               const MemberForm& shown, const MemberRecord& stored) const
{
    const MemberForm file = inFileUnits(from, locale, shown, stored);
    // In centimetres the height reads when inFileUnits left feet non-empty (it clears feet when
    // the text is not a height) or when nothing was typed. In feet and inches the file-unit inch
    // text must parse as a C-locale decimal, with empty counting as 0.
    const bool heightReads = from.height == Units::Height::Centimetres
                                 ? !file.feet.isEmpty() || inch.trimmed().isEmpty()
                                 : Units::readDecimal(file.inch.isEmpty() ? u"0" : QStringView(file.inch), QLocale::c())
                                       .has_value();
    const bool goalReads = goal.trimmed().isEmpty() || Units::readWeight(file.goal, Units::Weight::Pounds, QLocale::c());
    MemberRecord m;
    // An unreadable height or goal becomes an empty cell. Only Ft, In and Wt are set because
    // shownIn reads no other cells.
    m[MemberRecord::Ft] = heightReads ? file.feet : QString();
    m[MemberRecord::In] = heightReads ? file.inch : QString();
    m[MemberRecord::Wt] = goalReads ? file.goal : QString();
    const MemberForm converted = shownIn(m, to, locale);
    MemberForm f = *this;
    f.feet = converted.feet;
    f.inch = converted.inch;
    f.goal = converted.goal;
    return f;
}

std::optional<FormProblem> MemberForm::goalProblem(const Units::Choice& units, const QLocale& locale,
                                                   const MemberForm& shown) const
{
    if (goal.trimmed().isEmpty() || (goal == shown.goal && !shown.goal.isEmpty()) ||
        Units::readWeight(goal, units.weight, locale))
        return std::nullopt;
    // Only text that fails readWeight gets here; when weightProblem gives no reason, the goal is
    // let through.
    if (const std::optional<QString> problem = Units::weightProblem(goal, units.weight, locale))
        return FormProblem{*problem, MemberForm::None, MemberForm::MyGoal};
    return std::nullopt;
}

namespace SexLetters {

QString male()
{
    return QCoreApplication::translate("MemberChecks", "M", "the letter typed in the sex field for male");
}

QString female()
{
    return QCoreApplication::translate("MemberChecks", "F", "the letter typed in the sex field for female");
}

QString choice()
{
    // Has the same English text as shortChoice but a separate disambiguation, so translators can
    // make one spelled out and the other short.
    return QCoreApplication::translate("MemberChecks", "%1 or %2",
                                       "the sex field's letters for male and female, each explained")
        .arg(male(), female());
}

QString shortChoice()
{
    return QCoreApplication::translate("MemberChecks", "%1 or %2",
                                       "the sex field's letters for male and female, in a short caption")
        .arg(male(), female());
}

std::optional<QString> stored(QStringView typed)
{
    // The field is trimmed first; a blank field gives nothing, which badSex then reports.
    const QString letter = typed.trimmed().toString();
    if (letter.isEmpty())
        return std::nullopt;
    if (letter.compare(male(), Qt::CaseInsensitive) == 0)
        return QStringLiteral("M");
    if (letter.compare(female(), Qt::CaseInsensitive) == 0)
        return QStringLiteral("F");
    // Returns the literal from the list, so a typed "m" is stored as "M" once the language's own
    // letters have not matched.
    for (const QString& english : {QStringLiteral("M"), QStringLiteral("F")})
        if (letter.compare(english, Qt::CaseInsensitive) == 0)
            return english;
    return std::nullopt;
}

QString shown(QStringView stored)
{
    // Only the exact stored letters are translated; any other cell is shown as it is.
    if (stored == u"M")
        return male();
    if (stored == u"F")
        return female();
    return stored.toString();
}

} // namespace SexLetters

namespace MemberChecks {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MemberChecks", text);
}

using F = MemberForm::Field;

// The adult height limits (48 and 95 inches) in the form's units.
QString heightMessage(const Units::Choice& units, bool fullStop)
{
    // In centimetres the limits are formatted by showCentimetres with the default QLocale.
    QString text = units.height == Units::Height::Centimetres
                       ? tr("Height must be greater than %1 cm and not greater than %2 cm.")
                             .arg(Units::showCentimetres(48, QLocale()), Units::showCentimetres(95, QLocale()))
                       : tr("Height must be greater than 4 feet and not greater than 7 feet 11 inches.");
    // Dropping the last character removes the full stop of the English text, for checkEdit's
    // wording.
    if (!fullStop)
        text.chop(1);
    return text;
}

QString goalMessage(const Units::Choice& units)
{
    if (units.weight == Units::Weight::Pounds)
        return tr("Wt Goal must not be more than 500 lbs.");
    return tr("Wt Goal must not be more than %1.").arg(Units::showWeight(500, units.weight, QLocale(), true, true));
}

double number(QStringView text)
{
    return core::leadingNumber(text);
}

bool yearTooEarly(const QString& bday)
{
    // The date helpers read fixed slices of YYYY-MM-DD: year at 0 to 3, month at 5 and 6, day at 8
    // and 9. The separators are not checked.
    return number(QStringView(bday).left(4)) < 1900;
}

bool monthOutOfRange(const QString& bday)
{
    const double m = number(QStringView(bday).mid(5, 2));
    return m > 12 || m < 1;
}

bool dayOutOfRange(const QString& bday)
{
    const double d = number(QStringView(bday).mid(8, 2));
    // Days are held to 1 through 31 whatever the month.
    return d > 31 || d < 1;
}

bool inFuture(const QString& bday, QDate today)
{
    const double y = number(QStringView(bday).left(4));
    const double m = number(QStringView(bday).mid(5, 2));
    const double d = number(QStringView(bday).mid(8, 2));
    // The year decides unless it is equal, then the month, then the day; within the current month
    // a later day is in the future.
    if (y != today.year())
        return y > today.year();
    if (m != today.month())
        return m > today.month();
    return d > today.day();
}

bool adultHeightOutOfRange(const MemberForm& form)
{
    const double height = core::heightInches(form.feet, form.inch);
    // Youths skip this check. Adults need 48 to 95 inches, with both ends allowed.
    return !form.youth && (height < 48 || height > 95);
}

bool inchesWithFeet(const MemberForm& form)
{
    // Feet 5 with inch 12 fails; feet 0 with inch 70, a height all in inches, passes.
    return number(form.inch) > 11.99 && number(form.feet) > 0;
}

// The language's letter as stored; true when it is neither sex.
bool badSex(MemberForm& form)
{
    if (const std::optional<QString> sex = SexLetters::stored(form.sex))
        form.sex = *sex;
    // form.sex has been rewritten to the stored letter when it was recognised; a blank or unknown
    // entry stays as typed and makes this true.
    return form.sex != u"M" && form.sex != u"F";
}

QString sexMessage()
{
    return QCoreApplication::translate("MemberChecks", "Sex must be %1").arg(SexLetters::choice());
}

bool youthAgeOutOfRange(const MemberForm& form, QDate today, qint32* months)
{
    // months is written only for youths and must then be non-null; the allowed range is 24 to 240
    // months.
    if (!form.youth)
        return false;
    *months = core::monthsOld(form.bday, today.year(), today.month());
    return !YouthAge::inRange(*months);
}

} // namespace

QString titleCase(const QString& name)
{
    // A letter starts a word when it comes first or after anything but a letter or apostrophe, and
    // other letters keep their case: "jack-o'lantern" becomes "Jack-O'lantern".
    QString out = name;
    bool wordStart = true;
    for (QChar& c : out) {
        if (c.isLetter()) {
            if (wordStart)
                c = c.toUpper();
            wordStart = false;
        } else {
            wordStart = c != u'\'';
        }
    }
    return out;
}

QString cleanName(const QString& name)
{
    return titleCase(name.trimmed());
}

std::optional<FormProblem> checkName(const MemberForm& form, const std::function<bool(const QString&)>& taken)
{
    if (!isUsableName(form.firstName) || !isUsableName(form.lastName))
        return FormProblem{tr("A name cannot hold \"/\", \"\\\", tabs or line breaks.  Please type the name with "
                              "letters, spaces and hyphens."),
                           F::None, F::None};
    // taken receives "First Last", the same form that MemberRecord::name gives.
    if (taken(form.firstName + u' ' + form.lastName))
        return FormProblem{tr("Sorry, that name has already been taken.  Try another name."), F::None, F::None};
    return std::nullopt;
}

bool isUsableName(const QString& name)
{
    return LogFile::isUsableName(name);
}

std::optional<FormProblem> checkNew(MemberForm& form, QDate today, qint32* months, const Units::Choice& units)
{
    const QString format = tr("Birthday must have YYYY-MM-DD format.");
    if (yearTooEarly(form.bday) || form.bday.size() != 10 || monthOutOfRange(form.bday) ||
        dayOutOfRange(form.bday))
        return FormProblem{format, F::None, F::BDay};
    if (inFuture(form.bday, today))
        return FormProblem{tr("The birthday you entered is in the future.  Try again!"), F::None, F::BDay};
    // In centimetres the focus goes to inch, where the whole height is typed.
    if (adultHeightOutOfRange(form))
        return FormProblem{heightMessage(units, true), F::None,
                           units.height == Units::Height::Centimetres ? F::Inch : F::Feet};
    if (youthAgeOutOfRange(form, today, months))
        return FormProblem{tr("Youths must be at least 24 months old and not more than 20 years old."),
                           F::BDay, F::BDay};
    if (inchesWithFeet(form))
        return FormProblem{tr("If you enter height all in inches, then the FT field must be 0."), F::None,
                           F::Feet};
    if (badSex(form))
        return FormProblem{sexMessage(), F::Sex, F::Sex};
    // The goal is compared in file units (pounds), whatever units the message names.
    if (number(form.goal) > 500)
        return FormProblem{goalMessage(units), F::MyGoal, F::MyGoal};
    // An empty sex or birthday is reported earlier, by badSex or by the length test, so this check
    // mostly catches an empty last name or goal.
    if (form.lastName.isEmpty() || form.sex.isEmpty() || form.bday.isEmpty() || form.goal.isEmpty())
        return FormProblem{tr("Please fill in all fields."), F::None, F::None};
    return std::nullopt;
}

std::optional<FormProblem> checkPassword(const QString& password)
{
    // all_of holds on an empty password and the digest test skips it, so an empty password passes.
    const bool letters = std::all_of(password.begin(), password.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
    if (!letters || password.size() > 5 || (!password.isEmpty() && Passwords::passwordCell(password) ==
                                                                          Passwords::noPasswordMarker()))
        return FormProblem{tr("Please choose another password: one to five of the letters a to z."), F::Code,
                           F::Code};
    return std::nullopt;
}

std::optional<FormProblem> checkEdit(MemberForm& form, QDate today, qint32* months, const Units::Choice& units)
{
    if (form.bday.size() != 10)
        return FormProblem{tr("Birthday must have YYYY-MM-DD format"), F::None, F::None};
    if (yearTooEarly(form.bday) || monthOutOfRange(form.bday) || dayOutOfRange(form.bday))
        return FormProblem{tr("Birthday must have YYYY-MM-DD format."), F::None, F::BDay};
    if (inFuture(form.bday, today))
        return FormProblem{tr("The birthday you entered is in the future.  Try again!"), F::None, F::BDay};
    // Unlike checkNew, sex and goal are checked before height, and the length and height failures
    // name no field.
    if (badSex(form))
        return FormProblem{sexMessage(), F::Sex, F::Sex};
    if (number(form.goal) > 500)
        return FormProblem{goalMessage(units), F::MyGoal, F::MyGoal};
    if (inchesWithFeet(form))
        return FormProblem{tr("If you enter height all in inches, then the FT field must be 0."), F::None,
                           F::Feet};
    if (adultHeightOutOfRange(form))
        return FormProblem{heightMessage(units, false), F::None, F::None};
    if (youthAgeOutOfRange(form, today, months))
        return FormProblem{tr("Youths must be between 2 and 20 years old."), F::BDay, F::BDay};
    if (form.sex.isEmpty() || form.bday.isEmpty() || form.goal.isEmpty())
        return FormProblem{tr("Please fill in all fields."), F::None, F::None};
    return std::nullopt;
}

} // namespace MemberChecks
