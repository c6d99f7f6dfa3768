#include "Forms/ComponentSet/fmCompSetAddPropEdit.h"

#include "Forms/Properties/fmPropEditor.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCompSetAddPropEdit::TfrmCompSetAddPropEdit(QWidget* Parent)
    : QWidget(Parent), FEditor(new TfrmPropEditor(this)), FOK(new QPushButton("确定", this)),
      FCancel(new QPushButton("取消", this))
{
    setObjectName("frmCompSetAddPropEdit");
    setWindowTitle("构件参数");
    FEditor->setObjectName("frmPropEditor");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOK);
    buttons->addWidget(FCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(FEditor, 1);
    layout->addLayout(buttons);
    connect(FOK, &QPushButton::clicked, this, [this] { ApplyChanges(false); });
}

TfrmCompSetAddPropEdit::~TfrmCompSetAddPropEdit() = default;

void TfrmCompSetAddPropEdit::SetCompSet(TCaComponentSet* Set, bool TemplateEditing)
{
    FSet = Set;
    kvld::TPropEditorFrame& frame = FEditor->Logic();
    if (Set)
        frame.BindComponentSet(Set, TemplateEditing);
    else
        frame.Clear();
}

void TfrmCompSetAddPropEdit::ApplyChanges(bool /*ForceOverwrite*/)
{
    if (FEditor->Logic().OnCloseEditor)
        FEditor->Logic().OnCloseEditor();
}
