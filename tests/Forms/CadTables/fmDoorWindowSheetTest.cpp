// "门窗表" through the real main window: the editor opened from the ribbon's
// action over a project holding a door with one placed instance, a window and
// a pillar; its listed rows, its refused and taken edits, deleting, copying,
// sorting and adding from the library.
#include "Forms/CadTables/fmDoorWindowSheet.h"

#include "BusiModel/CadTables/kvldDoorWindowSheetEdits.h"
#include "BusiModel/Commands/Framework/kvldCommandClasses.h"
#include "BusiModel/Commands/SystemLibrary.h"
#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/BluePrint/unCaBluePrintComponentList.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/ParamShapes/unCaBaseParameterizeShape.h"
#include "BusiModel/Params/unCaParameterizeShapeParamList.h"
#include "BusiModel/SectionShapes/unCaListParameterizeShape.h"
#include "BusiModel/SectionShapes/unCaParameterizeShapeStore.h"
#include "Forms/CadTables/fmAddDoorWindowSheet.h"
#include "Forms/MainWindow/MainWindowScene.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/Grid/ThunderGridColumns.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

constexpr const char* kDoorShape = "TCaRectangleDoorParameterizeShape";
constexpr const char* kWindowShape = "TCaRectangleWindowParameterizeShape";

// Returns the first library entry that matches both texts, or null when none does. Empty slots in
// the store are passed over. The entry stays with the store, so callers must not delete it.
TCaSysComponentSet* LibraryEntry(std::string_view Category, std::string_view SubClass)
{
    TCaComponentStore& store = kvld::SystemComponentStore();
    for (int i = 0; i < store.GetCount(); ++i)
        if (TCaSysComponentSet* entry = store.GetSet(i);
            entry && entry->GetCompCategory() == Category && entry->GetCompSubClass() == SubClass)
            return entry;
    return nullptr;
}

// Makes a new shape of the class and fills it from the library's stored one, if there is any. The
// caller owns the result and can resize it without touching the stored shape. Null means the class
// could not be created.
std::unique_ptr<TCaBaseParameterizeShape> LibraryShape(const char* ClassName)
{
    std::unique_ptr<TCaBaseParameterizeShape> shape = kvld::CreateParameterizeShape(ClassName);
    if (shape)
        if (TCaListParameterizeShape* stored = GetParameterizeShapeStore().FindShapeByClassName(ClassName))
            shape->Assign(stored);
    return shape;
}

// Reads the expression of one shape parameter as text, such as "900" for the width code "b". The
// text stays empty when the definition has no list shape.
std::string ShapeParam(TCaComponentSet& Definition, const char* Code)
{
    std::string text;
    // The cast gives null both for a missing shape and for one of another kind, so neither needs
    // its own check.
    if (auto* shape = dynamic_cast<TCaListParameterizeShape*>(Definition.GetParameterizeShape()))
        shape->GetShapeParamList()->GetParamExprByCode(Code, text);
    return text;
}

// Sets up the project and drives the editor through its action. The pointers below are null until
// OpenProject has run, and they own nothing: the project and its definitions belong to the main
// window's side.
struct DoorWindowSheetInMainWindow : kvld::test::TMainWindowScene {
    kvld::test::TRecordingStore FRecording;
    TCaProject* FProject = nullptr;
    TCaComponentSet* FDoor = nullptr;
    TCaComponentSet* FWindow = nullptr;

    // The command classes are registered before a test can trigger the ribbon action, and taken
    // back afterwards so that the next test can register them anew.
    DoorWindowSheetInMainWindow() { RegisterCommandClasses(); }
    ~DoorWindowSheetInMainWindow() override { UnregisterCommandClasses(); }

    // M1 (a door of 900 by 2100, placed once), C1 (a window) and a pillar KZ1,
    // made outside the undo history; one undo step recorded after them.
    void OpenProject()
    {
        // The library comes first, because the entries and shapes looked up below are taken from
        // it.
        kvld::test::LoadShippedSystemLibrary();
        FForm.show();
        FForm.OpenProjectFolder(SavedProject("门窗工程", {"一层"}), "门窗工程");
        FProject = FForm.GetProject();
        ASSERT_NE(FProject, nullptr);
        TCaComponentSetList& list = *FProject->GetComponentSetList();
        TCaSysComponentSet* door = LibraryEntry("门窗洞口", "门");
        TCaSysComponentSet* window = LibraryEntry("门窗洞口", "窗");
        TCaSysComponentSet* pillar = LibraryEntry("柱", "砼柱");
        ASSERT_NE(door, nullptr);
        ASSERT_NE(window, nullptr);
        {
            // The scope ends with this block, before the transaction below, so the definitions
            // leave no undo step while the change of notes does.
            TCaNonUndoableScope building;
            FDoor = kvld::AddDoorWindowDefinition(list, *door, "M1", LibraryShape(kDoorShape));
            kvld::TakeDoorWindowSize(*FDoor, "900", "2100");
            FWindow = kvld::AddDoorWindowDefinition(list, *window, "C1", LibraryShape(kWindowShape));
            // The pillar may be missing from the library; the tests then still hold, as it would
            // not be listed anyway.
            if (pillar)
                kvld::AddDoorWindowDefinition(list, *pillar, "KZ1", nullptr);
            // This instance is what makes M1 a placed door: it gives the count of 1, locks the
            // name and size, and blocks deletion.
            TCaBluePrintComponent* placed = FDoor->AddNewInstance();
            ASSERT_NE(placed, nullptr);
            placed->SetOwner(FProject->GetBluePrintComponentList());
            FProject->GetBluePrintComponentList()->Add(placed);
        }
        TCaUndoRedoManager& store = FRecording.Store();
        // Leaves a step that could be undone, so that finding none after the editor has run says
        // something.
        store.BeginTransaction("改名", 1);
        FWindow->SetNotes("原有");
        store.CommitTransaction(1);
        ASSERT_FALSE(FRecording.Captions().empty());
        // Messages from opening the project must not be mixed with those the editor raises.
        FNotifier.FMessages.clear();
    }
    // Runs "门窗表" with Body in place of the modal run; answers whether it ran.
    bool RunEditor(const std::function<void(TfrmDoorWindowSheet&)>& Body)
    {
        bool ran = false;
        // The hook stands where the modal run would be and hands back the dialog's result. It
        // refers to ran and Body by reference, so it is meant for this call; the next RunEditor
        // puts in its own.
        FForm.RunDoorWindowSheet = [&](TfrmDoorWindowSheet& Editor) {
            ran = true;
            EXPECT_EQ(Editor.windowTitle().toStdString(), "门窗表");
            Body(Editor);
            return Editor.result();
        };
        QAction* action = FForm.FindAction("actDoorWindowSheet");
        EXPECT_NE(action, nullptr);
        if (action) {
            EXPECT_EQ(action->text().toStdString(), "门窗表");
            // A disabled QAction ignores trigger(), so it is enabled whatever state the ribbon
            // gave it.
            action->setEnabled(true);
            action->trigger();
        }
        QApplication::processEvents();
        return ran;
    }
    // Gives one text per data row, without the title row, so the result can be indexed with RowOf.
    static Texts Rows(TfrmDoorWindowSheet& Editor)
    {
        return GridRows(*Editor.thgDoorWindow, {"Index", "Name", "CompSubClass", "Width", "Height", "Number", "Notes"});
    }
    // Hands over the messages and empties the list, so each check sees just what came since the
    // last one.
    Texts Messages()
    {
        Texts texts;
        for (const auto& entry : FNotifier.FMessages)
            texts.push_back(entry.FText);
        FNotifier.FMessages.clear();
        return texts;
    }
    // The data row of the definition.
    static int RowOf(TfrmDoorWindowSheet& Editor, const TCaComponentSet* Definition)
    {
        // Looked up afresh for each use, since adding, deleting and sorting can move a definition.
        // A negative row means it is not listed.
        return Editor.View().RowOfDefinition(Definition);
    }
    static void MakeCurrent(TfrmDoorWindowSheet& Editor, int DataRow)
    {
        // The grid counts its title row, so data row 0 is grid row 1. The actions are refreshed
        // after the move, because their state may depend on the current row.
        Editor.thgDoorWindow->SetRow(Editor.thgDoorWindow->DataRowToGridRow(DataRow));
        Editor.UpdateActions();
    }
};

TEST_F(DoorWindowSheetInMainWindow, WithoutAProjectTheEditorIsNotShown)
{
    FForm.show();
    // No project was opened, so the command ends before it reaches the hook and ran stays false.
    EXPECT_FALSE(RunEditor([](TfrmDoorWindowSheet&) {}));
    TfrmDoorWindowSheet editor(&FForm);
    // The editor itself refuses a null project too, and its view is left without an owner.
    EXPECT_FALSE(editor.Init(nullptr));
    EXPECT_EQ(editor.View().GetOwnerObject(), nullptr);
}

TEST_F(DoorWindowSheetInMainWindow, ListsDoorsAndWindowsAndChecksEveryTypedValue)
{
    OpenProject();
    EXPECT_TRUE(RunEditor([&](TfrmDoorWindowSheet& Editor) {
        TThunderGrid& grid = *Editor.thgDoorWindow;
        // The editor starts on the first data row, in the name column.
        EXPECT_EQ(grid.Row(), 1);
        EXPECT_EQ(grid.Col(), 1);
        std::string name;
        Editor.View().GetViewName(name);
        EXPECT_EQ(name, "TCaDoorWindowSheetView");
        const int door = RowOf(Editor, FDoor);
        const int window = RowOf(Editor, FWindow);
        ASSERT_GE(door, 0);
        ASSERT_GE(window, 0);
        EXPECT_EQ(Editor.View().GetRowCount(), 2) << "the pillar is no row";
        // Rows 0 and 1 are taken, so 2 is one past the end and answers null.
        EXPECT_EQ(Editor.RowDefinition(2), nullptr);
        // The fields are joined by spaces, and the empty notes leave the space at the end.
        EXPECT_EQ(Rows(Editor)[door], std::to_string(door + 1) + " M1 门 900 2100 1 ");
        EXPECT_FALSE(Editor.actInsert->isVisible());
        EXPECT_FALSE(Editor.actMoveUp->isVisible());
        EXPECT_EQ(Editor.actAdd->toolTip().toStdString(), "新增柱");
        EXPECT_EQ(Editor.actCopy->toolTip().toStdString(), "复制粘贴");

        // Lengths lie within (0, 2147483647]; a refused one keeps the old value.
        TThunderDataProvider& cells = Editor.Provider();
        // The order matters: the three refused texts have to leave the 2147483647 taken first, and
        // the last one sets the 1200 that the height check relies on. 2147483647 is the largest
        // signed 32-bit integer, and the next text is one above it.
        const struct {
            const char* Text;
            bool Taken;
        } lengths[] = {{"2147483647", true}, {"2147483648", false}, {"0", false}, {"宽", false}, {"1200", true}};
        for (const auto& c : lengths) {
            // Read in each round, as a refused text is compared with the value just before it.
            const std::string before = ShapeParam(*FWindow, "b");
            cells.SetEditText(RowOf(Editor, FWindow), "Width", c.Text);
            EXPECT_EQ(ShapeParam(*FWindow, "b"), c.Taken ? c.Text : before) << c.Text;
            EXPECT_EQ(Messages(), c.Taken ? Texts{} : Texts{"长度请输入(0，2147483647]之间的数。"}) << c.Text;
        }
        cells.SetEditText(RowOf(Editor, FWindow), "Height", "1500");
        EXPECT_EQ(ShapeParam(*FWindow, "b"), "1200") << "the row's width goes with the new height";
        EXPECT_EQ(ShapeParam(*FWindow, "h"), "1500");

        // Names: none, another's in other case, its own in other case.
        const struct {
            // "m1" meets the door M1, so names are compared without regard to case. "c1" is
            // refused although the only match is the window itself.
            const char* Text;
            const char* Message;
        } names[] = {{"", "名称不能为空!"},
                     {"m1", "已有和[m1]同名的工程构件类，请重新命名！"},
                     {"c1", "已有和[c1]同名的工程构件类，请重新命名！"}};
        for (const auto& c : names) {
            cells.SetEditText(RowOf(Editor, FWindow), "Name", c.Text);
            EXPECT_EQ(FWindow->GetName(), "C1") << c.Text;
            EXPECT_EQ(Messages(), Texts{c.Message});
        }
        cells.SetEditText(RowOf(Editor, FWindow), "Name", "C2");
        EXPECT_EQ(FWindow->GetName(), "C2");
        cells.SetEditText(RowOf(Editor, FDoor), "Notes", "防火");
        EXPECT_EQ(FDoor->GetNotes(), "防火");
        // The placed component is reached through the definition's first template. The check is
        // passed over if there is no instance or it has no such parameter.
        TCaTemplateComponent* made = FDoor->GetTemplate(0);
        auto* placed = made && made->GetInstanceCount() ? dynamic_cast<TCaComponent*>(made->GetInstance(0)) : nullptr;
        if (TCaCompParam* explanation = placed ? placed->GetParamList()->FindParamByCode("说明") : nullptr) {
            EXPECT_EQ(explanation->GetParamExpr(), "防火") << "the placed door takes the notes";
        }

        // Cells that cannot be edited are light yellow, right of the first column.
        TThunderFont font;
        QColor background;
        grid.OnGetCellParams(&grid, 1, grid.DataRowToGridRow(RowOf(Editor, FDoor)), "Name", font, background);
        EXPECT_EQ(background, QColor(250, 250, 210));
        // Cleared first, or the yellow from the door's cell would still be there if the handler
        // left the window's cell alone.
        background = QColor();
        grid.OnGetCellParams(&grid, 1, grid.DataRowToGridRow(RowOf(Editor, FWindow)), "Name", font, background);
        EXPECT_NE(background, QColor(250, 250, 210));

        // A placed door keeps its name and size; only the notes stay open.
        bool readOnly = false;
        const int doorRow = grid.DataRowToGridRow(RowOf(Editor, FDoor));
        for (const char* field : {"Name", "Width", "Height", "CompSubClass", "Number", "Notes"}) {
            // Reset for each field, so that a true left by the field before cannot pass for an
            // answer.
            readOnly = false;
            grid.OnGetCellIsReadOnly(&grid, 1, doorRow, field, readOnly);
            EXPECT_EQ(readOnly, std::string_view(field) != "Notes") << field;
        }
        readOnly = false;
        // The window has no placed instance, so its width stays open.
        grid.OnGetCellIsReadOnly(&grid, 1, grid.DataRowToGridRow(RowOf(Editor, FWindow)), "Width", readOnly);
        EXPECT_FALSE(readOnly);
        Editor.btnOK->click();
    }));
    // OpenProject recorded a step, so its absence here shows that the editor's run cleared the way
    // back.
    EXPECT_FALSE(TCaUndoRedoManager::GetInstance().CanUndo(1)) << "no undo step runs over the edited definitions";
}

TEST_F(DoorWindowSheetInMainWindow, DeletingStopsAtADefinitionWithPlacedInstances)
{
    OpenProject();
    RunEditor([&](TfrmDoorWindowSheet& Editor) {
        // The window ticked, the placed door current: nothing goes.
        Editor.View().RowItem(RowOf(Editor, FWindow))->SetSelected(true);
        // The row is made current after the tick, so the two point at different definitions. The
        // placed door stops the whole deletion, and the ticked window stays as well.
        MakeCurrent(Editor, RowOf(Editor, FDoor));
        Editor.actDelete->trigger();
        EXPECT_EQ(Messages(), Texts{"“M1”已经存在构件图元，\r\n请先删除对应构件图元！"});
        EXPECT_EQ(Editor.View().GetRowCount(), 2);

        // The window ticked and current: asked, "否" keeps it, "是" removes it.
        MakeCurrent(Editor, RowOf(Editor, FWindow));
        // FAnswer is the reply given to the next question: false stands for "否", true for "是".
        FNotifier.FAnswer = false;
        Editor.actDelete->trigger();
        EXPECT_EQ(Messages(), Texts{"确定删除？"});
        EXPECT_EQ(Editor.View().GetRowCount(), 2);
        FNotifier.FAnswer = true;
        MakeCurrent(Editor, RowOf(Editor, FWindow));
        Editor.actDelete->trigger();
        EXPECT_EQ(Messages(), Texts{"确定删除？"});
        // Searched by name, as FWindow may no longer point to a live definition.
        EXPECT_EQ(FProject->GetComponentSetList()->FindByName("C1"), nullptr);
        ASSERT_EQ(Editor.View().GetRowCount(), 1);
        EXPECT_EQ(Editor.thgDoorWindow->Row(), 1) << "the current row moves up when it passed the last row";
    });
}

TEST_F(DoorWindowSheetInMainWindow, CopyAndSortKeepTheCurrentDefinition)
{
    OpenProject();
    RunEditor([&](TfrmDoorWindowSheet& Editor) {
        MakeCurrent(Editor, RowOf(Editor, FWindow));
        Editor.actCopy->trigger();
        ASSERT_EQ(Editor.View().GetRowCount(), 3);
        TThunderGrid& grid = *Editor.thgDoorWindow;
        // Two rows and the copy make three, so data row 2 is the last.
        EXPECT_EQ(grid.GridRowToDataRow(grid.Row()), 2) << "the last row becomes current";

        // "名称" sorts: ▼ first, then ▲, the current definition staying current.
        MakeCurrent(Editor, RowOf(Editor, FDoor));
        TThunderColumn* title = grid.Columns().GetColumn(1);
        Texts orders[2];
        for (int round = 0; round < 2; ++round) {
            // Sorting moves the rows, so the current one is compared by its definition and not by
            // its number.
            Editor.TitleClicked(1);
            EXPECT_EQ(title->Title().Caption(), round == 0 ? "名称▼" : "名称▲");
            EXPECT_EQ(Editor.RowDefinition(grid.GridRowToDataRow(grid.Row())), FDoor);
            for (int r = 0; r < Editor.View().GetRowCount(); ++r)
                orders[round].push_back(Editor.RowDefinition(r)->GetName());
        }
        // The second order must be the first one reversed. Comparing them this way needs no
        // knowledge of the name the copy was given.
        EXPECT_EQ(orders[0], Texts(orders[1].rbegin(), orders[1].rend()));
        EXPECT_EQ(grid.Columns().GetColumn(2)->Title().Caption(), "类别");
    });
}

TEST_F(DoorWindowSheetInMainWindow, AddingMakesADefinitionOfTheChosenTypeAndShape)
{
    OpenProject();
    RunEditor([&](TfrmDoorWindowSheet& Editor) {
        int shown = 0;
        // Takes the place of the dialog's modal run. The editor gets the returned result as if a
        // user had closed the dialog, and adds a definition when it was accepted.
        Editor.RunAddDialog = [&](TfrmAddDoorWindowSheet& Dialog) {
            ++shown;
            EXPECT_EQ(Dialog.windowTitle().toStdString(), "添加门窗");
            EXPECT_EQ(Dialog.cbbType->currentText().toStdString(), Dialog.cbbType->itemText(0).toStdString());
            for (int i = 0; i < Dialog.cbbType->count(); ++i)
                EXPECT_NE(Dialog.cbbType->itemText(i).toStdString(), "飘窗");
            const int door = Dialog.cbbType->findText("门");
            // findText answers -1 when the type is not offered.
            EXPECT_GE(door, 0);
            Dialog.cbbType->setCurrentIndex(door);
            EXPECT_NE(Dialog.GetWorkingShape(), nullptr) << "the first shape of the type is chosen";
            // The lambda returns a value, so ASSERT macros cannot be used in it; a failed check
            // that later steps depend on leaves by hand.
            if (!Dialog.GetWorkingShape())
                return Dialog.result();
            EXPECT_TRUE(Dialog.lblPictureTitle->isVisibleTo(&Dialog));
            IThunderDataProvider* params = Dialog.thgParamList->DataProvider();
            int width = -1;
            // The rows are searched for the code "b", so the test does not depend on the order of
            // the parameters.
            for (int r = 0; params && r < params->GetRowCount(); ++r) {
                std::string code;
                params->GetText(r, "Name", code);
                if (code == "b")
                    width = r;
            }
            EXPECT_GE(width, 0);
            if (width < 0)
                return Dialog.result();
            // An empty value is refused with a message, and the next edit shows that the cell can
            // still be changed.
            params->SetEditText(width, "ParamExpr", "");
            EXPECT_EQ(Messages(), Texts{"属性值不能为空！"});
            params->SetEditText(width, "ParamExpr", "1000");
            std::string shownWidth;
            params->GetText(width, "ParamExpr", shownWidth);
            // The unit belongs to the display: the made definition holds plain "1000", as checked
            // at the end.
            EXPECT_EQ(shownWidth, "1000 mm");
            // A parameter's name cannot be edited and shows light yellow in black unless it
            // is the current cell; its value can and keeps the grid's colours.
            TThunderGrid& paramGrid = *Dialog.thgParamList;
            const int gridRow = paramGrid.DataRowToGridRow(width);
            // Paints one cell of the width row and returns its column and whether it came out
            // yellow with black text. It starts from red on white, so both colours must come from
            // the handler.
            auto paint = [&](const std::string& Field) {
                int col = 0;
                while (col < paramGrid.Columns().Count() && paramGrid.Columns().GetColumn(col)->FieldName() != Field)
                    ++col;
                TThunderFont font;
                font.Color = Qt::red;
                QColor background(Qt::white);
                paramGrid.OnGetCellParams(&paramGrid, col, gridRow, Field, font, background);
                return std::pair{col, background == QColor(250, 250, 210) && font.Color == Qt::black};
            };
            EXPECT_TRUE(paint("Name").second);
            EXPECT_FALSE(paint("ParamExpr").second);
            // Makes the name cell current; the same cell that was yellow before must now lose that
            // look.
            paramGrid.SetCol(paint("Name").first);
            paramGrid.SetRow(gridRow);
            EXPECT_FALSE(paint("Name").second);

            // Two spaces count as no name, and "m1" clashes with M1 in spite of the case.
            const struct {
                const char* Name;
                const char* Message;
            } names[] = {{"  ", "名称不能为空，请补充！"}, {"m1", "该工程内已经存在“m1”，请修改！"}};
            for (const auto& c : names) {
                Dialog.edtName->setText(c.Name);
                Dialog.btnOK->click();
                EXPECT_EQ(Messages(), Texts{c.Message});
                // QDialog's result is 0 until it is accepted, so a refused OK leaves it at 0.
                EXPECT_EQ(Dialog.result(), 0) << "the dialog stays open";
            }
            // The blanks around the name are cut off: the definition is found as "M2" below.
            Dialog.edtName->setText("  M2 ");
            Dialog.btnOK->click();
            return Dialog.result();
        };
        Editor.actAdd->trigger();
        EXPECT_EQ(shown, 1);
        TCaComponentSet* made = FProject->GetComponentSetList()->FindByName("M2");
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetCompSubClass(), "门");
        EXPECT_EQ(ShapeParam(*made, "b"), "1000");
        EXPECT_GE(RowOf(Editor, made), 0);
        // The new definition also becomes the current row.
        EXPECT_EQ(Editor.RowDefinition(Editor.thgDoorWindow->GridRowToDataRow(Editor.thgDoorWindow->Row())), made);
    });
}

// NextSortArrow removes the mark from the caption it is given and answers whether the next one
// points down. A plain or ▲ caption turns to ▼ and a ▼ caption turns to ▲, which matches the order
// of the title clicks above.
TEST(DoorWindowSortArrow, TurnsLikeTheTitleMarks)
{
    const std::pair<const char*, bool> cases[] = {{"名称", true}, {"名称▲", true}, {"名称▼", false}};
    for (const auto& [caption, down] : cases) {
        // A copy is needed, because the call changes the text.
        std::string text = caption;
        EXPECT_EQ(kvld::NextSortArrow(text), down) << caption;
        EXPECT_EQ(text, "名称");
    }
}

} // namespace
