#include "Forms/Properties/fmCompRule.h"

#include "BusiModel/Components/unCaResvRuleRoot.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Properties/kvldCompRule.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Library/DataView/unCompDataView.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCompRule::TfrmCompRule(QWidget* Parent, const kvld::TCompRuleTwin& Twin)
    : QDialog(Parent), FLogic(std::make_unique<kvld::TCompRuleDialog>(Twin)),
      FProvider(std::make_unique<TThunderDataProvider>())
{
    setWindowTitle(QString::fromUtf8(Twin.FCaption));
    auto* layout = new QVBoxLayout(this);
    FGrid = new TThunderGrid(this);
    FGrid->setObjectName("tgRule");
    layout->addWidget(FGrid);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    const auto button = [this, buttons](const char* Name, const char* Caption) {
        auto* b = new QPushButton(QString::fromUtf8(Caption), this);
        b->setObjectName(Name);
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    buttons->addStretch();
    btnDefault = button("btnDefault", "恢复默认");
    btnApply = button("btnApply", "应用");
    btnOK = button("btnOK", "确定");
    btnCancel = button("btnCancel", "取消");
    const kvld::TGridColumn columns[] = {
        {"COL", "规则名称", Twin.FNameWidth},
        {"Value", "规则选项", Twin.FValueWidth, true, tgbsCheckBox},
    };
    kvld::AddSettingsColumns(*FGrid, *FProvider, columns, true);
    kvld::EnableGridEditing(*FGrid);
    kvld::BindSettingsGrid(*FGrid, *FProvider, FLogic->View());
    WireGrid();
    connect(btnApply, &QPushButton::clicked, this, [this] { FLogic->Apply(); });
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(btnDefault, &QPushButton::clicked, this, [this] {
        FGrid->SetEditorMode(false);
        FLogic->RestoreDefault();
        Rebind();
    });
}

TfrmCompRule::~TfrmCompRule()
{
    FGrid->SetDataProvider(nullptr);
    FLogic->View().SetDataProvider(nullptr);
    FProvider->SetDataView(nullptr);
    FProvider->SetComponentView(nullptr);
}

void TfrmCompRule::WireGrid()
{
    const auto rowObject = [this](TThunderGrid* Grid, int ARow) {
        return FLogic->View().GetRowObject(Grid->GridRowToDataRow(ARow));
    };
    FGrid->OnGetCellCanEdit = [this, rowObject](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                                bool& Value) {
        Value = FieldName == "Value" && FLogic->CanEdit(rowObject(Grid, ARow));
    };
    FGrid->OnGetCellButtonStyle = [this, rowObject](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                                    TThunderButtonStyle& Style) {
        if (FieldName == "Value")
            Style = FLogic->ButtonStyle(rowObject(Grid, ARow));
    };
    FGrid->OnPickListGetOption = [rowObject](TThunderGrid* Grid, int, int ARow, const std::string&, QStringList& List,
                                             unsigned&) {
        List.clear();
        for (const std::string& choice : kvld::TCompRuleDialog::Choices(rowObject(Grid, ARow)))
            List.append(QString::fromStdString(choice));
    };
    FGrid->OnGetCellParams = [](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
    };
    // Rule nodes stand at the left; the root is no row.
    FProvider->OnGetProviderRowDataObjLayer = [](TThunderDataProvider*, int, int& Layer) {
        if (Layer > 0)
            --Layer;
    };
    FProvider->OnAfterSetProviderEidtText = [this](TThunderDataProvider*, int, const std::string&, kvld::TVariant&,
                                                   int&) {
        FLogic->ValueStored();
        FGrid->InvalidateGrid();
    };
}

void TfrmCompRule::Rebind() { FProvider->DataBind(); }

void TfrmCompRule::SetComponent(TCaBaseComponent* Component) { FLogic->SetComponent(Component); }

void TfrmCompRule::LoadRules()
{
    FLogic->LoadRules();
    Rebind();
}

void TfrmCompRule::btnOKClick()
{
    FGrid->SetEditorMode(false);
    FLogic->Ok();
    accept();
}

bool TfrmCompRule::Changed() const { return FLogic->Changed(); }

TfrmCompQDRule::TfrmCompQDRule(QWidget* Parent) : TfrmCompRule(Parent, kvld::kCompQDRuleTwin)
{
    setObjectName("frmCompQDRule");
}

TfrmCompDERule::TfrmCompDERule(QWidget* Parent) : TfrmCompRule(Parent, kvld::kCompDERuleTwin)
{
    setObjectName("frmCompDERule");
}
