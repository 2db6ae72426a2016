/*
 * Builds the two modal password dialogs on one shared flow: OK lower-cases the entry and passes it
 * to the subclass's check, which either accepts or calls reportWrongEntry. With slowing down on,
 * each wrong entry raises a count, kept in WrongTries for a named member or in the dialog
 * otherwise, and waitAfter turns that count into seconds. wait disables the entry and OK and
 * starts a timer whose ticks count down on the prompt line and then bring back the kept prompt.
 * askPassword ties this to one member record and refuses outright when the stored cell is damaged.
 */
#include "passwords/ui/passworddialogs.h"

#include "accounts/accountsfile.h"
#include "accounts/memberrecord.h"
#include "core/textfile.h"
#include "gui/dialogs.h"
#include "gui/ui.h"
#include "core/clock.h"
#include "passwords/digest.h"
#include "passwords/wrongtries.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

PasswordDialog::PasswordDialog(QWidget* parent, const Layout& layout)
    : QDialog(parent)
{
    setWindowTitle(QString());
    setModal(true);
    setFixedSize(layout.size);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    const QFont system = ui::font();
    m_prompt =
        ui::label(this, "Prompt", tr("Member password (lower-case)"), layout.prompt, system, Qt::AlignCenter);
    m_prompt->setWordWrap(true);
    m_promptHome = layout.prompt;
    // Kept so that showPrompt always starts from the layout's place and knows how far a second
    // line may reach down.
    m_codeTop = layout.code.top();
    showPrompt(m_prompt->text());
    m_code = ui::field(this, "MyCode", layout.code, tr("Password"), {}, Qt::AlignCenter);
    m_code->setMaxLength(5);
    m_code->setEchoMode(QLineEdit::Password);
    auto* ok = m_ok = ui::button(this, "OK", tr("OK"), layout.ok, system);
    auto* cancel = ui::button(this, "Cancel", tr("Cancel"), layout.cancel, system);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PasswordDialog::OK_Action);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(m_code, ok);
    setTabOrder(ok, cancel);
    m_code->setFocus();
}

namespace {
// One value for every dialog of the run, read by wait each time a countdown starts; 1000 unless
// setSecond changed it.
int& second()
{
    static int ms = 1000;
    return ms;
}
} // namespace

void PasswordDialog::setSecond(int milliseconds)
{
    second() = milliseconds;
}

void PasswordDialog::showPrompt(const QString& text)
{
    m_prompt->setText(text);
    // A prompt longer than its line (a translation) takes a second line
    // above the entry before it is drawn smaller.
    const QFont full = ui::fullFont(m_prompt);
    // The full font is put back before measuring, so a short text is not left in the smaller font
    // an earlier long one needed.
    m_prompt->setFont(full);
    QRect place = m_promptHome;
    if (QFontMetrics(full).horizontalAdvance(text) > place.width()) {
        // Example: a prompt at top 20 with a line spacing of 16 starts at 4 and, with the entry at
        // 54, is 46 high, ending 4 above the entry; the floor of 2 keeps it inside the window.
        const int top = std::max(2, m_promptHome.top() - QFontMetrics(full).lineSpacing());
        place = QRect(place.left(), top, place.width(), m_codeTop - 4 - top);
    }
    m_prompt->setGeometry(place);
    ui::shrinkToFit(m_prompt);
}

void PasswordDialog::setPrompt(const QString& text)
{
    m_promptText = text;
    // A wait under way keeps saying so; the prompt comes back after it.
    if (m_waiting == 0)
        showPrompt(text);
}

void PasswordDialog::slowDownWrongTries(const QString& member)
{
    m_slowDown = true;
    m_member = member;
    // Only a named member has a count that outlives the dialog, so a wait still owed from an
    // earlier dialog or run starts at once.
    if (!member.isEmpty())
        wait(WrongTries().secondsLeft(member, core::Clock::now()));
}

void PasswordDialog::reportWrongEntry()
{
    Dialogs::get().message(this, tr("Incorrect - Try Again"));
    m_code->clear();
    m_code->setFocus();
    if (!m_slowDown)
        return;
    // Counts 1 and 2 wait 0 seconds, 3 waits 1, 5 waits 3, and 12 or more wait 10.
    m_wrong = m_member.isEmpty() ? m_wrong + 1 : WrongTries().add(m_member, core::Clock::now());
    wait(WrongTries::waitAfter(m_wrong));
}

void PasswordDialog::wait(int seconds)
{
    if (seconds <= 0)
        return;
    m_waiting = seconds;
    // The label's text is taken only when no prompt is kept yet, so a countdown text never becomes
    // the prompt to come back to.
    if (m_promptText.isEmpty())
        m_promptText = m_prompt->text();
    m_code->setEnabled(false);
    m_ok->setEnabled(false);
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &PasswordDialog::tick);
    }
    m_timer->start(second());
    showPrompt(tr("Try again in %n seconds.", nullptr, m_waiting));
}

void PasswordDialog::tick()
{
    // wait(3) shows 3; the first two ticks show 2 and 1, and the third stops the timer and brings
    // back the prompt and the entry.
    if (--m_waiting > 0) {
        showPrompt(tr("Try again in %n seconds.", nullptr, m_waiting));
        return;
    }
    m_timer->stop();
    showPrompt(m_promptText);
    m_code->setEnabled(true);
    m_ok->setEnabled(true);
    m_code->setFocus();
}

void PasswordDialog::OK_Action()
{
    if (m_waiting > 0)
        return;
    // The entry is lower-cased before the check, matching the lower-case prompt; check reports a
    // wrong entry itself.
    if (!check(m_code->text().toLower()))
        return;
    if (!m_member.isEmpty())
        WrongTries().clear(m_member, core::Clock::now());
    accept();
}

VerifyPassword::VerifyPassword(QWidget* parent, const QString& storedPassword, const QString& member)
    : PasswordDialog(parent,
                     {{240, 134}, {20, 20, 200, 22}, {80, 54, 80, 22}, {140, 92, 80, 22}, {20, 92, 80, 22}})
    , m_stored(storedPassword)
{
    setObjectName(QStringLiteral("VerifyPassword"));
    slowDownWrongTries(member);
}

bool VerifyPassword::check(const QString& lowered)
{
    // An empty entry never opens an account, whatever the account holds;
    // nor is it a wrong try.
    if (lowered.isEmpty()) {
        entry()->setFocus();
        return false;
    }
    // The entry is right only when its digest, written as QString::number writes it, equals the
    // stored cell exactly.
    if (QString::number(keepDigest(lowered)) != m_stored) {
        reportWrongEntry();
        return false;
    }
    return true;
}

// Never calls slowDownWrongTries, so wrong tries here are reported but never wait.
GetCode::GetCode(QWidget* parent, double cypher)
    : PasswordDialog(parent,
                     {{240, 132}, {16, 20, 208, 20}, {80, 52, 80, 22}, {140, 92, 80, 20}, {20, 92, 80, 20}})
    , m_cypher(cypher)
{
    setObjectName(QStringLiteral("GetCode"));
}

bool GetCode::check(const QString& lowered)
{
    // Exact comparison with the digest of the first typing; unlike VerifyPassword, an empty entry
    // is checked like any other.
    if (m_cypher != keepDigest(lowered)) {
        reportWrongEntry();
        return false;
    }
    return true;
}

double PasswordDialog::keepDigest(const QString& lowered)
{
    m_digest = Passwords::digest(lowered);
    return m_digest;
}

bool askPassword(QWidget* parent, const MemberRecord& member, const QString& prompt)
{
    if (!member.hasPassword())
        return true;
    if (member.passwordDamaged()) {
        Dialogs::get().message(
            parent, QCoreApplication::translate("VerifyPassword",
                                                "The password entry of %1 in the accounts file is damaged (\"%2\"), "
                                                "so no password can be checked against it.\n\nTo mend it, restore "
                                                "the accounts file from a snapshot (File > Restore from Snapshot...), "
                                                "or open %3 in a text editor and write 90807 (no password) in place "
                                                "of \"%2\" on %1's line; then give %1 a new password with Change "
                                                "Password.")
                        .arg(core::shortened(member.name()), core::shortened(member[MemberRecord::PW]),
                             QDir::toNativeSeparators(AccountsFile::path())));
        return false;
    }
    VerifyPassword dialog(parent, member.passwordCell(), member.name());
    // The constructor may already have started a wait owed from earlier; setPrompt then only keeps
    // the text, which shows when the wait ends.
    dialog.setPrompt(prompt);
    return dialog.exec() == QDialog::Accepted;
}
