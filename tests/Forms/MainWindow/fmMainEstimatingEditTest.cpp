// The commands of "构件表" that make components, through the real main
// window with the undo store recording: "新增构件" through "构件属性",
// "复制构件" and "粘贴构件" of components and of sub-components, each one undo
// step on top of the history before it, which "撤消" takes back; and
// "层次结构属性" showing the component's kind.
#include "Forms/MainWindow/fmMain.h"

#include "MainWindowScene.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentList.h"
#include "BusiModel/Foundation/kvldTransactionScope.h"
#include "BusiModel/Project/unCaProject.h"
#include "Forms/Estimating/fmEstimating.h"
#include "Forms/Estimating/fmTypeEdit.h"
#include "Forms/Properties/fmEstProperties.h"
#include "Platform/Ui/Grid/ThunderGrid.h"
#include "Platform/Ui/UiTestSupport.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct TEstimatingEditInMainWindow : kvld::test::TMainWindowScene {
    kvld::test::TRecordingStore FRecording;

    TfrmEstimating& List() { return *FForm.GetEstimatingForm(); }
    int ComponentRows()
    {
        int rows = 0;
        for (int r = 0; r < List().Logic().RowCount(); ++r)
            rows += List().Logic().Row(r)->IsComponentRow() ? 1 : 0;
        return rows;
    }
    Texts Names()
    {
        Texts names;
        TCaComponentList& list = *FForm.GetProject()->GetComponentList();
        for (int i = 0; i < list.GetCount(); ++i)
            names.push_back(dynamic_cast<TCaComponent*>(list.GetItem(i))->GetName());
        return names;
    }
    void ClickRow(const std::string& Name)
    {
        kvld::TEstimating& logic = List().Logic();
        for (int r = 0; r < logic.RowCount(); ++r)
            if (logic.Row(r)->IsComponentRow() && logic.Row(r)->GetComponent()->GetName() == Name) {
                TThunderGrid& grid = List().tdgEstimating();
                bool select = true;
                grid.OnSelectCell(&grid, 1, grid.DataRowToGridRow(r), select);
                return;
            }
        ADD_FAILURE() << "no row " << Name;
    }
    // "新增构件" with "构件属性" closed by 确定 or 取消.
    void AddComponent(bool Ok)
    {
        bool shown = false;
        OnNextModal([&](QWidget* Modal) {
            auto* dialog = dynamic_cast<TfrmEstProperties*>(Modal);
            ASSERT_NE(dialog, nullptr);
            shown = true;
            EXPECT_EQ(dialog->windowTitle().toStdString(), "构件属性");
            (Ok ? dialog->btnOk : dialog->btnCancel)->click();
        });
        List().Action("AcNewItem")->trigger();
        EXPECT_TRUE(shown);
    }
};

TEST_F(TEstimatingEditInMainWindow, AddCopyAndPasteChangeTheListInOneUndoStepEach)
{
    FForm.OpenProjectFolder(SavedProject("构件表编辑", {"一层"}), "构件表编辑");
    FForm.show();
    FForm.FindAction("actEstimatingForm")->trigger();
    ASSERT_TRUE(List().IsShowing());
    QMenu& popup = List().pmEstimating();
    Texts entries;
    for (QAction* action : popup.actions())
        if (!action->isSeparator())
            entries.push_back(action->text().toStdString() + (action->isVisible() ? "" : " (hidden)"));
    EXPECT_EQ(entries, (Texts{"编辑", "层次结构属性", "查找", "新增构件 (hidden)", "新增子构件 (hidden)",
                              "删除 (hidden)", "复制构件 (hidden)", "粘贴构件 (hidden)"}));

    // A recorded step before: the additions keep it.
    {
        const kvld::TTransactionScope step("步骤");
        FForm.GetProject()->SetName("构件表编辑");
    }
    ASSERT_EQ(FRecording.Captions(), (Texts{"步骤"}));
    // A dialog closed with 取消 leaves no component.
    AddComponent(false);
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(FRecording.Captions(), (Texts{"步骤"})) << "no step";
    AddComponent(true);
    EXPECT_EQ(Names(), (Texts{"新构件"}));
    EXPECT_EQ(ComponentRows(), 1);
    EXPECT_EQ(FRecording.Captions(), (Texts{"新增构件", "步骤"}));

    // "层次结构属性" shows the kind, refills the boxes below a changed one
    // from its trimmed text, and writes nothing.
    ClickRow("新构件");
    auto* component = dynamic_cast<TCaComponent*>(FForm.GetProject()->GetComponentList()->GetItem(0));
    ASSERT_NE(component, nullptr);
    const std::string spec = component->GetCompSpec();
    const std::string category = component->GetCompCategory();
    std::string floor;
    Texts categories;
    Texts subClasses;
    const auto items = [](const QComboBox& Box) {
        Texts texts;
        for (int i = 0; i < Box.count(); ++i)
            texts.push_back(Box.itemText(i).toStdString());
        return texts;
    };
    OnNextModal([&](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmTypeEdit*>(Modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle().toStdString(), "构件类型属性");
        floor = dialog->cbbFloor->currentText().toStdString();
        EXPECT_EQ(dialog->cbbSpec->currentText().toStdString(), spec);
        EXPECT_EQ(dialog->cbbCategory->currentText().toStdString(), category);
        ASSERT_GT(dialog->cbbSpec->count(), 0);
        dialog->cbbSpec->setEditText(" " + dialog->cbbSpec->itemText(0) + " ");
        categories = items(*dialog->cbbCategory);
        if (!categories.empty()) {
            dialog->cbbCategory->setEditText(QString::fromStdString(categories.front()));
            subClasses = items(*dialog->cbbSubClass);
        }
        dialog->btnOk->click();
    });
    List().Action("actTypeEdit")->trigger();
    EXPECT_EQ(floor, "其它");
    EXPECT_FALSE(categories.empty()) << "the specialty's categories";
    EXPECT_FALSE(subClasses.empty()) << "the category's sub-classes";
    EXPECT_EQ(component->GetCompSpec(), spec) << "the dialog writes nothing";
    EXPECT_EQ(component->GetCompCategory(), category);

    ClickRow("新构件");
    List().Action("actCopy")->trigger();
    List().Action("actPaste")->trigger();
    EXPECT_EQ(Names(), (Texts{"新构件", "新构件"}));
    EXPECT_EQ(ComponentRows(), 2);
    EXPECT_EQ(FRecording.Captions(), (Texts{"粘贴构件", "新增构件", "步骤"}));

    // "撤消" takes the paste back, then the addition.
    const std::size_t told = FNotifier.FMessages.size();
    FForm.actUndoExecute();
    EXPECT_EQ(Names(), (Texts{"新构件"}));
    EXPECT_EQ(ComponentRows(), 1);
    FForm.actUndoExecute();
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(ComponentRows(), 0);
    EXPECT_EQ(FRecording.Captions(), (Texts{"步骤"}));
    EXPECT_EQ(FNotifier.FMessages.size(), told);
}

TEST_F(TEstimatingEditInMainWindow, ACopiedSubComponentPastesUnderItsComponentInOneUndoStep)
{
    FForm.OpenProjectFolder(SavedProject("构件表子构件", {"一层"}), "构件表子构件");
    FForm.show();
    FForm.FindAction("actEstimatingForm")->trigger();
    ASSERT_TRUE(List().IsShowing());
    AddComponent(true);
    ClickRow("新构件");
    OnNextModal([](QWidget* Modal) {
        auto* dialog = dynamic_cast<TfrmEstProperties*>(Modal);
        ASSERT_NE(dialog, nullptr);
        dialog->btnOk->click();
    });
    List().Action("AcNewSubItem")->trigger();
    auto* parent = dynamic_cast<TCaComponent*>(FForm.GetProject()->GetComponentList()->GetItem(0));
    ASSERT_NE(parent, nullptr);
    ASSERT_EQ(parent->GetChildCount(), 1);
    ASSERT_EQ(FRecording.Captions(), (Texts{"新增子构件", "新增构件"}));

    const std::size_t told = FNotifier.FMessages.size();
    ClickRow("新子构件");
    List().Action("actCopy")->trigger();
    ClickRow("新子构件");
    List().Action("actPaste")->trigger();
    EXPECT_EQ(FNotifier.FMessages.size(), told) << "no refusal";
    ASSERT_EQ(parent->GetChildCount(), 2);
    EXPECT_EQ(parent->GetChild(1)->GetName(), "新子构件");
    EXPECT_EQ(ComponentRows(), 3);
    EXPECT_EQ(FRecording.Captions(), (Texts{"粘贴构件", "新增子构件", "新增构件"}));

    FForm.actUndoExecute();
    EXPECT_EQ(parent->GetChildCount(), 1);
    EXPECT_EQ(ComponentRows(), 2);
    EXPECT_EQ(Names(), (Texts{"新构件"}));
}

} // namespace
