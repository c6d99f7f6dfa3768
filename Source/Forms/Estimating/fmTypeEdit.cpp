/*
 * Builds the component type dialog in code and fills its boxes from the logic object, which
 * supplies the choice lists and the current texts. Setup loads the boxes once; after that a text
 * change in the speciality box refreshes the category list, and a change in the category box
 * refreshes the subclass list. The buttons just accept or reject the dialog.
 */
#include "Forms/Estimating/fmTypeEdit.h"

#include "Forms/Settings/fmDialogButtons.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <tuple>

namespace {

QComboBox* AddBox(QFormLayout& Form, const char* Label, const char* Name)
{
    auto* box = new QComboBox;
    box->setObjectName(Name);
    box->setEditable(true);
    box->setMinimumWidth(180);
    Form.addRow(QString::fromUtf8(Label), box);
    return box;
}

} // namespace

TfrmTypeEdit::TfrmTypeEdit(QWidget* Parent) : QDialog(Parent)
{
    setObjectName("frmTypeEdit");
    setWindowTitle("构件类型属性");
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(this);
    auto* form = new QFormLayout(group);
    cbbSpec = AddBox(*form, "专业：", "cbbSpec");
    cbbCategory = AddBox(*form, "构件大类：", "cbbCategory");
    cbbSubClass = AddBox(*form, "构件小类：", "cbbSubClass");
    cbbFloor = AddBox(*form, "楼层：", "cbbFloor");
    cbbFloor->setEditable(false);
    layout->addWidget(group);
    std::tie(btnOk, btnCancel) = kvld::AddOkCancelRow(this, *layout, "btnOk", "btnCancel");
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbbSpec, &QComboBox::editTextChanged, this, [this](const QString& Text) {
        if (FFilling)
            return;
        FLogic.SpecChanged(Text.toStdString());
        Fill(*cbbCategory, FLogic.Categories(), cbbCategory->currentText().toStdString());
    });
    connect(cbbCategory, &QComboBox::editTextChanged, this, [this](const QString& Text) {
        if (FFilling)
            return;
        FLogic.CategoryChanged(Text.toStdString());
        Fill(*cbbSubClass, FLogic.SubClasses(), cbbSubClass->currentText().toStdString());
    });
}

// Returns 0 with the boxes untouched when the logic refuses its input. Otherwise FFilling is held
// through the four fills, so that the text handlers return early and leave the logic's state as
// its own Setup made it.
int TfrmTypeEdit::Setup(TCaBaseComponent* Component, TCaProject* Project)
{
    if (!FLogic.Setup(Component, Project))
        return 0;
    FFilling = true;
    Fill(*cbbFloor, FLogic.Floors(), FLogic.Floor());
    Fill(*cbbSpec, FLogic.Specs(), FLogic.Spec());
    Fill(*cbbCategory, FLogic.Categories(), FLogic.Category());
    Fill(*cbbSubClass, FLogic.SubClasses(), FLogic.SubClass());
    FFilling = false;
    return 1;
}

// Replaces the choices of a box while keeping a text. In an editable box a text that is not among
// the items stays as free text; in the fixed floor box it gives index -1, so nothing is selected.
// Signals are blocked meanwhile, and the former blocking state is put back at the end.
void TfrmTypeEdit::Fill(QComboBox& Box, const kvld::TTypeEdit::Texts& Items, const std::string& Text)
{
    const bool blocked = Box.blockSignals(true);
    Box.clear();
    for (const std::string& item : Items)
        Box.addItem(QString::fromStdString(item));
    const int index = Box.findText(QString::fromStdString(Text));
    if (Box.isEditable())
        Box.setEditText(QString::fromStdString(Text));
    else
        Box.setCurrentIndex(index);
    if (Box.isEditable() && index >= 0)
        Box.setCurrentIndex(index);
    Box.blockSignals(blocked);
}
