/*
 * Checks the list of node settings through its XML file and through the change reports of its
 * rows. Texts go from a file or from AddNode into rows, are saved and are read back into a fresh
 * list, which must give the same ten fields in the same order. Loading answers with a code for a
 * missing file but raises an error for a broken one. A row reports to its owner when a picture or
 * formula really changes, so the owner has to be set before the fields.
 */
#include "BusiModel/Steel/unCaNodeSettingList.h"

#include "BusiModel/Foundation/kvldSettingsFile.h"
#include "Platform/Core/kvldErrors.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

using F = TNodeField;

TEST(NodeSettingList, DefaultsForMissingTextsAndARoundTripOfAllTen)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaNodeSettingList>();
    // Most attributes are left out on purpose: the default value then follows the display name,
    // the enable flag reads "F" and the formula stays empty.
    const auto file = folder.Write("节点设置.xml", "<NodeSettingList><NodeSetting Node=\"圈梁拐角节点\" "
                                                   "DispName=\"圈梁拐角节点2\" PicNo=\"1000\"/></NodeSettingList>");
    ASSERT_EQ(list->LoadFromFile(file), 0);
    ASSERT_EQ(list->GetCount(), 1);
    const TCaNodeSettingParam& row = *list->GetRow(0);
    EXPECT_EQ(row.GetField(F::DefValue), "圈梁拐角节点2");
    EXPECT_EQ(row.GetField(F::IsEnable), "F");
    EXPECT_EQ(row.GetField(F::NodeFormula), "");

    TCaNodeSettingList::TTexts texts;
    // Each field gets its own text, t0 to t9, so that two exchanged fields would show both in the
    // file and after reading.
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = "t" + std::to_string(i);
    list->AddNode(texts);
    EXPECT_NE(kvld::test::SavedFileText(*list, file).find("<NodeSetting Node=\"t0\" NodePicture=\"t1\" DispName=\"t2\" DefValue=\"t3\" "
                                              "NodeFormula=\"t4\" NodeType=\"t5\" IsAnchor=\"t6\" IsBlended=\"t7\" "
                                              "PicNo=\"t8\" IsEnable=\"t9\"/>"),
              std::string::npos);
    // A new list reads the file, so nothing can be left over from the list that wrote it. Row 0 is
    // the one loaded first and row 1 the added one.
    auto read = kvld::MakeObject<TCaNodeSettingList>();
    ASSERT_EQ(read->LoadFromFile(file), 0);
    ASSERT_EQ(read->GetCount(), 2);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(read->GetRow(1)->GetField(static_cast<F>(i)), texts[i]);
}

TEST(NodeSettingList, AMissingFileKeepsTheRowsAndABrokenOneRaises)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaNodeSettingList>();
    list->AddNode({"a"});
    // The result -1 tells a missing file from a load that worked, which gives 0, and the row added
    // before is still there.
    EXPECT_EQ(list->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_EQ(list->GetCount(), 1);
    EXPECT_THROW(list->LoadFromFile(folder.Write("bad.xml", "<NodeSettingList><NodeSetting")), kvld::EReadError);
}

namespace {

// An owner that hears the settings changes of its rows.
class TChangeOwner : public TCaBaseItem, public kvld::ISettingsChange {
public:
    // Keeps the kinds in the order they arrive, so a test can check both how many reports came and
    // what they said.
    void ReportSettingChanged(std::uint8_t Kind) override { FKinds.push_back(Kind); }
    std::vector<std::uint8_t> FKinds;
};

} // namespace

TEST(NodeSettingList, OnlyChangedPicturesAndFormulasAndCopiesReportKind3)
{
    TChangeOwner owner;
    auto row = kvld::MakeObject<TCaNodeSettingParam>();
    row->SetOwner(&owner);
    row->Set<F::NodeFormula>("La");
    // The same formula again reports nothing, and neither does the display name below. The two
    // reports come from the first formula and the picture.
    row->Set<F::NodeFormula>("La");
    row->Set<F::DispName>("x");
    row->Set<F::NodePicture>("p");
    EXPECT_EQ(owner.FKinds, (std::vector<std::uint8_t>{3, 3}));

    auto source = kvld::MakeObject<TCaNodeSettingParam>();
    source->Set<F::Node>("洞口");
    source->SetCode("code");
    // The copy empties both the formula "La" and the picture "p", yet it adds one report and not
    // two: the count goes from 2 to 3. The code is not copied.
    row->Assign(source.get());
    EXPECT_EQ(row->Get<F::Node>(), "洞口");
    EXPECT_EQ(row->Get<F::NodeFormula>(), "");
    EXPECT_NE(row->GetCode(), "code");
    EXPECT_EQ(owner.FKinds.size(), 3u);
}
