#pragma once

#include "core/units.h"

#include <QDialog>

class QComboBox;

// "Units...": the weight and height units for one member (or for members
// yet to be created). It only answers; the caller stores the choice.
class UnitsDialog : public QDialog {
    Q_OBJECT
public:
    // `member` empty: the units new members start with.
    UnitsDialog(const QString& member, const Units::Choice& current, QWidget* parent = nullptr);

    Units::Choice choice() const;

private:
    QComboBox* m_weight = nullptr;
    QComboBox* m_height = nullptr;
};
