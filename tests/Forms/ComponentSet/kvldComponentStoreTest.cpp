// The store manager's decisions on small libraries saved into a temporary
// folder: a set of one component folds into its component's row, the locked
// system library refuses every change, new components and pasted sets take
// unique names, a type changed in the dialog makes a new set, deletion
// gathers components only, and "其它" never moves.
#include "Forms/ComponentSet/kvldComponentStore.h"

#include "StoreSets.h"

#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Project/unCaPartsTreeView.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "Library/Cipher/kvldPasswordDigest.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

namespace {

using kvld::TComponentStore;

struct TComponentStoreLogic : ::testing::Test {
    TComponentStoreLogic()
    {
        FStore->SetStoreFolder(FDir.Path());
        FWall = kvld::test::AddStoreSet(*FStore, "M1墙", "建筑工程", "墙", "砌体墙");
        FLogic.OnInform = [this](const std::string& Text) { FMessages.push_back(Text); };
        FLogic.OnConfirm = [](const std::string&) { return true; };
        FLogic.OnEditComponent = [this](TCaSysComponent& Component, TCaCompParam&) {
            if (Edit)
                Edit(Component);
            return Accept;
        };
        FLogic.SetStoreKind(2, FStore.get());
        FLogic.BindStore();
    }
    // Rows as "layer name".
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        for (int i = 0; i < FLogic.View().GetRowCount(); ++i) {
            TCaPartsBaseViewItem* item = FLogic.RowItem(i);
            rows.push_back(std::to_string(TComponentStore::RowLayer(item, item->GetLevel())) + " " + item->GetName());
        }
        return rows;
    }
    int RowNamed(const std::string& Name, TComponentStore::TRowKind Kind = TComponentStore::rkNone)
    {
        for (int i = 0; i < FLogic.View().GetRowCount(); ++i)
            if (FLogic.RowItem(i)->GetName() == Name &&
                (Kind == TComponentStore::rkNone || TComponentStore::KindOf(FLogic.RowItem(i)) == Kind))
                return i;
        return -1;
    }
    std::vector<std::string> SetNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < FStore->GetCount(); ++i)
            names.push_back(FStore->GetSet(i)->GetName());
        return names;
    }

    TCaNonUndoableScope FEditing;
    kvld::test::TTempFolder FDir;
    std::unique_ptr<TCaComponentStore> FStore = kvld::MakeObject<TCaComponentStore>();
    TCaSysComponentSet* FWall = nullptr;
    TComponentStore FLogic;
    std::vector<std::string> FMessages;
    std::function<void(TCaSysComponent&)> Edit;
    bool Accept = true;
};

TEST_F(TComponentStoreLogic, OneComponentStandsAtItsSetsIndentUntilASecondComes)
{
    const int setLayer = 3;
    const int base = FLogic.RowItem(0)->GetLevel();
    // The catalogue's "其它" entries follow.
    const std::vector<std::string> before = Rows();
    EXPECT_EQ(std::vector<std::string>(before.begin(), before.begin() + 4), (std::vector<std::string>{std::to_string(base) + " 建筑工程", std::to_string(base + 1) + " 墙",
                                                std::to_string(base + 2) + " 砌体墙",
                                                std::to_string(base + setLayer) + " M1墙"}));
    EXPECT_EQ(TComponentStore::KindOf(FLogic.RowItem(3)), TComponentStore::rkComponent);
    ASSERT_TRUE(FLogic.NewItem(3));
    EXPECT_EQ(FWall->GetCount(), 2);
    const std::vector<std::string> rows = Rows();
    ASSERT_EQ(rows.size(), before.size() + 2);
    EXPECT_EQ(rows[3], std::to_string(base + setLayer) + " M1墙");
    EXPECT_EQ(TComponentStore::KindOf(FLogic.RowItem(3)), TComponentStore::rkSet);
    EXPECT_EQ(rows[4].substr(0, rows[4].find(' ')), std::to_string(base + setLayer + 1));
}

TEST_F(TComponentStoreLogic, LockedLibraryChangesNothing)
{
    FLogic.SetStoreKind(1, FStore.get());
    FLogic.BindStore();
    EXPECT_TRUE(FStore->GetLocked());
    EXPECT_EQ(FLogic.GetCaption(), "系统构件库");
    const int row = RowNamed("M1墙");
    EXPECT_FALSE(FLogic.NewItem(row));
    EXPECT_FALSE(FLogic.Copy(row));
    EXPECT_FALSE(FLogic.CanPaste(row));
    EXPECT_FALSE(FLogic.DeleteItems(row));
    EXPECT_EQ(FLogic.Enabled(row), (TComponentStore::TEnabled{false, false, true, false}));
    EXPECT_EQ(SetNames(), std::vector<std::string>{"M1墙"});
    EXPECT_EQ(FWall->GetCount(), 1);
}

TEST_F(TComponentStoreLogic, NewComponentOnATypeRowMakesAUniquelyNamedSetAndCancelLeavesNone)
{
    EXPECT_TRUE(FLogic.NewItem(RowNamed("砌体墙")));
    EXPECT_TRUE(FLogic.NewItem(RowNamed("砌体墙")));
    EXPECT_EQ(SetNames(), (std::vector<std::string>{"M1墙", "新构件", "新构件[1]"}));
    Accept = false;
    EXPECT_FALSE(FLogic.NewItem(RowNamed("砌体墙")));
    EXPECT_EQ(SetNames().size(), 3u);
}

TEST_F(TComponentStoreLogic, TypeChangedInTheDialogLandsInANewSetOfThatType)
{
    Edit = [](TCaSysComponent& Component) { Component.GetOwnerSet()->SetCompSubClass("混凝土墙"); };
    ASSERT_TRUE(FLogic.NewItem(RowNamed("M1墙")));
    ASSERT_EQ(FStore->GetCount(), 2);
    EXPECT_EQ(FWall->GetCompSubClass(), "砌体墙");
    EXPECT_EQ(FWall->GetCount(), 1);
    TCaSysComponentSet* made = FStore->GetSet(1);
    EXPECT_EQ(made->GetName(), "M1墙");
    EXPECT_EQ(made->GetCompSubClass(), "混凝土墙");
    EXPECT_EQ(made->GetCount(), 1);
}

TEST_F(TComponentStoreLogic, PastedSetTakesAUniqueName)
{
    ASSERT_TRUE(FLogic.NewItem(RowNamed("M1墙")));
    ASSERT_TRUE(FLogic.Copy(RowNamed("M1墙", TComponentStore::rkSet)));
    ASSERT_TRUE(FLogic.Paste(RowNamed("M1墙", TComponentStore::rkSet)));
    ASSERT_TRUE(FLogic.Paste(RowNamed("M1墙", TComponentStore::rkSet)));
    EXPECT_EQ(SetNames(), (std::vector<std::string>{"M1墙[1]", "M1墙[1][1]", "M1墙"}));
    EXPECT_FALSE(FLogic.Copy(RowNamed("墙")));
    EXPECT_EQ(FMessages, std::vector<std::string>{"请选择构件类别或构件！"});
}

TEST_F(TComponentStoreLogic, DeletionGathersComponentsOnly)
{
    kvld::test::AddStoreSet(*FStore, "M2墙", "建筑工程", "墙", "砌体墙");
    FLogic.Rebind();
    FLogic.RowItem(RowNamed("M2墙"))->SetSelected(true);
    FLogic.RowItem(RowNamed("砌体墙"))->SetSelected(true);
    EXPECT_FALSE(FLogic.DeleteItems(RowNamed("M2墙")));
    EXPECT_EQ(FMessages, std::vector<std::string>{"多选时请选择构件类型的对象！"});
    EXPECT_EQ(FStore->GetCount(), 2);
    FLogic.RowItem(RowNamed("砌体墙"))->SetSelected(false);
    std::vector<std::string> shapes;
    FLogic.OnDeleteCustomShape = [&shapes](const std::string& Name, const std::string& Category) {
        shapes.push_back(Name + "/" + Category);
    };
    FStore->GetSet(1)->GetFirstComponent()->SetCustomShapeName("异形墙");
    EXPECT_TRUE(FLogic.DeleteItems(RowNamed("M2墙")));
    EXPECT_EQ(SetNames(), std::vector<std::string>{"M1墙"});
    EXPECT_EQ(shapes, std::vector<std::string>{"异形墙/墙"});
}

TEST_F(TComponentStoreLogic, SetsMoveAmongTheirKindAndOtherNeverMoves)
{
    kvld::test::AddStoreSet(*FStore, "M2墙", "建筑工程", "墙", "砌体墙");
    kvld::test::AddStoreSet(*FStore, "其它", "建筑工程", "墙", "砌体墙");
    FLogic.Rebind();
    EXPECT_TRUE(FLogic.Move(RowNamed("M2墙"), -1));
    EXPECT_EQ(SetNames(), (std::vector<std::string>{"M2墙", "M1墙", "其它"}));
    EXPECT_FALSE(FLogic.Move(RowNamed("M2墙"), -1));
    EXPECT_FALSE(FLogic.Move(RowNamed("其它"), -1));
    EXPECT_EQ(SetNames(), (std::vector<std::string>{"M2墙", "M1墙", "其它"}));

    kvld::test::AddStoreSet(*FStore, "KL1", "结构工程", "梁", "框架梁");
    FLogic.Rebind();
    auto& specs = dynamic_cast<TCaSimpleCompBusiType*>(FStore->GetKindTree())->GetCompSpecList();
    const auto specNames = [&specs] {
        std::vector<std::string> names;
        for (int i = 0; i < specs.GetCount(); ++i)
            names.push_back(specs.SpecAt(i)->GetCode());
        return names;
    };
    ASSERT_EQ(specNames(), (std::vector<std::string>{"建筑工程", "结构工程", "其它"}));
    EXPECT_FALSE(FLogic.Move(RowNamed("结构工程"), 1));
    EXPECT_FALSE(FLogic.Move(RowNamed("其它"), -1));
    EXPECT_TRUE(FLogic.Move(RowNamed("结构工程"), -1));
    EXPECT_EQ(specNames(), (std::vector<std::string>{"结构工程", "建筑工程", "其它"}));
}

TEST_F(TComponentStoreLogic, UnlockAsksAgainAfterAWrongTextAndMatchesTheDigestOnly)
{
    FLogic.SetStoreKind(1, FStore.get());
    std::vector<std::string> answers{"abcdef", " quvomb "};
    FLogic.OnAskPassword = [&](std::string& Text) {
        if (answers.empty())
            return false;
        Text = answers.front();
        answers.erase(answers.begin());
        return true;
    };
    EXPECT_TRUE(FLogic.Unlock(kvld::MakePasswordDigest("quvomb")));
    EXPECT_FALSE(FLogic.GetLocked());
    EXPECT_FALSE(FStore->GetLocked());
    EXPECT_EQ(FMessages, std::vector<std::string>{"密码错误，请重新输入！"});

    // Cancelled, and with no digest set, it stays locked.
    FLogic.SetStoreKind(1, FStore.get());
    answers = {"quvomb"};
    EXPECT_FALSE(FLogic.Unlock(""));
    EXPECT_FALSE(FLogic.Unlock(kvld::MakePasswordDigest("quvomb")));
    EXPECT_TRUE(FLogic.GetLocked());
}

TEST_F(TComponentStoreLogic, UsedTypeIsNotDeletedAndAnEmptyOneIs)
{
    auto* kinds = dynamic_cast<TCaSimpleCompBusiType*>(FStore->GetKindTree());
    kinds->AddCompSubClass("建筑工程", "墙", "幕墙");
    FLogic.Rebind();
    EXPECT_FALSE(FLogic.DeleteType(RowNamed("墙")));
    EXPECT_EQ(FMessages, std::vector<std::string>{"该类型存在构件，不能删除，请先删除构件！"});
    EXPECT_TRUE(FLogic.DeleteType(RowNamed("幕墙")));
    EXPECT_EQ(kinds->FindCompSubClass("建筑工程", "墙", "幕墙"), nullptr);
    EXPECT_EQ(RowNamed("幕墙"), -1);
}

// Two specialties with a sub-class of one name: the clicked row's goes, the
// other keeps its sets.
TEST_F(TComponentStoreLogic, DeletingATypeTakesTheClickedSpecialtysSubClass)
{
    auto* kinds = dynamic_cast<TCaSimpleCompBusiType*>(FStore->GetKindTree());
    kvld::test::AddStoreSet(*FStore, "杂1", "建筑工程", "其它", "杂项");
    kinds->AddCompSubClass("装饰装修工程", "其它", "杂项");
    FLogic.Rebind();
    int row = RowNamed("装饰装修工程");
    ASSERT_GE(row, 0);
    while (row < FLogic.View().GetRowCount() && FLogic.RowItem(row)->GetName() != "杂项")
        ++row;
    ASSERT_LT(row, FLogic.View().GetRowCount());
    EXPECT_TRUE(FLogic.DeleteType(row));
    EXPECT_EQ(kinds->FindCompSubClass("装饰装修工程", "其它", "杂项"), nullptr);
    EXPECT_NE(kinds->FindCompSubClass("建筑工程", "其它", "杂项"), nullptr);
    EXPECT_EQ(SetNames(), (std::vector<std::string>{"M1墙", "杂1"}));
}

TEST_F(TComponentStoreLogic, NewSubComponentComesFirstAndCancelRemovesIt)
{
    TCaSysComponent* wall = FWall->GetFirstComponent();
    EXPECT_FALSE(FLogic.NewSubItem(RowNamed("墙")));
    EXPECT_EQ(FMessages, std::vector<std::string>{"请先选择构件！"});
    Accept = false;
    EXPECT_FALSE(FLogic.NewSubItem(RowNamed("M1墙")));
    EXPECT_EQ(wall->GetChildCount(), 0);
    Accept = true;
    EXPECT_TRUE(FLogic.NewSubItem(RowNamed("M1墙")));
    ASSERT_EQ(wall->GetChildCount(), 1);
    EXPECT_EQ(wall->GetChild(0)->GetName(), "新子构件");
}

TEST_F(TComponentStoreLogic, DigitizerWordsAndSearch)
{
    TCaSysComponent* wall = FWall->GetFirstComponent();
    const std::vector<std::tuple<int, std::string, int>> cases{{0, "无", -1},  {1, "点", 0},     {2, "线", 1},
                                                               {3, "线段", 2}, {4, "面", 3},     {5, "线式面", 3},
                                                               {8, "便签", -1}, {6, "无", -1}};
    for (const auto& [type, word, icon] : cases) {
        wall->SetDigitizerType(static_cast<TDigitizerType>(type));
        EXPECT_EQ(FLogic.DigitizerText(RowNamed("M1墙")), word) << type;
        EXPECT_EQ(FLogic.DigitizerIcon(RowNamed("M1墙")), icon) << type;
    }
    EXPECT_EQ(FLogic.DigitizerText(RowNamed("墙")), "");
    EXPECT_EQ(FLogic.DigitizerIcon(RowNamed("墙")), -1);
    kvld::test::AddStoreSet(*FStore, "KL1", "结构工程", "梁", "框架梁");
    EXPECT_EQ(FLogic.Search(" kl "), 3);
    EXPECT_EQ(FLogic.RowItem(3)->GetName(), "KL1");
    EXPECT_EQ(FLogic.View().GetRowCount(), 4);
}

// The dialog edits the component with its pictures in the library's folder;
// the hourglass is up only for the work after an accepted dialog, and goes
// down again each time.
TEST_F(TComponentStoreLogic, CommandsWorkUnderTheHourglassAfterTheirDialogs)
{
    std::vector<bool> hourglass;
    FLogic.OnHourglass = [&](bool On) { hourglass.push_back(On); };
    std::string folder;
    std::size_t atDialog = 99;
    Edit = [&](TCaSysComponent& Component) {
        folder = Component.GetImage().GetFolder();
        atDialog = hourglass.size();
    };
    FWall->GetFirstComponent()->GetImage().SetFolder("elsewhere");
    ASSERT_TRUE(FLogic.Properties(RowNamed("M1墙")));
    EXPECT_EQ(folder, FStore->GetStoreFolder());
    EXPECT_EQ(atDialog, 0u);
    EXPECT_EQ(hourglass, (std::vector<bool>{true, false}));

    using TCommand = bool (TComponentStore::*)(int);
    struct Case {
        const char* Name;
        TCommand Command;
        const char* Row;
    };
    for (const bool accept : {false, true})
        for (const Case& c : {Case{"新构件", &TComponentStore::NewItem, "砌体墙"},
                              Case{"新子构件", &TComponentStore::NewSubItem, "M1墙"},
                              Case{"属性", &TComponentStore::Properties, "M1墙"}}) {
            Accept = accept;
            hourglass.clear();
            atDialog = 99;
            EXPECT_EQ((FLogic.*c.Command)(RowNamed(c.Row)), accept) << c.Name;
            EXPECT_EQ(atDialog, 0u) << c.Name;
            EXPECT_EQ(hourglass, (accept ? std::vector<bool>{true, false} : std::vector<bool>{})) << c.Name;
        }
    hourglass.clear();
    ASSERT_TRUE(FLogic.DeleteItems(RowNamed("新子构件")));
    EXPECT_EQ(hourglass, (std::vector<bool>{true, false}));
}

TEST_F(TComponentStoreLogic, RowColoursAndCopyOnRows)
{
    FLogic.RowItem(1)->SetSelected(true);
    const std::vector<std::tuple<int, bool, unsigned>> cases{
        {1, false, 0xE8FFFF}, {3, false, 0xE8FFFF}, {4, false, 0xFFFFFF}, {4, true, 0xA9B2CA}, {2, false, 0xA9B2CA}};
    for (const auto& [row, focused, colour] : cases)
        EXPECT_EQ(FLogic.RowColour(row, focused), colour) << row;
    EXPECT_FALSE(FLogic.CanCopy(RowNamed("墙")));
    EXPECT_TRUE(FLogic.CanCopy(RowNamed("M1墙")));
}

TEST_F(TComponentStoreLogic, SaveAllRewritesTheLibrary)
{
    FLogic.SaveAll();
    std::ifstream in(FStore->GetFileFolder() / FStore->GetStorageFileName(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(text.find("M1墙"), std::string::npos);
}

} // namespace
