/*
 * Checks the settings list that keeps wall settings and base parameters in one XML file. Loading
 * sorts the elements into three sublists (wall thickness, tab wall and base parameters) and saving
 * writes them back in a fixed order. Backup and restore work on the file on disk, not on the rows
 * in memory.
 */
#include "BusiModel/Project/unCaCalcSettingList.h"

#include "BusiModel/Project/unCaBaseParamSettingList.h"
#include "BusiModel/Project/unCaWallSettingList.h"
#include "support/SettingsXml.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>

TEST(CalcSettingList, KeepsWallSettingsAndBaseParametersApartThroughItsFile)
{
    kvld::test::TTempFolder folder;
    // The input differs from what the list writes: it has an XML declaration, base parameters
    // ahead of the walls, an unknown element and no default values. Loading has to cope with all
    // of these.
    const auto file = folder.Write("计算设置.xml",
                                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<CalcSettingList><BaseParamList>"
                                   "<BaseParam ParamName=\"H\" ParamValue=\"1\"/></BaseParamList><WallList><WallThickList>"
                                   "<WallThick Defined=\"200\" Actual=\"190\"/></WallThickList></WallList><Other/>"
                                   "</CalcSettingList>");
    auto list = kvld::MakeObject<TCaCalcSettingList>();
    ASSERT_EQ(list->LoadFromFile(file), 0);
    EXPECT_EQ(list->GetBaseParamSettingList()->GetCount(), 1);
    EXPECT_EQ(list->GetWallThickSettingList()->GetCount(), 1);
    EXPECT_EQ(list->GetTabWallSettingList()->GetCount(), 0);

    // Saving over the input turns it into the list's own form, and a second list reads that form
    // to compare against.
    ASSERT_EQ(list->SaveToFile(file), 0);
    auto read = kvld::MakeObject<TCaCalcSettingList>();
    ASSERT_EQ(read->LoadFromFile(file), 0);
    EXPECT_EQ(kvld::test::WriteElement(*read), kvld::test::FileText(file));
    EXPECT_EQ(read->GetBaseParamSettingList()->GetRow(0)->GetBaseParamName(), "H");

    // A failed load still empties the list, so the former settings are gone even though -1 is
    // returned.
    EXPECT_EQ(read->LoadFromFile(folder.Path() / "missing.xml"), -1);
    EXPECT_EQ(read->GetBaseParamSettingList()->GetCount(), 0);
    EXPECT_EQ(read->GetWallThickSettingList()->GetCount(), 0);
}

TEST(CalcSettingList, WritesWallSettingsBeforeBaseParametersInTheFileForm)
{
    // Written exactly as the list saves it: walls first, default values included, and a separate
    // closing tag even for elements without content. That allows a comparison of the whole text.
    const std::string xml = "<CalcSettingList><WallList><WallThickList><WallThick Defined=\"200\" Actual=\"190\" "
                            "DefaultDefinedValue=\"200\" DefaultActualValue=\"180\"></WallThick></WallThickList>"
                            "<TabWallList><TabWall ItemName=\"a\" ItemValue=\"是\" DefaultValue=\"否\"></TabWall>"
                            "</TabWallList></WallList><BaseParamList><BaseParam ParamName=\"H\" ParamValue=\"3.6\" "
                            "DefaultValue=\"3\" Memo=\"m\"></BaseParam></BaseParamList></CalcSettingList>";
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaCalcSettingList>();
    EXPECT_EQ(list->GetFileName(), "计算设置.xml");
    EXPECT_EQ(list->GetElementName(), "CalcSettingList");
    // LoadFromFile takes the path as given; the list's own file name matters only to the calls
    // that work on a folder.
    ASSERT_EQ(list->LoadFromFile(folder.Write("in.xml", xml)), 0);
    EXPECT_EQ(kvld::test::SavedFileText(*list, folder.Path() / "out.xml"), xml);
}

TEST(CalcSettingList, BackupAndRestoreWorkOnTheFileInTheFolder)
{
    kvld::test::TTempFolder folder;
    auto list = kvld::MakeObject<TCaCalcSettingList>();
    list->GetWallThickSettingList()->AddItem("200", "190");
    ASSERT_EQ(list->SaveToFolder(folder.Path()), 0);
    const auto file = folder.Path() / "计算设置.xml";
    const std::string saved = kvld::test::FileText(file);
    // The backup sits beside the file under the same name with ".bak" added.
    list->BackupFile(folder.Path());
    EXPECT_EQ(kvld::test::FileText(folder.Path() / "计算设置.xml.bak"), saved);

    // Saving the emptied list changes the file, so that the restore has a difference to undo. Only
    // the file is compared afterwards; the list was cleared before.
    list->Clear();
    ASSERT_EQ(list->SaveToFolder(folder.Path()), 0);
    EXPECT_NE(kvld::test::FileText(file), saved);
    list->RestoreBackup(folder.Path());
    EXPECT_EQ(kvld::test::FileText(file), saved);
}
