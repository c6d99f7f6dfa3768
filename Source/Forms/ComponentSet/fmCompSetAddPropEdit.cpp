#include "Forms/ComponentSet/fmCompSetAddPropEdit.h"

#include "BusiModel/Params/unCaCompParam.h"
#include "Forms/Properties/fmPropEditor.h"

#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace {

// The provider's own handler First, then Then with the row and the handler's
// answer.
TThunderDataProvider::TSetTextEvent ThenAlso(TThunderDataProvider::TSetTextEvent First,
                                             std::function<void(int ARow, int HRValue)> Then)
{
    return [First = std::move(First), Then = std::move(Then)](TThunderDataProvider* Sender, int ARow,
                                                              const std::string& FieldName, kvld::TVariant& Value,
                                                              int& HRValue) {
        if (First)
            First(Sender, ARow, FieldName, Value, HRValue);
        Then(ARow, HRValue);
    };
}

} // namespace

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
    connect(FOK, &QPushButton::clicked, this, [this] { EndEditing(); });
    FEditor->SetReadOnly(false);
    // Here the picture always sits under the grid: a selection that floated
    // it sees it taken back at once.
    FEditor->DockPicture();
    TThunderGrid& grid = FEditor->thgParamList();
    auto selected = grid.OnSelectCell;
    grid.OnSelectCell = [this, selected](TThunderGrid* Sender, int ACol, int ARow, bool& CanSelect) {
        if (selected)
            selected(Sender, ACol, ARow, CanSelect);
        FEditor->DockPicture();
    };
    // A value typed here is a change of the set's properties the user can
    // take back, as anywhere else: the value, and its push to the placed
    // components and the project, are one step "修改构件类属性". The step opens
    // once the frame has accepted the value and ends after the push.
    TThunderDataProvider& provider = FEditor->Logic().Provider();
    provider.OnBeforeSetProviderEidtText
        = ThenAlso(provider.OnBeforeSetProviderEidtText, [this](int ARow, int HRValue) {
              // A write that raised never reached its end: its step is ended here.
              FStep.reset();
              if (HRValue != 0)
                  return;
              FStep.emplace("修改构件类属性", kvld::TTransactionScope::TUnchanged::Dropped);
              FLogic.KeepForUndo(dynamic_cast<TCaCompParam*>(FEditor->Logic().GetRowObject(ARow)));
          });
    // The frame's own handler runs first; a refused value never gets here.
    provider.OnAfterSetProviderEidtText = ThenAlso(provider.OnAfterSetProviderEidtText, [this](int, int) {
        if (OnParamChanged)
            OnParamChanged(this);
        FStep.reset();
    });
}

TfrmCompSetAddPropEdit::~TfrmCompSetAddPropEdit() = default;

void TfrmCompSetAddPropEdit::paintEvent(QPaintEvent* Event)
{
    FEditor->DockPicture();
    QWidget::paintEvent(Event);
}

void TfrmCompSetAddPropEdit::SetCompSet(TCaComponentSet* Set, bool TemplateEditing)
{
    FSet = Set;
    FLogic.SetDefinition(Set);
    kvld::TPropEditorFrame& frame = FEditor->Logic();
    if (Set)
        frame.BindComponentSet(Set, TemplateEditing);
    else
        frame.Clear();
}

bool TfrmCompSetAddPropEdit::LoadSet(TCaComponentSet* Set)
{
    const bool loaded = FLogic.LoadSet(Set);
    SetCompSet(Set, false);
    if (Set)
        FEditor->Logic().Refresh();
    return loaded;
}

void TfrmCompSetAddPropEdit::EndEditing()
{
    if (FEditor->Logic().OnCloseEditor)
        FEditor->Logic().OnCloseEditor();
}

void TfrmCompSetAddPropEdit::ApplyChanges(bool ForceOverwrite)
{
    EndEditing();
    FLogic.ApplyChanges(ForceOverwrite, FEditor->Logic().GetLastSteelLimbs());
}
