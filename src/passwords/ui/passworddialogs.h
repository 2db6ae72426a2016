#pragma once

#include <QDialog>

struct MemberRecord;

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The two small modal password dialogs. They only answer: exec() returns
// Accepted after a right entry, Rejected after Cancel or the close box; what
// follows is up to the code that opened them.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    void setPrompt(const QString& text);
    QLineEdit* entry() const { return m_code; }
    // The length of a second while wrong tries are slowed down (tests).
    static void setSecond(int milliseconds);
    // The digest of the last entry confirmed with OK (0 before any).
    double digest() const { return m_digest; }

protected:
    struct Layout {
        QSize size;
        QRect prompt, code, ok, cancel;
    };
    PasswordDialog(QWidget* parent, const Layout& layout);
    // True when the entry is right; a wrong entry is reported here.
    virtual bool check(const QString& lowered) = 0;
    void reportWrongEntry();
    // Keeps and returns the digest of an entry.
    double keepDigest(const QString& lowered);
    // After the third wrong entry, each further try waits a second longer
    // than the one before, up to ten seconds. With a member's name the count
    // is the member's, kept beyond this dialog and this run (a wait under way
    // goes on at once); without one it is this dialog's.
    void slowDownWrongTries(const QString& member = {});

private:
    void OK_Action();
    void tick();
    void wait(int seconds);
    void showPrompt(const QString& text);

    QLabel* m_prompt = nullptr;
    QLineEdit* m_code = nullptr;
    QPushButton* m_ok = nullptr;
    QString m_promptText;
    QRect m_promptHome;
    int m_codeTop = 0;
    bool m_slowDown = false;
    QString m_member;
    int m_wrong = 0;
    double m_digest = 0;
    int m_waiting = 0; // seconds left before the next try
    QTimer* m_timer = nullptr;
};

// Asks for the current password of a member, whose PW cell it is given, and
// whose name keeps the count of wrong entries.
class VerifyPassword : public PasswordDialog {
    Q_OBJECT
public:
    VerifyPassword(QWidget* parent, const QString& storedPassword, const QString& member = {});

protected:
    bool check(const QString& lowered) override;

private:
    QString m_stored;
};

// Asks for a new password a second time; right when its digest equals the
// one of the first typing.
class GetCode : public PasswordDialog {
    Q_OBJECT
public:
    GetCode(QWidget* parent, double cypher);

protected:
    bool check(const QString& lowered) override;

private:
    double m_cypher;
};

// Asks for `member`'s password when the member has one, with `prompt`: true
// when the right password was given or none is needed, false on Cancel.
bool askPassword(QWidget* parent, const MemberRecord& member, const QString& prompt);
