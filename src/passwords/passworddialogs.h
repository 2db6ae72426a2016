#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

// The two small modal password dialogs. The caller sets the prompt, shows the
// dialog with exec() and reads the result from Module1 afterwards.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    void setPrompt(const QString& text);
    QLineEdit* entry() const { return m_code; }

protected:
    struct Layout {
        QSize size;
        QRect prompt, code, ok, cancel;
    };
    PasswordDialog(QWidget* parent, const Layout& layout);
    // True when the entry is accepted; a wrong entry is reported here.
    virtual bool check(const QString& lowered) = 0;
    void reportWrongEntry();

private:
    void OK_Action();

    QLabel* m_prompt = nullptr;
    QLineEdit* m_code = nullptr;
};

// Asks for the current password of the member being acted on. It returns
// only after the right password (PasswordTemp then holds its digest) or
// after Cancel or the close box.
class VerifyPassword : public PasswordDialog {
    Q_OBJECT
public:
    VerifyPassword(QWidget* parent, const QString& storedPassword);
    void reject() override;

protected:
    bool check(const QString& lowered) override;

private:
    QString m_stored;
};

// Asks for a new password a second time; it returns after an entry whose
// digest equals Module1::Cypher (left in PasswordTemp) or after Cancel.
class GetCode : public PasswordDialog {
    Q_OBJECT
public:
    explicit GetCode(QWidget* parent);
    void reject() override;

protected:
    bool check(const QString& lowered) override;
};
