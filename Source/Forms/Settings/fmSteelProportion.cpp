/*
 * Shows steel unit weights by kind, with a tab bar and a row of radio buttons that stand for the
 * same choice. The tab bar leads: a radio click only moves the tab, and the tab's change signal
 * checks the matching button and selects the kind in the logic. The frame supplies the grid and
 * its cell rules, while the page owns the selectors and passes the bound list and file on to the
 * logic.
 */
#include "Forms/Settings/fmSteelProportion.h"

#include "BusiModel/Steel/unCaSteelProportionList.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// The position in this table is the kind's number everywhere: tab, radio button, entry in
// kRadioNames and argument of SelectKind. Both tables need the same order and as many entries as
// rbKinds has.
const char* const kKindNames[] = {"普通钢筋", "冷轧带肋钢筋", "冷轧扭钢筋", "预应力钢绞线", "预应力钢丝"};
const char* const kRadioNames[] = {"rbCommon", "rbCold", "rbColdBended", "rbPreLine", "rbPreWire"};

} // namespace

TFrmSteelProportionFrame::TFrmSteelProportionFrame(QWidget* Parent)
    : TSteelSettingFrame(Parent, FLogic,
                         {{"Index", "序号", 30}, {"Diameter", "直径(mm)", 70}, {"Proportion", "钢筋比重(kg/m)", 100}})
{
    setObjectName("TFrmSteelProportionFrame");
    Grid().setObjectName("thgProperty");
    Grid().OnGetCellCanEdit = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = kvld::TSteelProportionPage::CanEdit(FieldName);
    };
    // The exact opposite of the handler above, from the same test, so the two answers cannot
    // disagree.
    Grid().OnGetCellIsReadOnly = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = !kvld::TSteelProportionPage::CanEdit(FieldName);
    };
    KeyColumnColours("Diameter");
    // The key column's handler is saved before it is replaced, and called first in the new one.
    const auto keyColours = Grid().OnGetCellParams;
    Grid().OnGetCellParams = [this, keyColours](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                                TThunderFont& AFont, QColor& Background) {
        keyColours(Grid, ACol, ARow, FieldName, AFont, Background);
        if (FieldName == "Proportion" && FLogic.IsChanged(Grid->GridRowToDataRow(ARow)))
            AFont.Color = Qt::blue;
    };
}

TFrmSteelProportion::TFrmSteelProportion(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("FrmSteelProportion");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    PcSteelProportion = new QTabBar(this);
    PcSteelProportion->setObjectName("PcSteelProportion");
    for (const char* kind : kKindNames)
        PcSteelProportion->addTab(kind);
    FFrame = new TFrmSteelProportionFrame(this);
    QToolBar& toolBar = FFrame->ToolBar();
    for (std::size_t i = 0; i < rbKinds.size(); ++i) {
        rbKinds[i] = new QRadioButton(kKindNames[i], &toolBar);
        rbKinds[i]->setObjectName(kRadioNames[i]);
        toolBar.addWidget(rbKinds[i]);
        // For example, the third button has i = 2; it sets tab 2, whose change signal then calls
        // SelectKind(2). Clicking the button of the current tab changes nothing, as no signal
        // follows.
        connect(rbKinds[i], &QRadioButton::clicked, this,
                [this, i] { PcSteelProportion->setCurrentIndex(static_cast<int>(i)); });
    }
    btnRestoreDefault = new QPushButton("恢复为默认设置", &toolBar);
    btnRestoreDefault->setObjectName("btnRestoreDefault");
    toolBar.addWidget(btnRestoreDefault);
    layout->addWidget(PcSteelProportion);
    layout->addWidget(FFrame);
    connect(PcSteelProportion, &QTabBar::currentChanged, this, [this](int Index) {
        // The range test protects rbKinds, since a tab bar reports -1 when it has no current tab.
        // setChecked does not emit clicked, so the button does not call back into the tab bar.
        if (Index >= 0 && Index < static_cast<int>(rbKinds.size()))
            rbKinds[static_cast<std::size_t>(Index)]->setChecked(true);
        FFrame->Logic().SelectKind(Index);
    });
    connect(btnRestoreDefault, &QPushButton::clicked, this, [this] {
        FFrame->CloseEditor();
        FFrame->Logic().RestoreDefaults();
    });
    rbKinds[0]->setChecked(true);
    // The first tab became current when it was added, before the signal was connected, so this
    // line does not trigger SelectKind.
    PcSteelProportion->setCurrentIndex(0);
}

void TFrmSteelProportion::BindList(const std::filesystem::path& File, TCaSteelProportionList* List)
{
    FFrame->Logic().BindList(File, List);
}

// The cast gives null for a missing list or one of another type, and that null is passed on to the
// logic.
void TFrmSteelProportion::BindList(TObject* List, TObject*, const std::filesystem::path& File)
{
    BindList(File, dynamic_cast<TCaSteelProportionList*>(List));
}
