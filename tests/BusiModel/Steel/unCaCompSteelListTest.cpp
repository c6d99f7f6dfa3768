/*
 * Checks the list of bar shapes: adding by code, replacing the items of one owner from another
 * list, and the XML round trip. Append puts in an item of a chosen class and owner, and Codes
 * joins the codes in list order, so one comparison shows which items survived and where the new
 * ones went. The loading tests rely on the owner of an item, since it decides what is removed and
 * what is taken over.
 */
#include "BusiModel/Steel/unCaCompSteelList.h"

#include "support/ElementHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Adds an item of the class given as TSteel. It is released only after Add, so until then the
// local holder would still free it if a call threw; afterwards the list has it.
template <class TSteel> TSteel* Append(TCaCompSteelList& List, const char* Code, TSteelOwner Owner)
{
    auto item = kvld::MakeObject<TSteel>();
    item->SetCode(Code);
    item->SetSteelOwner(Owner);
    item->SetOwner(&List);
    List.Add(item.get());
    return item.release();
}

std::string Codes(const TCaCompSteelList& List)
{
    std::string codes;
    for (int i = 0; i < List.GetCount(); ++i)
        codes += List.EntryAt(i)->GetCode() + ";";
    return codes;
}

} // namespace

TEST(CompSteelList, AddSteelGivesFigureNumbersByCodeAndFindsCodesInAnyCase)
{
    auto list = kvld::MakeObject<TCaCompSteelList>();
    const struct {
        const char* Code;
        const char* PicNum;
    } cases[] = {{"纵筋", "0001"}, {"上部通长筋", "2002"}, {"拉筋", "2002"}, {"箍筋", "8002"}};
    // Each code brings its own figure number, and different codes may share one, as "上部通长筋" and
    // "拉筋" do with "2002".
    for (const auto& c : cases) {
        const int index = list->AddSteel(c.Code, "org", soUser);
        EXPECT_EQ(list->Items(index)->GetSteelPicNum(), c.PicNum) << c.Code;
        EXPECT_EQ(list->Items(index)->GetName(), c.Code);
        EXPECT_EQ(list->Items(index)->GetSteelOwner(), soUser);
    }
    // The code is already there, so its index 1 comes back and no item is added.
    EXPECT_EQ(list->AddSteel("上部通长筋", "", soOther), 1);
    list->AddSteel("Ab", "", soOther);
    // "Ab" was the fifth item and has index 4; "aB" finds it despite the other case, and the count
    // stays 5.
    EXPECT_EQ(list->AddSteel("aB", "", soOther), 4);
    EXPECT_EQ(list->GetCount(), 5);
}

TEST(CompSteelList, LoadingReplacesOnlyTheItemsOfThatOwner)
{
    auto list = kvld::MakeObject<TCaCompSteelList>();
    Append<TCaCompSteel>(*list, "user", soUser);
    Append<TCaCompSteel>(*list, "old other", soOther);
    Append<TCaCompSteel>(*list, "old shape", soParamShape);
    auto source = kvld::MakeObject<TCaCompSteelList>();
    Append<TCaCompSteel>(*source, "new other", soOther);
    // This item has another owner than soOther, so loading must leave it out.
    Append<TCaCompSteel>(*source, "not other", soUser);

    list->LoadOtherSteels(source.get());
    // "old other" is gone, the items of the other owners keep their places, and the new item is
    // appended behind them.
    EXPECT_EQ(Codes(*list), "user;old shape;new other;");
    EXPECT_EQ(list->EntryAt(2)->GetSteelOwner(), soOther);

    auto shapes = kvld::MakeObject<TCaCompSteelList>();
    // The source items belong to soSystem, so the owner soParamShape checked below must be set by
    // the loading.
    Append<TCaParamShapeSteel>(*shapes, "shape", soSystem);
    Append<TCaCompSteel>(*shapes, "plain", soSystem);
    list->LoadParamShapeSteels(shapes.get());
    // Of three items "old shape" goes and two are added, 3 - 1 + 2 = 4, so the new ones stand at 2
    // and 3.
    EXPECT_EQ(list->GetCount(), 4);
    EXPECT_EQ(list->EntryAt(2)->GetCode(), "shape");
    EXPECT_EQ(list->EntryAt(2)->GetSteelOwner(), soParamShape);
    EXPECT_EQ(list->EntryAt(3)->GetCode(), "") << "another class stays a fresh item";
}

TEST(CompSteelList, ReadsBackWhatItWrites)
{
    auto list = kvld::MakeObject<TCaCompSteelList>();
    list->AddSteel("纵筋", "纵筋", soParamShape);
    list->AddSteel("箍筋", "箍筋", soOther);
    list->SetIsCalculated(true);
    const std::string xml = kvld::test::Written(*list);
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(xml.rfind("<CompSteelList CA=\"T\"><BaseSteel ", 0), 0u) << xml;

    auto read = kvld::MakeObject<TCaCompSteelList>();
    kvld::test::TElementHolder holder(*read, "CompSteelList");
    std::string error;
    ASSERT_TRUE(holder.Read(xml, &error)) << error;
    EXPECT_TRUE(read->GetIsCalculated());
    EXPECT_EQ(Codes(*read), "纵筋;箍筋;");
    EXPECT_EQ(read->Items(1)->GetSteelPicNum(), "8002");
    EXPECT_EQ(kvld::test::Written(*read), xml);

    // The items under the name the reader first knew.
    auto other = kvld::MakeObject<TCaCompSteelList>();
    kvld::test::TElementHolder otherHolder(*other, "CompSteelList");
    std::string text = xml;
    // Both names have nine characters, so the replacement keeps the length. The search may resume
    // at the same place because the new name no longer matches, and the root tag doesn't contain
    // the old name.
    for (std::size_t at = 0; (at = text.find("BaseSteel", at)) != std::string::npos;)
        text.replace(at, 9, "CompSteel");
    ASSERT_TRUE(otherHolder.Read(text, &error)) << error;
    EXPECT_EQ(Codes(*other), "纵筋;箍筋;");
}
