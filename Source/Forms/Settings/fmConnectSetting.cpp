/*
 * Shows and edits the lap settings in a grid whose rules come from the page logic in FLogic. The
 * frame's constructor wires the grid's callbacks to that logic, which decides what can be edited,
 * which rows are groups and which values count as changed. The outer page only hosts the frame and
 * passes the list on to it.
 */
#include "Forms/Settings/fmConnectSetting.h"

#include "BusiModel/Project/unCaConnectSettingList.h"
#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Settings/fmSteelBaseFrames.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Library/Rules/unOption.h"
#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderInplaceEdit.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Letters never reach a cell; "-" is written as "~".
class TConnectSettingGrid : public TThunderGrid {
public:
    using TThunderGrid::TThunderGrid;

    // The filter gets a copy of the key and may replace it. A refused key is cleared, a replaced
    // one goes into the editor by hand, and an unchanged one takes the grid's normal path.
    void KeyPress(QChar& Key) override
    {
        char32_t key = Key.unicode();
        if (!kvld::TConnectSettingPage::FilterKey(key, Key.isLetter())) {
            Key = QChar();
            return;
        }
        if (key != Key.unicode()) {
            // Clearing the key keeps the typed character from arriving as well as its replacement.
            Key = QChar();
            if (TThunderInplaceEdit* editor = InplaceEditor(); editor && EditorMode())
                editor->insert(QString(QChar(static_cast<char16_t>(key))));
            return;
        }
        TThunderGrid::KeyPress(Key);
    }
};

const QColor kGroupColour(0xF0, 0xF0, 0xF0);

} // namespace

// FLogic comes from the first base class, so it is already constructed when the second base,
// TSteelSettingFrame, receives it. Swapping the two bases would hand over an object not yet built.
TFrmConnectSettingFrame::TFrmConnectSettingFrame(QWidget* Parent)
    : TSteelSettingFrame(Parent, FLogic,
                         {{"Diameter", "钢筋直径范围", 100}, {"JC", "基础", 95}, {"KJL", "框架梁", 81},
                          {"FKJL", "非框架梁", 74}, {"ZHU", "柱", 79}, {"BAN", "板", 96}, {"QSPJ", "墙水平筋", 91},
                          {"QCZJ", "墙垂直筋", 82}, {"QT", "其他", 77}, {"QZCZJDC", "墙/柱垂直筋定尺长", 113},
                          {"QYGJDC", "其余钢筋定尺长", 100}},
                         new TConnectSettingGrid(nullptr))
{
    setObjectName("fmConnectSettingFrame");
    Grid().setObjectName("thgConnectSetting");
    btnRestoreDefault = new QPushButton("恢复为默认设置", &ToolBar());
    btnRestoreDefault->setObjectName("btnRestoreDefault");
    ToolBar().addWidget(btnRestoreDefault);
    CountLength = new QCheckBox("单（双）面焊统计搭接长度", &ToolBar());
    CountLength->setObjectName("CountLength");
    ToolBar().addWidget(CountLength);
    // The grid's callbacks count grid rows while the logic counts data rows, so each row is
    // converted before FLogic is asked.
    Grid().OnGetCellCanEdit = [this](TThunderGrid* Grid, int, int ARow, const std::string&, bool& Value) {
        Value = FLogic.CanEdit(Grid->GridRowToDataRow(ARow));
    };
    // Kind cells take no typing; their value comes from the pick list below.
    Grid().OnGetCellIsReadOnly = [](TThunderGrid*, int, int, const std::string& FieldName, bool& Value) {
        Value = kvld::TConnectSettingPage::IsKindField(FieldName);
    };
    Grid().OnGetCellButtonStyle = [this](TThunderGrid* Grid, int, int ARow, const std::string& FieldName,
                                         TThunderButtonStyle& Style) {
        if (kvld::TConnectSettingPage::IsKindField(FieldName) && FLogic.CanEdit(Grid->GridRowToDataRow(ARow)))
            Style = tgbsDropDown;
    };
    Grid().OnPickListGetOption = [](TThunderGrid*, int, int, const std::string& FieldName, QStringList& List,
                                    unsigned&) {
        if (!kvld::TConnectSettingPage::IsKindField(FieldName))
            return;
        // Cleared before the lookup, so a missing option list or option leaves an empty list
        // instead of the former entries.
        List.clear();
        const TOptionList* options = GetGlobalOptionList();
        if (const TOption* option = options ? options->FindOption("连接形式列表") : nullptr) {
            std::vector<std::string> codes;
            option->GetCodes(codes);
            for (const std::string& code : codes)
                List << QString::fromStdString(code);
        }
    };
    Grid().OnGetCellParams = [this](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                    TThunderFont& AFont, QColor& Background) {
        // The common colours go first, so that the group background and the blue of a changed
        // value can override them.
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        const int row = Grid->GridRowToDataRow(ARow);
        if (FLogic.IsGroupRow(row)) {
            Background = kGroupColour;
            return;
        }
        if (FLogic.IsChanged(row, FieldName))
            AFont.Color = Qt::blue;
    };
    // A group row carries its group's name where a lap row shows its range.
    FLogic.Provider().OnGetProviderText = [this](TThunderDataProvider*, int ARow, const std::string& FieldName,
                                                 std::string& Value, int& HRValue) {
        // ARow is already a data row here, so unlike in the grid's callbacks it is not converted.
        // Lap rows have an empty group text and keep their own value.
        if (const std::string group = FLogic.GroupText(ARow); !group.empty() && FieldName == "Diameter") {
            Value = " " + group;
            HRValue = 0;
        }
    };
    Grid().OnClick = [](TThunderBaseGrid* Grid) { Grid->update(); };
    connect(btnRestoreDefault, &QPushButton::clicked, this, [this] {
        // Closed before the restore, so that no editor stays open over a row whose value is being
        // replaced.
        CloseEditor();
        FLogic.RestoreDefaults(SteelDefaultFile("搭接设置.xml"));
    });
}

void TFrmConnectSettingFrame::BindList(const std::filesystem::path& File, TCaConnectSettingList* List)
{
    FLogic.BindList(File, List);
    // Data row 0 is converted because the grid's own row numbers need not start at the data.
    Grid().MoveCurrentCell(2, Grid().DataRowToGridRow(0), true, false);
}

TFrmConnectSetting::TFrmConnectSetting(QWidget* Parent) : QWidget(Parent)
{
    setObjectName("FrmConnectSetting");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FFrame = new TFrmConnectSettingFrame(this);
    layout->addWidget(FFrame);
}

void TFrmConnectSetting::BindList(TObject* List, TObject*, const std::filesystem::path& File)
{
    // A list of another type arrives at the frame as null; the second list is not used by this
    // page.
    FFrame->BindList(File, dynamic_cast<TCaConnectSettingList*>(List));
}
