#pragma once

#include "core/units.h"

#include <QHash>
#include <QObject>
#include <QString>

// The units each member chose, kept in "tarnwell-units.ini" in the
// preferences folder. A member without an entry sees pounds and feet and
// inches; a new member starts with the units chosen last.
class MemberUnits : public QObject {
    Q_OBJECT
public:
    explicit MemberUnits(QObject* parent = nullptr);

    static QString fileName();
    // Reads the file again (at start, and after a restore).
    void load();
    // Reads the file again when another program changed it; true when read.
    bool readOutsideChange();

    Units::Choice of(const QString& member) const;
    // The units a member being created starts with.
    Units::Choice forNewMember() const { return m_last; }
    // Stores the choice; false with `error` set when the file cannot be written.
    bool set(const QString& member, const Units::Choice& choice, QString* error = nullptr);
    // The units new members start with.
    bool setForNewMember(const Units::Choice& choice, QString* error = nullptr);
    // Forgets a deleted member's choice.
    void forget(const QString& member);

signals:
    void changed(const QString& member);
    // The units new members start with changed.
    void newMemberChanged();

private:
    bool save(QString* error);

    QByteArray m_seen; // the file as last read or written
    QHash<QString, Units::Choice> m_choices;
    Units::Choice m_last;
};
