#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// The two small modal password dialogs. They only answer: exec() returns
// Accepted after a right entry, Rejected after Cancel or the close box; what
// follows is up to the code that opened them. Every entry confirmed with OK
// leaves its digest in Module1::PasswordTemp.
class PasswordDialog : public QDialog {
    Q_OBJECT
public:
    void setPrompt(const QString& text);
    QLineEdit* entry() const { return m_code; }
    // The length of a second while wrong tries are slowed down (tests).
    static void setSecond(int milliseconds);

protected:
    struct Layout {
        QSize size;
        QRect prompt, code, ok, cancel;
    };
    PasswordDialog(QWidget* parent, const Layout& layout);
    // True when the entry is right; a wrong entry is reported here.
    virtual bool check(const QString& lowered) = 0;
    void reportWrongEntry();
    // After the third wrong entry, each further try waits a second longer
    // than the one before, up to ten seconds.
    void slowDownWrongTries() { m_slowDown = true; }

private:
    void OK_Action();
    void tick();

    QLabel* m_prompt = nullptr;
    QLineEdit* m_code = nullptr;
    QPushButton* m_ok = nullptr;
    QString m_promptText;
    bool m_slowDown = false;
    int m_wrong = 0;
    int m_waiting = 0; // seconds left before the next try
    QTimer* m_timer = nullptr;
};

// Asks for the current password of a member, whose PW cell it is given.
class VerifyPassword : public PasswordDialog {
    Q_OBJECT
public:
    VerifyPassword(QWidget* parent, const QString& storedPassword);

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
