// Undo and redo of base items and lists in the pages, checked by comparing the
// XML the model writes before and after.
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "Platform/Core/kvldStream.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A page item with a text of its own and a vector of numbers.
class TDumpItem : public TCaBaseItemNotify {
    KVLD_CLASS(TDumpItem, TCaBaseItemNotify)
    KVLD_NEED_UNDO_REDO(true)

public:
    kvld::PageString FNote;
    kvld::PageVector<int> FNumbers;

    std::string GetElementName() override { return ElementNameOr("ITEM"); }
    int SaveToStream(kvld::TStream* Stream) override
    {
        const std::string element = GetElementName();
        std::string text = "<" + element;
        AppendAttr(text, "ID", GetID());
        AppendAttr(text, "CD", GetCode());
        AppendAttr(text, "NM", GetName());
        AppendAttr(text, "NOTE", FNote.view());
        std::string numbers;
        for (int n : FNumbers)
            numbers += std::to_string(n) + ",";
        AppendAttr(text, "NUMS", numbers);
        text += "></" + element + ">";
        WriteText(Stream, text);
        return 0;
    }
};

class TDumpList : public TCaBaseItemList {
    KVLD_CLASS(TDumpList, TCaBaseItemList)

public:
    int SaveToStream(kvld::TStream* Stream) override
    {
        std::string head = "<LIST";
        AppendAttr(head, "NM", GetName());
        WriteText(Stream, head + ">");
        for (int i = 0; i < GetCount(); ++i)
            WriteChild(Stream, GetItem(i), "ROW");
        WriteText(Stream, "</LIST>");
        return 0;
    }
    TDumpItem* AddItem(std::string_view Code)
    {
        auto* item = kvld::NewObject<TDumpItem>();
        item->SetOwner(this);
        Add(item);
        item->SetCode(Code);
        return item;
    }
    TDumpItem* At(int I) const { return static_cast<TDumpItem*>(GetItem(I)); }
};

std::string Dump(TCaPersistentBaseItem& Item)
{
    kvld::TMemoryStream stream;
    Item.SaveToStream(&stream);
    return stream.Text();
}

class UndoRedoXmlTest : public kvld::test::UndoBackendTest {
protected:
    TDumpList* FList = nullptr;

    void SetUp() override
    {
        UndoBackendTest::SetUp();
        TCaNonUndoableScope scope;
        FList = kvld::NewObject<TDumpList>();
        ASSERT_TRUE(FList->InPages());
        FList->SetName("墙");
        for (const char* code : {"Q-1", "Q-2", "Q-3"})
            FList->AddItem(code)->FNote = "短";
    }
    void TearDown() override
    {
        {
            TCaNonUndoableScope scope;
            delete FList;
        }
        UndoBackendTest::TearDown();
    }
};

} // namespace

KVLD_DEFINE_CLASS(TDumpItem, TCaBaseItemNotify, kvld::NewModelObject<TDumpItem>, {})
KVLD_DEFINE_CLASS(TDumpList, TCaBaseItemList, kvld::NewModelObject<TDumpList>, {})

TEST_P(UndoRedoXmlTest, UndoAndRedoReproduceTheWrittenModel)
{
    std::vector<std::string> states{Dump(*FList)};
    const std::string longText(5000, 'L');

    // Grow, shrink and replace texts and vectors; insert, delete and move entries.
    Commit([&] {
        FList->At(0)->FNote = longText + "长文本";
        FList->At(1)->FNumbers.assign(3000, 7);
    });
    states.push_back(Dump(*FList));
    Commit([&] {
        FList->At(0)->FNote = "s";
        FList->At(1)->FNumbers.resize(2);
        FList->At(2)->SetName("新名称");
        FList->AddItem("Q-4")->FNote = longText;
    });
    states.push_back(Dump(*FList));
    Commit([&] {
        FList->Delete(1);
        FList->Move(0, 2);
        FList->SetName(std::string(300, 'N'));
    });
    states.push_back(Dump(*FList));

    for (int i = static_cast<int>(states.size()) - 2; i >= 0; --i) {
        ASSERT_EQ(FM.Undo(1), 0);
        EXPECT_EQ(Dump(*FList), states[static_cast<std::size_t>(i)]) << "after undo to state " << i;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        ASSERT_EQ(FM.Redo(1), 0);
        EXPECT_EQ(Dump(*FList), states[i]) << "after redo to state " << i;
    }
}

TEST_P(UndoRedoXmlTest, RollbackRestoresTheModelAndFreesWhatTheEditMade)
{
    const std::string before = Dump(*FList);
    ASSERT_EQ(FM.BeginTransaction("edit", 1), 0);
    FList->AddItem("NEW")->FNote = std::string(9000, 'n');
    FList->At(0)->SetName("changed");
    FList->Delete(2);
    ASSERT_EQ(FM.RollbackTransaction(1), 0);
    EXPECT_EQ(Dump(*FList), before);
    EXPECT_EQ(FList->GetCount(), 3);
}

// Writing names each child by its place in the list; objects created in a
// transaction and then saved between transactions must leave their pages as the
// commit stored them, or the next undo finds pages it never recorded.
TEST_P(UndoRedoXmlTest, SavingBetweenTransactionsLeavesThePagesAsCommitted)
{
    std::vector<std::string> states{Dump(*FList)};
    Commit([&] {
        for (const char* code : {"N-1", "N-2"})
            FList->AddItem(code)->FNote = "新建";
    });
    states.push_back(Dump(*FList));
    EXPECT_NE(states.back().find("<ROW ID="), std::string::npos);
    EXPECT_EQ(states.back().find("<ITEM"), std::string::npos);
    // The name a writer gives lasts only for that write.
    EXPECT_EQ(FList->At(4)->GetXmlTag(), "");
    EXPECT_EQ(Dump(*FList), states.back());

    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(Dump(*FList), states[0]);
    ASSERT_EQ(FM.Redo(1), 0);
    EXPECT_EQ(Dump(*FList), states[1]);
    ASSERT_EQ(FM.Undo(1), 0);
    EXPECT_EQ(Dump(*FList), states[0]);
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(UndoRedoXmlTest);
