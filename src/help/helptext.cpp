/*
 * Holds the help as twelve untranslated source paragraphs and turns them into the current language
 * when asked. paragraphs() translates each entry under the "Help" context, and text() joins the
 * results into the single string the Help window shows. Nothing is cached: every call translates
 * again, so a translator installed after startup shows up on the next call.
 */
#include "help/helptext.h"

#include <QCoreApplication>
#include <QStringList>

namespace HelpText {

// Builds a fresh list on every call, in array order, with one entry per array element, so the
// result has exactly as many entries as the array holds.
QStringList paragraphs()
{
    // QT_TRANSLATE_NOOP only marks each literal for extraction under the "Help" context and yields
    // the literal itself, so the array keeps English source text and the lookup happens in the
    // loop below. The context named here must stay identical to the one passed to translate, or no
    // entry is found and the source comes back unchanged. Rewording a paragraph changes its lookup
    // key, so existing translations of that paragraph stop matching until they are redone.
    static const char* const text[] = {
        QT_TRANSLATE_NOOP("Help", "Tarnwell helps you log and track your weight (and other health measures such as exercise, body fat, "
                          "blood pressure, blood sugar, etc.) and see weight trends for the last two, seven and thirty days "
                          "(or entries)."),
        QT_TRANSLATE_NOOP("Help", "When you launch Tarnwell, the Members window is displayed.  If you are a member, click on your name "
                          "and click on the \"Member Data\" button.  To access an account, you must enter the password if one "
                          "was used.  If privacy is not a concern, you can choose not to have a password; just leave the "
                          "password field blank.  If you use a password, it should be one to five lowercase letters.  To "
                          "delete an account, click on the name and click on the \"Delete\" button.  You must know the "
                          "password (if used) to delete an account, edit an account's setup information or access the "
                          "account's data."),
        QT_TRANSLATE_NOOP("Help", "To create an account, click on the \"New\" button, enter data in the fields and click on the \"OK\" "
                          "button.  If you start to create an account and wish to cancel, leave the \"First Name\" field blank "
                          "and click on the \"OK\" button.  Your height may be entered in feet and inches or just in inches "
                          "(e.g., 5 feet 11.5 inches, or 71.5 inches).  The Height/Weight Table for Adults is displayed in "
                          "inches.  (The Age/Weight Table for Youth is displayed in months [two to twenty years].)"),
        QT_TRANSLATE_NOOP("Help", "In the Member Data window, each row is a separate entry.  Enter a weight and optional comments and "
                          "click on the \"Add Data\" button.  The date is entered automatically.  To edit a cell's data, click "
                          "on it to select the row, pause, click again to highlight the cell, edit the cell and click on the "
                          "\"Enter\" key.  Each row could be a new date; you could also have several rows for a single day and "
                          "you could have no rows for many days."),
        QT_TRANSLATE_NOOP("Help", "To delete a row, click on the row and then click on the \"Delete Row\" button."),
        QT_TRANSLATE_NOOP("Help", "Three color indicators are provided.  The One Row Trend indicator compares the last weight reading "
                          "with the next-to-last weight reading.  If the last reading is lower than the row before, the "
                          "indicator is Green and \"Down\" is displayed.  If the last reading is the same as the row before, "
                          "the indicator is Yellow and \"Stable\" is displayed.  If the last reading is higher than the row "
                          "before, the indicator is Red and \"Up\" is displayed.  The two other color indicators compare the "
                          "last reading to an average of the last seven and thirty rows.  If there are insufficient readings "
                          "to calculate the average, the indicator is gray."),
        QT_TRANSLATE_NOOP("Help", "The lower slider shows how the last reading compares to the weight goal you entered when you made "
                          "your account.  The upper slider shows how the last reading compares to your \"ideal\" weight.  If "
                          "you are looking at an adult's data, the Blue line designates Underweight, the Yellow line "
                          "designates Overweight, and the Red line designates Obese.  The Normal range (no color) is \"ideal\" "
                          "weight +/- 10%.  The Overweight range is from \"ideal\" weight + 10% to \"ideal\" weight + 36%. The "
                          "Obese range starts at \"ideal\" weight + 36%."),
        QT_TRANSLATE_NOOP("Help", "If you are looking at a youth's data, ranges are not shown because there is no hard and fast rule.  "
                          "For youth, it is best to look at age-lbs graphs to determine if a youth is Underweight, Normal, "
                          "Overweight, or Obese.  For youth, the \"ideal\" weight shown is the 50th percentile weight for that "
                          "age."),
        QT_TRANSLATE_NOOP("Help", "The \"ideal\" weight displayed is derived from two Weight Table windows (one for adults and one for "
                          "youth), which can be accessed from the menu bar.  Surprisingly, there is no total agreement on what "
                          "the \"ideal\" weight should be.  If you click on a member's name and then open a Weight Table "
                          "window, the corresponding row is highlighted.  Several links to Internet sites are provided.  If "
                          "you do not agree with table weights, you can double-click on the \"lb\" cells and enter new values. "
                          " Note: The Height/Weight Table for Adults includes \"ideal\" weights for heights from 48 inches to "
                          "95 inches for adult men and women.  The Age/Weight Table for Youth includes \"ideal\" weights for "
                          "youth ages from two to twenty years.  You can revert to the default table weights by clicking on "
                          "the \"Use Default Table\" button."),
        QT_TRANSLATE_NOOP("Help", "You can review status for a row by clicking on the row.  Using the cursor up/down keys is not "
                          "equivalent to clicking on a row."),
        QT_TRANSLATE_NOOP("Help", "When you close Tarnwell, Unit choice, Member accounts, Member data and Weight Tables data are saved "
                          "automatically."),
        QT_TRANSLATE_NOOP("Help", "This Help information may be printed.  Use File > Print Help from the Help menu bar.")};
    QStringList result;
    // A paragraph that the installed translators have no entry for comes back as its English
    // source, so a partial translation mixes languages paragraph by paragraph rather than failing.
    for (const char* paragraph : text)
        result << QCoreApplication::translate("Help", paragraph);
    return result;
}

// Two newlines between paragraphs give one empty line between them and none after the last:
// paragraphs A and B become "A\n\nB". Loaded as plain text, each paragraph becomes its own text
// block with an empty block between each pair, and the spell highlighter checks it block by block.
QString text()
{
    return paragraphs().join(QStringLiteral("\n\n"));
}

} // namespace HelpText
