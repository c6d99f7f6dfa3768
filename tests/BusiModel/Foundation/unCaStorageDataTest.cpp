/*
 * Tests the storage data a model object carries: its own GUID, the GUID of the data it was copied
 * from, and a modified flag. A small holder class plays the owning object, so the XML element can
 * be parsed in its real position as a child. The other tests cover assignment, the memento that
 * saves and restores the state, and the turning of a GUID into a file name.
 */
#include "BusiModel/Foundation/unCaStorageData.h"

#include "BusiModel/Foundation/unCaSAXAttributes.h"
#include "BusiModel/Foundation/unCaSAXHandler.h"
#include "Platform/Core/kvldErrors.h"
#include "Platform/Core/kvldGuid.h"
#include "Platform/Core/kvldStream.h"

#include <gtest/gtest.h>

#include <memory>

namespace kvld::test {

// Holds a storage data the way the model's storable objects do: as the child
// element "SData" of its own element "HOLDER".
class TDataHolder : public TCaPersistentBaseItem {
    KVLD_CLASS(TDataHolder, TCaPersistentBaseItem)

public:
    // FData is created by its member initializer before this body runs, so it can be given its
    // owner here. The holder owns the data; the owner pointer only refers back.
    TDataHolder() { FData->SetOwner(this); }
    std::unique_ptr<TCaStorageData> FData = kvld::MakeObject<TCaStorageData>();

    std::string GetElementName() override { return "HOLDER"; }
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override
    {
        // The data reads its attributes from this tag, so they are passed on before it becomes the
        // child. Child is a borrowed pointer and FData keeps ownership.
        if (Name == "SData") {
            TObject* none = nullptr;
            FData->StartElement({}, Attributes, none);
            Child = FData.get();
        }
        return 0;
    }
};

KVLD_DEFINE_CLASS_INLINE(TDataHolder, TCaPersistentBaseItem, nullptr, {})

} // namespace kvld::test

using kvld::test::TDataHolder;

TEST(StorageData, StartsModifiedWithAGuidOfItsOwn)
{
    auto a = kvld::MakeObject<TCaStorageData>();
    auto b = kvld::MakeObject<TCaStorageData>();
    EXPECT_TRUE(a->GetIsModified());
    EXPECT_TRUE(kvld::IsGuidText(a->GetGUID()));
    EXPECT_NE(a->GetGUID(), b->GetGUID());
    EXPECT_EQ(a->GetParentID(), "");
}

// Assignment records descent rather than making an identical copy. If the source has GUID A and
// the target B, the target keeps B and gets A as its parent.
TEST(StorageData, AssignMakesTheSourcesGuidTheParent)
{
    auto source = kvld::MakeObject<TCaStorageData>();
    auto target = kvld::MakeObject<TCaStorageData>();
    const std::string own = target->GetGUID();
    // New data starts out modified, so the flag is cleared first; otherwise the check below could
    // not show that Assign sets it.
    target->SetIsModified(false);
    target->Assign(source.get());
    EXPECT_EQ(target->GetGUID(), own);
    EXPECT_EQ(target->GetParentID(), source->GetGUID());
    EXPECT_TRUE(target->GetIsModified());

    target->SetIsModified(false);
    // Goes through the base class pointer with a source that is not storage data. The flag staying
    // false shows that such an assignment does not count as a change.
    TCaBaseItem* notData = target.get();
    auto item = kvld::MakeObject<TCaBaseItem>();
    notData->Assign(item.get());
    EXPECT_FALSE(target->GetIsModified());
}

TEST(StorageData, WritesOneElementAndReadsItBackUnmodified)
{
    TDataHolder holder;
    holder.FData->SetGUID("{109D23F6-5716-4B10-B596-49A3EE5B40BA}");
    // ParentID is handled as free text in both directions: it need not be a GUID, and its markup
    // characters are escaped on writing and restored on reading.
    holder.FData->SetParentID("a\"&<b");
    kvld::TMemoryStream stream;
    EXPECT_EQ(holder.FData->SaveToStream(&stream), 0);
    EXPECT_EQ(stream.Text(),
              "<SData GUID=\"{109D23F6-5716-4B10-B596-49A3EE5B40BA}\" ParentID=\"a&quot;&amp;&lt;b\"></SData>");

    TDataHolder read;
    ASSERT_TRUE(kvld::ParseXmlBuffer("<HOLDER>" + stream.Text() + "</HOLDER>", &read));
    EXPECT_EQ(read.FData->GetGUID(), "{109D23F6-5716-4B10-B596-49A3EE5B40BA}");
    EXPECT_EQ(read.FData->GetParentID(), "a\"&<b");
    // Loading has to clear the flag, because the freshly built holder's data began as modified.
    EXPECT_FALSE(read.FData->GetIsModified());

    // Missing attributes read as empty texts.
    ASSERT_TRUE(kvld::ParseXmlBuffer("<HOLDER><SData/></HOLDER>", &read));
    // The same holder is parsed into twice, so empty results mean that absent attributes overwrite
    // the earlier values and do not leave them standing.
    EXPECT_EQ(read.FData->GetGUID(), "");
    EXPECT_EQ(read.FData->GetParentID(), "");
}

TEST(StorageData, MementoRestoresAllThreeFields)
{
    auto data = kvld::MakeObject<TCaStorageData>();
    data->SetParentID("{00000000-0000-0000-0000-000000000001}");
    data->SetIsModified(false);
    const std::string guid = data->GetGUID();

    TCaStorageDataMemenTo memento;
    memento.SaveState(data.get());
    // All three fields get values that differ from the saved ones, so a field missed by either
    // SaveState or RestoreState would show.
    data->SetGUID("x");
    data->SetParentID("y");
    data->SetIsModified(true);
    memento.RestoreState(data.get());
    EXPECT_EQ(data->GetGUID(), guid);
    EXPECT_EQ(data->GetParentID(), "{00000000-0000-0000-0000-000000000001}");
    EXPECT_FALSE(data->GetIsModified());
}

TEST(StorageData, OnlyARealGuidBecomesAFileName)
{
    // Braces and letter case are kept as given. The second argument replaces the default ".xml"
    // ending and is appended without a separator, so it has to bring its own extension.
    EXPECT_EQ(kvld::GuidFileName("{109d23f6-5716-4b10-b596-49a3ee5b40ba}"),
              std::filesystem::path("{109d23f6-5716-4b10-b596-49a3ee5b40ba}.xml"));
    EXPECT_EQ(kvld::GuidFileName("{109D23F6-5716-4B10-B596-49A3EE5B40BA}", "钢筋库.xml"),
              std::filesystem::path("{109D23F6-5716-4B10-B596-49A3EE5B40BA}钢筋库.xml"));
    // The last text begins with a valid GUID, so the whole string has to match and not just its
    // start. An empty text is refused too, which matters because loaded data may have an empty
    // GUID.
    for (const char* text : {"", "..\\..\\etc\\passwd", "../x", "{109D23F6-5716-4B10-B596-49A3EE5B40BA}/.."})
        EXPECT_THROW(kvld::GuidFileName(text), kvld::EConvertError) << text;
}
