/*
 * Builds a fixed-size dialog with two combo boxes, one for the weight unit and one for the height
 * unit. Each item carries its Units enum value, as an int, as item data. The constructor selects
 * the items whose data match `current`. choice() converts the data of the selected items back to
 * the enums. The dialog stores nothing itself.
 */
#include "gui/unitsdialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

UnitsDialog::UnitsDialog(const QString& member, const Units::Choice& current, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UnitsDialog"));
    setWindowTitle(tr("Units"));

    auto* heading = new QLabel(member.isEmpty() ? tr("Units for new members:")
                                                : tr("Units for %1:").arg(member),
                               this);
    heading->setObjectName(QStringLiteral("UnitsFor"));
    // Plain text, so a member's name is shown as typed and never read as markup.
    heading->setTextFormat(Qt::PlainText);

    m_weight = new QComboBox(this);
    m_weight->setObjectName(QStringLiteral("WeightUnit"));
    m_weight->addItem(tr("Pounds (lb)"), int(Units::Weight::Pounds));
    m_weight->addItem(tr("Kilograms (kg)"), int(Units::Weight::Kilograms));
    m_weight->addItem(tr("Stones and pounds (st lb)"), int(Units::Weight::Stones));
    // A value matching no item gives index -1, which leaves the box with nothing selected.
    m_weight->setCurrentIndex(m_weight->findData(int(current.weight)));

    m_height = new QComboBox(this);
    m_height->setObjectName(QStringLiteral("HeightUnit"));
    m_height->addItem(tr("Feet and inches"), int(Units::Height::FeetInches));
    m_height->addItem(tr("Centimetres"), int(Units::Height::Centimetres));
    m_height->setCurrentIndex(m_height->findData(int(current.height)));

    auto* form = new QFormLayout;
    // The "&" gives the label a mnemonic. QFormLayout makes the combo box the label's buddy, so
    // the key focuses it.
    form->addRow(tr("&Weight:"), m_weight);
    form->addRow(tr("&Height:"), m_height);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The dialog takes the size of its contents and cannot be resized, even after a longer member
    // name or translation.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

Units::Choice UnitsDialog::choice() const
{
    // The int item data is cast back to the same enums the constructor stored.
    return {Units::Weight(m_weight->currentData().toInt()), Units::Height(m_height->currentData().toInt())};
}
