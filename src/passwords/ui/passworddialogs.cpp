#include "passwords/ui/passworddialogs.h"

#include "accounts/module1.h"
#include "app/ui/dialogs.h"
#include "app/ui/ui.h"
#include "passwords/digest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    m_code = ui::field(this, "MyCode", layout.code, tr("Password"), {}, Qt::AlignCenter);
    m_code->setMaxLength(5);
    m_code->setEchoMode(QLineEdit::Password);
    auto* ok = ui::button(this, "OK", tr("OK"), layout.ok, system);
    auto* cancel = ui::button(this, "Cancel", tr("Cancel"), layout.cancel, system);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &PasswordDialog::OK_Action);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(m_code, ok);
    setTabOrder(ok, cancel);
    m_code->setFocus();
}

void PasswordDialog::setPrompt(const QString& text)
{
    m_prompt->setText(text);
}

void PasswordDialog::reportWrongEntry()
{
    Dialogs::get().message(this, tr("Incorrect - Try Again"));
    m_code->clear();
    m_code->setFocus();
}

void PasswordDialog::OK_Action()
{
    if (check(m_code->text().toLower()))
        accept();
}

VerifyPassword::VerifyPassword(QWidget* parent, const QString& storedPassword)
    : PasswordDialog(parent,
                     {{240, 134}, {20, 20, 200, 22}, {80, 54, 80, 22}, {140, 92, 80, 22}, {20, 92, 80, 22}})
    , m_stored(storedPassword)
{
    setObjectName(QStringLiteral("VerifyPassword"));
}

bool VerifyPassword::check(const QString& lowered)
{
    // An empty entry never opens an account, whatever the account holds.
    if (lowered.isEmpty()) {
        reportWrongEntry();
        return false;
    }
    Module1::PasswordTemp = Passwords::digest(lowered);
    if (QString::number(Module1::PasswordTemp) != m_stored) {
        reportWrongEntry();
        return false;
    }
    return true;
}

GetCode::GetCode(QWidget* parent, double cypher)
    : PasswordDialog(parent,
                     {{240, 132}, {16, 20, 208, 20}, {80, 52, 80, 22}, {140, 92, 80, 20}, {20, 92, 80, 20}})
    , m_cypher(cypher)
{
    setObjectName(QStringLiteral("GetCode"));
}

bool GetCode::check(const QString& lowered)
{
    Module1::PasswordTemp = Passwords::digest(lowered);
    if (m_cypher != Module1::PasswordTemp) {
        reportWrongEntry();
        return false;
    }
    return true;
}
