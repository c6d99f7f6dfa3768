/*
 * Builds the dialog from two pairs of radio buttons, a check box and a row of four buttons. All
 * wiring happens in the constructor, and the members merely expose the widgets to the caller.
 */
#include "Forms/Sheets/fmExportDigitizer.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Adds a box with two radio buttons to the panel and returns their group, which makes them
// exclusive. Without explicit ids Qt numbers the buttons downwards from -2, so compare buttons
// rather than ids 0 and 1.
QButtonGroup* Choices(QWidget* Parent, QVBoxLayout* Panel, const char* First, const char* Second)
{
    auto* box = new QGroupBox(Parent);
    auto* column = new QVBoxLayout(box);
    auto* group = new QButtonGroup(Parent);
    for (const char* caption : {First, Second}) {
        auto* button = new QRadioButton(caption, box);
        group->addButton(button);
        column->addWidget(button);
    }
    // One choice is set from the start, so the group has a checked button at any time.
    group->buttons().front()->setChecked(true);
    Panel->addWidget(box);
    return group;
}

} // namespace

TfrmExportDigitizer::TfrmExportDigitizer(QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle("Export Digitizer Items");
    auto* panel = new QVBoxLayout(this);
    rgPages = Choices(this, panel, "All Pages", "Selected Pages");
    rgItems = Choices(this, panel, "All Digitizer Items", "Only Visible Digitizer Items");
    chkShowItemNumber = new QCheckBox("Show Item Number", this);
    panel->addWidget(chkShowItemNumber);
    auto* buttons = new QHBoxLayout;
    for (QPushButton** button : {&btnCopyToClipboard, &btnExportToCSV, &btnSendToExcel, &btnCancel})
        *button = new QPushButton(this);
    btnCopyToClipboard->setText("Copy to Clipboard");
    btnExportToCSV->setText("Export To CSV");
    btnSendToExcel->setText("Send to Excel");
    btnCancel->setText("Cancel");
    for (QPushButton* button : {btnCopyToClipboard, btnExportToCSV, btnSendToExcel, btnCancel}) {
        buttons->addWidget(button);
        // The result of exec is Rejected whichever button was pressed, so the caller cannot tell
        // them apart by it.
        connect(button, &QPushButton::clicked, this, &QDialog::reject);
    }
    panel->addLayout(buttons);
}
