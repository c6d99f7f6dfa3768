/*
 * Lays out a toolbar above a grid, creates the columns from the given table and links the grid
 * with the page logic's provider in both directions. The link lasts as long as the frame: the
 * constructor makes it and the destructor undoes it. Derived frames add their own grid handlers
 * afterwards.
 */
#include "Forms/Settings/fmSteelSettingFrame.h"

#include "Forms/Common/kvldGridCellColors.h"
#include "Forms/Settings/kvldSettingsGrid.h"
#include "Forms/Settings/kvldSteelSettingPages.h"
#include "Library/Grid/unThunderDataProvider.h"
#include "Platform/Ui/Grid/ThunderGrid.h"

#include <QToolBar>
#include <QVBoxLayout>

namespace {

constexpr int kRowHeight = 18;
const QColor kKeyColour(250, 250, 210);

} // namespace

TSteelSettingFrame::TSteelSettingFrame(QWidget* Parent, kvld::TSteelSettingPage& Page,
                                       std::initializer_list<TSteelSettingColumn> Columns, TThunderGrid* Grid)
    : QWidget(Parent), FProvider(Page.Provider())
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    FToolBar = new QToolBar(this);
    layout->addWidget(FToolBar);
    FGrid = Grid ? Grid : new TThunderGrid(this);
    // A grid passed in by the caller becomes the frame's child here, so Qt deletes it with the
    // frame just like one made above.
    FGrid->setParent(this);
    layout->addWidget(FGrid);
    for (const TSteelSettingColumn& c : Columns) {
        TThunderColumn* column = FGrid->Columns().Add();
        column->SetFieldName(c.FField);
        column->Title().SetCaption(c.FTitle);
        column->SetWidth(c.FWidth);
    }
    FGrid->OnGetRowHeights = [](TThunderGrid*, int, int& Height) { Height = kRowHeight; };
    kvld::EnableGridEditing(*FGrid);
    FGrid->SetDataProvider(&FProvider);
    FProvider.SetComponentView(FGrid);
}

// The provider belongs to the page logic and the grid is deleted later, by QWidget's destructor.
// Both pointers are cleared while the two objects still exist, so neither is left pointing at the
// other.
TSteelSettingFrame::~TSteelSettingFrame()
{
    FGrid->SetDataProvider(nullptr);
    FProvider.SetComponentView(nullptr);
}

void TSteelSettingFrame::CloseEditor()
{
    if (FGrid->EditorMode())
        FGrid->SetEditorMode(false);
}

void TSteelSettingFrame::KeyColumnColours(const char* KeyField)
{
    // Copied into a string that the handler owns, so the caller's pointer need not outlive this
    // call.
    const std::string key = KeyField;
    FGrid->OnGetCellParams = [key](TThunderGrid* Grid, int ACol, int ARow, const std::string& FieldName,
                                   TThunderFont& AFont, QColor& Background) {
        GetGridCellColors(Grid, ACol, Background, AFont, FieldName, ARow);
        // A negative data row means that the grid row holds no data, such as the title; it keeps
        // the shared colours.
        if (Grid->GridRowToDataRow(ARow) >= 0 && FieldName == key) {
            Background = kKeyColour;
            AFont.Color = Qt::black;
        }
    };
}
