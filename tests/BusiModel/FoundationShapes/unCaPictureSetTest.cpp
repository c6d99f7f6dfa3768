// The picture-set catalogue: its file format, the queries the property dialogs
// ask and the copy of a set.
#include "BusiModel/FoundationShapes/unCaPictureSet.h"

#include "BusiModel/Foundation/unCaCustomStrings.h"
#include "BusiModel/Foundation/unCaUndoRedoObject.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the list into a vector so that one comparison checks the count, the order and the texts.
std::vector<std::string> Texts(const TStringList& List)
{
    std::vector<std::string> texts;
    for (int i = 0; i < List.GetCount(); ++i)
        texts.push_back(List.Get(i));
    return texts;
}

// Adds a set with the subclass and the picture name fixed, so queries that use these two are told
// apart by category, catalogue and number alone. The set stays in the store; the reference
// returned lets a test add values to it.
TCaPictureSet& AddSet(TCaPictureSetStore& Store, std::string_view Category, std::string_view Catalogue,
                      std::string_view No)
{
    TCaPictureSet& set = Store.AddSet();
    set.SetCategory(Category);
    set.SetSubClass("独立基础");
    set.SetParamPictureName("四棱台");
    set.SetPictureStore(Catalogue);
    set.SetPictureSetNo(No);
    return set;
}

// Members are built in the order they are declared: the fresh context has to be in place before
// Store is bound to the store that PictureSetStore returns.
struct PictureSets : ::testing::Test {
    kvld::test::TFreshAppContext Context;
    kvld::test::TTempFolder Folder;
    TCaPictureSetStore& Store = kvld::PictureSetStore();
};

} // namespace

TEST_F(PictureSets, ANewSetNamesThePlaceholderCatalogueAndNumber)
{
    const TCaPictureSet& set = Store.AddSet();
    EXPECT_EQ(set.GetPictureStore(), "XXX");
    EXPECT_EQ(set.GetPictureSetNo(), "XX001");
    EXPECT_EQ(set.GetCategory(), "");
    EXPECT_EQ(set.GetLevelText(), "");
}

// Takes two sets with values through a file and back. The order counts, since sets and values are
// read by index.
TEST_F(PictureSets, AStoreWrittenAndReadBackKeepsItsSetsPropertiesAndValuesInOrder)
{
    TCaPictureSet& first = AddSet(Store, "基础工程", "11G101-3", "DJ01");
    // These characters all have a meaning in XML; written as they are, they would break the
    // attribute or the file.
    first.SetLevel("A<&\"'>");
    // The later AddSet must leave this set where it is for the reference to remain good. The
    // values are added out of alphabetical order, so a sorted list would show.
    first.AddParam("h1", "300");
    first.AddParam("B", "2400");
    AddSet(Store, "基础工程", "11G101-3", "DJ02").AddParam("h1", "350");
    const auto file = Folder.Path() / "图集库.xml";
    ASSERT_EQ(Store.SaveToFile(file), 0);

    // A second store does the reading, so what it holds can only have come from the file.
    const auto owner = kvld::MakeObject<TCaPictureSetStore>();
    TCaPictureSetStore& read = *owner;
    ASSERT_EQ(read.LoadFromFile(file), 0);
    EXPECT_EQ(read.GetFileFolder(), Folder.Path());
    ASSERT_EQ(read.GetCount(), 2);
    const TCaPictureSet& copy = *read.GetSet(0);
    EXPECT_EQ(copy.GetCategory(), "基础工程");
    EXPECT_EQ(copy.GetSubClass(), "独立基础");
    EXPECT_EQ(copy.GetParamPictureName(), "四棱台");
    EXPECT_EQ(copy.GetPictureStore(), "11G101-3");
    EXPECT_EQ(copy.GetPictureSetNo(), "DJ01");
    EXPECT_EQ(copy.GetLevelText(), "A<&\"'>") << "escaped on writing";
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetParam(1)->GetParamCode(), "B");
    EXPECT_EQ(copy.GetParam(1)->GetParamValue(), "2400");
    EXPECT_EQ(read.GetSet(1)->GetPictureSetNo(), "DJ02");
    EXPECT_EQ(read.GetSet(1)->GetParam(0)->GetParamValue(), "350");
}

// The file leaves out PictureStore, Level and one ParamValue, and puts an unknown element at both
// levels.
TEST_F(PictureSets, MissingAttributesReadAsEmptyAndOtherChildrenArePassedOver)
{
    const auto file = Folder.Write("图集库.xml",
                                   "<PictureSetList><PictureSet Category=\"基础工程\" SubClass=\"桩承台\" "
                                   "ParamPictureName=\"矩形(二桩)\" PictureSetNo=\"CT01\"><Other/>"
                                   "<PtSetParam ParamCode=\"h\"/></PictureSet><Unknown/></PictureSetList>");
    ASSERT_EQ(Store.LoadFromFile(file), 0);
    ASSERT_EQ(Store.GetCount(), 1);
    const TCaPictureSet& set = *Store.GetSet(0);
    EXPECT_EQ(set.GetPictureStore(), "") << "not the placeholder of a new set";
    EXPECT_EQ(set.GetLevelText(), "");
    EXPECT_EQ(set.GetSubClass(), "桩承台");
    EXPECT_EQ(set.GetPictureSetNo(), "CT01");
    // Other does not count as a value, just as Unknown does not count as a set; the value without
    // ParamValue is kept with an empty text.
    ASSERT_EQ(set.GetCount(), 1);
    EXPECT_EQ(set.GetParam(0)->GetParamCode(), "h");
    EXPECT_EQ(set.GetParam(0)->GetParamValue(), "");
}

// The folder is empty, so there is no catalogue to read. The load still settles the store's
// folders and raises nothing.
TEST_F(PictureSets, AMissingCatalogueLeavesTheStoreEmpty)
{
    kvld::LoadPictureSetStore(Folder.Path());
    EXPECT_EQ(Store.GetStoreFolder(), Folder.Path() / "系统数据" / "图集库" / "系统图集库");
    EXPECT_EQ(Store.GetFileFolder(), Store.GetStoreFolder() / "文件");
    EXPECT_EQ(Store.GetCount(), 0);
    TStringList list;
    // The stale entry shows that a query empties the list it is given, even when it finds nothing
    // to put in.
    list.Add("old");
    Store.GetPictureStores("基础工程", "独立基础", "四棱台", list);
    EXPECT_EQ(list.GetCount(), 0);
}

// Three sets match the category whatever its case, and the fourth belongs to another category and
// must never turn up, although its catalogue is 11G101 as well.
TEST_F(PictureSets, QueriesMatchIgnoringCaseListCataloguesOnceAndNumbersAll)
{
    AddSet(Store, "foundation", "11G101", "DJ01");
    AddSet(Store, "FOUNDATION", "11g101", "DJ02");
    AddSet(Store, "Foundation", "04G101", "DJ01");
    AddSet(Store, "其他", "11G101", "DJ09");
    TStringList list;
    Store.GetPictureStores("FOUNDATION", "独立基础", "四棱台", list);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"11G101", "04G101"}))
        << "a name appears once by the list's own lookup, which ignores case";
    Store.GetPictureSetNos("FOUNDATION", "独立基础", "四棱台", "11G101", list);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"DJ01", "DJ02"}));
    Store.GetPictureSets("foundation", "独立基础", "四棱台", "04g101", list);
    ASSERT_EQ(Texts(list), (std::vector<std::string>{"DJ01"}));
    // Each entry carries its set as the attached object, so the caller gets from the chosen text
    // to the set without a second search.
    EXPECT_EQ(list.GetObject(0), Store.GetSet(2));
    // Repeats the number DJ01 in the same catalogue: catalogue names are listed once, but numbers
    // are listed once per set.
    AddSet(Store, "foundation", "11G101", "DJ01");
    Store.GetPictureSetNos("foundation", "独立基础", "四棱台", "11G101", list);
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"DJ01", "DJ02", "DJ01"})) << "duplicates kept";
}

// The target starts with a value of its own, so the test can tell replacing from appending. The
// source is read again after the second AddSet, which relies on sets keeping their address when
// the store grows.
TEST_F(PictureSets, AssignCopiesThePropertiesAndReplacesTheValues)
{
    TCaPictureSet& source = AddSet(Store, "基础工程", "11G101", "DJ05");
    source.SetLevel("二级");
    source.AddParam("h1", "300");
    TCaPictureSet& target = Store.AddSet();
    target.AddParam("old", "1");
    target.Assign(&source);
    EXPECT_EQ(target.GetPictureSetNo(), "DJ05");
    EXPECT_EQ(target.GetLevelText(), "二级");
    ASSERT_EQ(target.GetCount(), 1);
    EXPECT_NE(target.GetParam(0), source.GetParam(0)) << "a copy, owned by the target";
    // The copied value must name the new set as its owner; still naming the source would tie it to
    // a set that may go first.
    EXPECT_EQ(target.GetParam(0)->GetOwner(), &target);
    EXPECT_EQ(target.GetParam(0)->GetParamValue(), "300");
}
