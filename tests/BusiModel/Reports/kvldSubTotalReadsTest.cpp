/*
 * Checks that the subtotal tree reads a component's quantities once per bind and goes on showing
 * them until something tells it that the model may have changed. The tests bind the tree, read its
 * rows, and then either count the reads or change a quantity behind the tree's back. An old value
 * in the next read means the kept one was used, a new value that the model was read again. The
 * undo store is shared between tests, so those that use it clear its history.
 */
#include "BusiModel/Reports/kvldSubTotalReads.h"

#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Foundation/unCaUndoRedoManager.h"
#include "BusiModel/Reports/unCaSubTotalTreeView.h"

#include "SubTotalScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

struct SubTotalReads : kvld::test::TSubTotalScene {
    TCaSubTotalTreeView FView;

    // Levels, quantity name and summaries are set before DataBind, which builds the rows from
    // them. Floors are the outer level, so with a single component row 0 is its floor and row 1
    // the component.
    void Bind()
    {
        FView.SetLevels({"楼层", "构件名称"});
        FView.QtyName = "清单实体";
        FView.BindSummaries(FProject->GetCompSummaryList());
        FView.DataBind();
    }
    TCaSubTotalViewItem& Row(int Index) { return *dynamic_cast<TCaSubTotalViewItem*>(FView.GetRowObject(Index)); }

    // Every row's TotalQty, Qty and CalcExpr, through the tree's reads or, with
    // Live, through a scope that reads the model itself.
    Texts Values(bool Live = false)
    {
        Texts values;
        for (int i = 0; i < FView.GetRowCount(); ++i) {
            kvld::TSubTotalScope scope = Row(i).Scope();
            if (!Live) {
                values.push_back(Row(i).GetTotalQty() + " " + Row(i).GetQty() + " " + Row(i).GetCalcExpr());
                continue;
            }
            // Only this local scope loses its kept reads; the tree's own stay as they are.
            scope.Reads = nullptr;
            TCaCompRemarkExpr builder;
            values.push_back(scope.TotalQty("清单实体") + " " + scope.Qty("清单实体") + " " +
                             scope.CalcExpr("清单实体", builder));
        }
        return values;
    }
};

TEST_F(SubTotalReads, EachComponentIsReadOncePerBindAndGivesWhatTheModelGives)
{
    TCaCompSummary* kz = Summary("KZ1");
    TCaCompSummary* kl = Summary("KL1");
    std::vector<kvld::test::TSubTotalComponent*> components{Component(kz, "1层", 1.5), Component(kz, "1层", 2.25),
                                                            Component(kz, "2层", 4), Component(kl, "", 3)};
    // Set before the bind, so the first read already sees the two floors.
    components[2]->FloorCount = 2;
    Bind();
    // Three floor rows (1层, 2层 and the one for the empty floor name) with one component row under
    // each: 3 + 3 = 6. The two KZ1 components on 1层 share a row.
    ASSERT_EQ(FView.GetRowCount(), 6);
    const Texts first = Values();
    EXPECT_EQ(Values(), first);
    // The floor rows read their floors' components, the summary rows the same
    // ones again: once each all the same.
    for (const auto* component : components)
        EXPECT_EQ(component->QtyReads, 1) << component->FloorName;

    // The next bind reads them again.
    FView.DataBind();
    EXPECT_EQ(Values(), first);
    for (const auto* component : components)
        EXPECT_EQ(component->QtyReads, 2) << component->FloorName;
    // Left until the counts are checked, because this reads the model directly.
    EXPECT_EQ(first, Values(true));
    // Row 3 is KZ1 on 2层, with quantity 4 and floor count 2: total 4, single quantity 2, and an
    // expression that names the floor factor.
    EXPECT_EQ(first[3], "4 2 4×2<楼层数>");
}

TEST_F(SubTotalReads, ReadsAreKeptUntilTheBindOrAChangeOfTheStore)
{
    auto& store = TCaUndoRedoManager::GetInstance();
    const kvld::TUndoSuspendScope recording(false);
    store.ClearHistory();
    // Between runs after the first read and a silent change from 1.5 to 2. TotalQty is what the
    // second read must show: "1.5" if the read was kept, "2" if it was dropped.
    struct TCase {
        const char* What;
        std::function<void(SubTotalReads&)> Between;
        const char* TotalQty;
    };
    // The transaction is empty and the freed object has nothing to do with the tree. Any commit,
    // undo or freed model object is enough to drop the reads, whether or not it touched a
    // component shown.
    const TCase cases[] = {
        {"nothing: the tree shows what it read", [](SubTotalReads&) {}, "1.5"},
        {"a data bind", [](SubTotalReads& T) { T.FView.DataBind(); }, "2"},
        {"a bind", [](SubTotalReads& T) { T.Bind(); }, "2"},
        {"a committed edit",
         [&](SubTotalReads&) {
             ASSERT_EQ(store.BeginTransaction("edit", 1), 0);
             ASSERT_EQ(store.CommitTransaction(1), 0);
         },
         "2"},
        {"an undo", [&](SubTotalReads&) { ASSERT_EQ(store.Undo(1), 0); }, "2"},
        {"a freed model object", [](SubTotalReads&) { delete kvld::NewObject<kvld::test::TPlainList>(); }, "2"},
    };
    for (const TCase& c : cases) {
        FProject->GetCompSummaryList()->Clear();
        FComponents->Clear();
        // The undo needs a committed transaction to take back. It is committed before the bind and
        // the first read: a commit after them would drop the reads by itself and hide what the
        // undo does.
        if (std::string_view(c.What) == "an undo") {
            ASSERT_EQ(store.BeginTransaction("edit", 1), 0);
            ASSERT_EQ(store.CommitTransaction(1), 0);
        }
        kvld::test::TSubTotalComponent* component = Component(Summary("KZ1"), "1层", 1.5);
        Bind();
        ASSERT_EQ(Row(1).GetTotalQty(), "1.5") << c.What;
        // Written straight into the component, past the undo store, so nothing tells the tree
        // about it.
        component->Quantities["清单实体"] = 2;
        c.Between(*this);
        EXPECT_EQ(Row(1).GetTotalQty(), c.TotalQty) << c.What;
        store.ClearHistory();
    }
}

TEST_F(SubTotalReads, NothingIsKeptWhileATransactionIsOpen)
{
    auto& store = TCaUndoRedoManager::GetInstance();
    const kvld::TUndoSuspendScope recording(false);
    kvld::test::TSubTotalComponent* component = Component(Summary("KZ1"), "1层", 1.5);
    Bind();
    ASSERT_EQ(store.BeginTransaction("edit", 1), 0);
    // Read inside the open transaction, so this value must not be kept. The next read has to show
    // the change, although no commit or bind lies between the two.
    EXPECT_EQ(Row(1).GetTotalQty(), "1.5");
    component->Quantities["清单实体"] = 2;
    EXPECT_EQ(Row(1).GetTotalQty(), "2");
    ASSERT_EQ(store.RollbackTransaction(1), 0);
    store.ClearHistory();
}

} // namespace
