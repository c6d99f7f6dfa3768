/*
 * Checks records in a separate tree that mirror the bill and quota items of a project. A link is
 * kept from both sides: the record holds the item's path, the item holds the record's, and the
 * record reads and writes the item's properties through the link. The tests follow a link to its
 * end by relinking, by removing the quota, the bill item or the record, and by loading from XML,
 * which brings back paths but no links.
 */
#include "BusiModel/Statistics/unCaJZListing.h"

#include "BusiModel/Statistics/unCaListing.h"
#include "BusiModel/Statistics/unCaQDDEItemList.h"
#include "Platform/Core/kvldVariant.h"
#include "support/ElementHolder.h"
#include "support/ErrorText.h"

#include "../../support/TestModel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A project with a bill item and two quota items, and a building-works tree
// with one bill record.
struct TJZScene {
    // The order matters for the tests: the project gets its tree first, then the bill item with
    // its quotas, and last a record that is still unlinked. The two quotas therefore have no
    // records of their own when a test starts.
    TJZScene()
    {
        FProject->SetName("工程");
        // AdoptList is given the new tree and its result is cast back, since AddNew is called on
        // the concrete list type.
        FTree = static_cast<kvld::test::TPlainList*>(FProject->AdoptList(kvld::NewObject<kvld::test::TPlainList>()));
        TCaQDDEItemList& list = *FProject->GetQDDEItemList();
        FBill = kvld::NewObject<TCaListing>();
        FBill->SetOwner(&list);
        FBill->SetCode("010502001");
        FBill->SetName("矩形柱");
        list.Add(FBill);
        FQuotaA = AddQuota("A4-16");
        FQuotaB = AddQuota("A4-17");
        FRecord = FTree->AddNew<TCaJZListing>();
    }

    TCaQuota* AddQuota(const char* Code)
    {
        auto* quota = kvld::NewObject<TCaQuota>();
        quota->SetOwner(FBill);
        quota->SetCode(Code);
        FBill->Add(quota);
        return quota;
    }

    // The scene owns the project alone; the pointers below are borrowed from the project's lists.
    std::unique_ptr<TCaProject> FProject = kvld::MakeObject<TCaProject>();
    kvld::test::TPlainList* FTree;
    TCaListing* FBill;
    TCaQuota* FQuotaA;
    TCaQuota* FQuotaB;
    TCaJZListing* FRecord;
};

TEST(JZRecords, AQuotaRecordMirrorsTheQuotaItLinksLast)
{
    TJZScene scene;
    auto* record = kvld::NewObject<TCaJZQuota>();
    record->SetOwner(scene.FRecord);
    scene.FRecord->Add(record);
    // With no quota linked, the getters answer with empty text, 0 or false, and a setter must run
    // through without a target.
    EXPECT_EQ(record->GetCode(), "");
    record->SetCode("ignored");
    EXPECT_EQ(record->GetQty(), 0);
    EXPECT_FALSE(record->GetPrintSelect());

    record->LinkQuota(scene.FQuotaA);
    EXPECT_TRUE(scene.FQuotaA->GetIsUsed());
    // A record mirrors one quota at a time, so linking B has to clear A's path and its used flag.
    record->LinkQuota(scene.FQuotaB);
    EXPECT_EQ(scene.FQuotaA->GetJZItemWBS(), "");
    EXPECT_FALSE(scene.FQuotaA->GetIsUsed());
    EXPECT_EQ(scene.FQuotaB->GetJZItemWBS(), record->GetIDPath());
    EXPECT_EQ(record->GetQuotaPath(), scene.FQuotaB->GetIDPathInItemList());
    EXPECT_EQ(record->GetCode(), "A4-17");
    record->SetUnits("10m3");
    // The unit was set on the record and arrives in the quota, so the setter writes through the
    // link.
    EXPECT_EQ(scene.FQuotaB->GetUnits(), "10m3");
    EXPECT_TRUE(record->GetPrintSelect());

    // A quota that leaves its bill item leaves its record unlinked.
    scene.FBill->Remove(scene.FQuotaB);
    // The record does not stay behind as an empty row: it also goes from the bill record, whose
    // count falls to 0.
    EXPECT_EQ(scene.FRecord->GetCount(), 0);
}

TEST(JZRecords, RemovingABillRecordFreesItsItems)
{
    TJZScene scene;
    scene.FRecord->LinkItem(scene.FBill);
    EXPECT_EQ(scene.FRecord->GetCode(), "010502001");
    EXPECT_EQ(scene.FRecord->GetDispCode(), scene.FBill->GetDispCode());
    kvld::TVariant value;
    ASSERT_EQ(scene.FRecord->ReadProp("Name", value), 0);
    EXPECT_EQ(value.AsString(), "矩形柱");
    // The project mirrors a quota that joins the bill into a record of its own.
    TCaQuota* added = scene.AddQuota("A4-18");
    // One record and not three: the quotas A and B, present before the bill was linked, got none.
    ASSERT_EQ(scene.FRecord->GetCount(), 1);
    EXPECT_EQ(scene.FRecord->GetQuotaRecord(0)->GetQuota(), added);
    // The existing record moves from the added quota to A, which must free the added one.
    scene.FRecord->GetQuotaRecord(0)->LinkQuota(scene.FQuotaA);
    EXPECT_EQ(added->GetJZItemWBS(), "");

    auto other = kvld::MakeObject<TCaJZListing>();
    EXPECT_EQ(kvld::test::ErrorText<std::exception>([&] { scene.FRecord->Remove(other.get()); }),
              "TCaJZListing的子项必须是TCaJZQuota或其派生类!");

    // The hook is called directly, without taking the record out of the tree, so the record can
    // still be examined. It has to release the bill item, the quota and the child record together.
    scene.FRecord->BeforeRemove(scene.FTree);
    EXPECT_EQ(scene.FBill->GetJZItemWBS(), "");
    EXPECT_EQ(scene.FQuotaA->GetJZItemWBS(), "");
    EXPECT_EQ(scene.FRecord->GetCount(), 0);
    EXPECT_EQ(scene.FRecord->GetCode(), "");
}

TEST(JZRecords, RemovingTheBillItemRemovesItsRecord)
{
    TJZScene scene;
    scene.FRecord->LinkItem(scene.FBill);
    ASSERT_EQ(scene.FTree->GetCount(), 1);
    scene.FProject->GetQDDEItemList()->Remove(scene.FBill);
    EXPECT_EQ(scene.FTree->GetCount(), 0);
}

TEST(JZRecords, ReadRecordsKeepTheirPathsButNoLinks)
{
    TJZScene scene;
    scene.FRecord->LinkItem(scene.FBill);
    auto* record = kvld::NewObject<TCaJZQuota>();
    record->SetOwner(scene.FRecord);
    scene.FRecord->Add(record);
    record->LinkQuota(scene.FQuotaA);
    const std::string xml = kvld::test::Written(*scene.FRecord);
    // The XML holds the IDs and the paths of the linked items, but no code or name. That is why
    // the records read below answer with an empty code and name although their paths are right.
    EXPECT_EQ(xml, "<TCaJZListing ID=\"" + scene.FRecord->GetID() + "\" CLID=\"" +
                       scene.FBill->GetIDPathInItemList() + "\"><TCaJZQuota ID=\"" + record->GetID() +
                       "\" CQID=\"" + scene.FQuotaA->GetIDPathInItemList() + "\"></TCaJZQuota></TCaJZListing>");

    auto* read = scene.FTree->AddNew<TCaJZListing>();
    kvld::test::TElementHolder holder(*read, "TCaJZListing");
    ASSERT_TRUE(holder.Read(xml));
    EXPECT_EQ(read->GetListingPath(), scene.FBill->GetIDPathInItemList());
    ASSERT_EQ(read->GetCount(), 1);
    EXPECT_EQ(read->GetQuotaRecord(0)->GetQuotaPath(), scene.FQuotaA->GetIDPathInItemList());
    EXPECT_EQ(read->GetCode(), "");
    EXPECT_EQ(read->GetQuotaRecord(0)->GetName(), "");
}

} // namespace
