// The steel of a component while the undo store records: the container lives on
// the ordinary heap and is recalculated, never undone, so every bar it owns must
// lie there too and stay out of the transactions, however it is made (read from
// the file, made by its family's class, copied with the user bars). Edits that make bars are rolled back, undone and
// redone on both page backends; the bars stay whole (the sanitizer build checks
// for freed memory and leaks).
#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Steel/unCaCompSteelFactory.h"
#include "BusiModel/Steel/unCaSteel.h"
#include "Platform/Core/kvldPageMemory.h"
#include "support/ElementHolder.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace steelundotest {

// A support bar of the girder family, as the girder bars register theirs.
class TSupportBar : public TCaBaseCompSteel {
    KVLD_CLASS(TSupportBar, TCaBaseCompSteel)

public:
    TSupportBar() { SetCompSteelType("负筋"); }
};

} // namespace steelundotest

KVLD_DEFINE_CLASS_INLINE(steelundotest::TSupportBar, TCaBaseCompSteel, kvld::NewModelObject<steelundotest::TSupportBar>,
                         {})

namespace {

using steelundotest::TSupportBar;

std::string BarElement(const char* Owner, const char* Code)
{
    return std::string(R"(<CompSteel CA="F" ID="0" NM="" CD=")") + Code + R"(" SO=")" + Owner +
           R"(" SD="25" SL="C" SPN="" SF="" SFD="" SLE="0" SP="0" SW="0" SR="2" SJT="" SJ="" CompCategory="梁" )"
           R"(CompSubClass="框架梁" SteelType="负筋"><SSLIST ID="0"></SSLIST></CompSteel>)";
}

class SteelUndo : public kvld::test::UndoBackendTest {
protected:
    TCaComponent* FComponent = nullptr;
    TCaSteel* FSteel = nullptr;

    void SetUp() override
    {
        UndoBackendTest::SetUp();
        RegisterSteelItemClasses();
        RegisterCompSteelFactoryClasses();
        TCaGirderCompSteelFactory::GetInstance().RegisterClass(TSupportBar::StaticClassInfo(), "负筋");
        TCaNonUndoableScope scope;
        FComponent = kvld::NewObject<TCaComponent>();
        FComponent->SetCompCategory("梁");
        FComponent->SetCompSubClass("框架梁");
        FSteel = dynamic_cast<TCaSteel*>(FComponent->GetCaSteel()->GetSteelItem());
    }
    void TearDown() override
    {
        {
            TCaNonUndoableScope scope;
            delete FComponent;
        }
        TCaGirderCompSteelFactory::GetInstance().UnregisterClass("负筋");
        UndoBackendTest::TearDown();
    }

    // The codes of the bars, each checked to lie off the pages.
    std::vector<std::string> Bars() const
    {
        std::vector<std::string> codes;
        const TCaCompSingleSteelList* list = FSteel->GetCompSteelList();
        EXPECT_FALSE(kvld::IsPageAddress(list));
        for (int i = 0; i < list->GetCount(); ++i) {
            const TCaBaseCompSteel* bar = list->Items(i);
            EXPECT_FALSE(kvld::IsPageAddress(bar)) << bar->GetCode();
            codes.push_back(bar->GetCode());
        }
        return codes;
    }
    void ReadBars(const std::string& Bars)
    {
        kvld::test::TElementHolder holder(*FSteel->GetCompSteelList(), "SList");
        ASSERT_TRUE(holder.Read(R"(<SList ID="5" CA="T">)" + Bars + "</SList>"));
    }
};

} // namespace

TEST_P(SteelUndo, BarsMadeWhileRecordingOutliveRollbackAndUndo)
{
    ASSERT_NE(FSteel, nullptr);
    EXPECT_FALSE(kvld::IsPageAddress(FSteel));

    // Rolled back: the container is not undone, its bars stay whole.
    ASSERT_EQ(FM.BeginTransaction("edit", 1), 0);
    ReadBars(BarElement("0", "support") + BarElement("3", "typed"));
    EXPECT_TRUE(FSteel->GetCompSteelList()->Items(0)->Is<TSupportBar>());
    ASSERT_EQ(FM.RollbackTransaction(1), 0);
    EXPECT_EQ(Bars(), (std::vector<std::string>{"support", "typed"}));

    // Undone and redone: bars read, made by the family class and copied.
    auto other = kvld::MakeUnrecorded<TCaSteel>();
    other->SetSteelKind("梁", "框架梁");
    {
        kvld::test::TElementHolder holder(*other->GetCompSteelList(), "SList");
        ASSERT_TRUE(holder.Read(R"(<SList ID="6" CA="T">)" + BarElement("3", "own") + "</SList>"));
    }
    Commit([&] { ReadBars(BarElement("0", "first")); });
    Commit([&] {
        FSteel->CopyWithUserBars(*other);
        auto made = TCaGirderCompSteelFactory::GetInstance().CreateSteel("负筋");
        made->SetOwner(FSteel->GetCompSteelList());
        made->SetCode("made");
        FSteel->GetCompSteelList()->Add(made.release());
    });
    const std::vector<std::string> last = Bars();
    EXPECT_EQ(last, (std::vector<std::string>{"own", "made"}));
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(FM.Undo(1), 0);
        ASSERT_EQ(FM.Undo(1), 0);
        EXPECT_EQ(Bars(), last) << "the steel is recalculated, never undone";
        ASSERT_EQ(FM.Redo(1), 0);
        ASSERT_EQ(FM.Redo(1), 0);
        EXPECT_EQ(Bars(), last);
    }
    // Undone and then followed by a new edit: the undone edit is dropped.
    ASSERT_EQ(FM.Undo(1), 0);
    Commit([&] { ReadBars(BarElement("0", "again")); });
    EXPECT_EQ(Bars(), (std::vector<std::string>{"own", "made", "again"})) << "a read adds to the list";
}

KVLD_INSTANTIATE_FOR_UNDO_BACKENDS(SteelUndo);
