#include "BusiModel/Project/unCaClipProject.h"

#include "BusiModel/Project/unCaBluePrintMapToFloorList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaCompSpecList.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaBusiMediator.h"
#include "Platform/Core/kvldAppFolders.h"
#include "../../support/TempFolder.h"
#include "BluePrintComponentTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace kvld::test;

TEST(ProjectCopyMap, KeepsTheFirstCopyOfASourceAndFindsBothWays)
{
    TCaProject project;
    TCaProject source, first, second;
    EXPECT_EQ(project.AddCopyPair(&source, &first), &first);
    EXPECT_EQ(project.AddCopyPair(&source, &second), &first);
    EXPECT_EQ(project.FindCopiedObject(&source), &first);
    EXPECT_EQ(project.FindCopy(&source), &first); // the items' copy map is the same
    EXPECT_EQ(project.FindOriginalObject(&first), &source);
    EXPECT_EQ(project.FindOriginalObject(&second), nullptr);
    project.ClearCopiedObjects();
    EXPECT_EQ(project.FindCopiedObject(&source), nullptr);
    project.RegisterCopy(&source, &second);
    EXPECT_EQ(project.FindCopiedObject(&source), &second);
}

TEST(ProjectCopyMap, CreateCopyForHandsEachKindToTheTargetsList)
{
    TCaProject project;
    TCaClipProject clip;
    TCaBluePrintList notAProject;

    auto component = kvld::MakeObject<TCaComponent>();
    EXPECT_EQ(project.CreateCopyFor(&notAProject, nullptr, component.get()), nullptr);
    EXPECT_EQ(component->GetOwner(), nullptr);
    EXPECT_EQ(project.CreateCopyFor(&clip, nullptr, component.get()), component.get());
    EXPECT_EQ(clip.GetComponentList()->IndexOf(component.release()), 0);

    auto sheet = kvld::MakeObject<TCaBluePrint>();
    EXPECT_EQ(project.CreateCopyFor(&clip, nullptr, sheet.get()), sheet.get());
    EXPECT_EQ(clip.GetBluePrintList()->IndexOf(sheet.release()), 0);

    auto placed = kvld::MakeObject<TFakeBluePrintComponent>();
    EXPECT_EQ(project.CreateCopyFor(&clip, nullptr, placed.get()), placed.get());
    EXPECT_EQ(clip.GetBluePrintComponentList()->IndexOf(placed.release()), 0);

    auto other = kvld::MakeObject<TCaFloor>();
    EXPECT_EQ(project.CreateCopyFor(&clip, nullptr, other.get()), nullptr);
    EXPECT_EQ(other->GetOwner(), nullptr);
}

TEST(ProjectCopyMap, AKindCopiedToTheClipboardBringsItsDisciplineAlong)
{
    TCaProject source;
    TCaClipProject clip;
    source.AddSpecCategorySubClass("安装工程", "管道", "给水管");
    clip.AddSpecCategorySubClass("其它", "其它", "其它");
    TCaCompSubClass* pipe = source.FindCompSubClass("安装工程", "管道", "给水管");
    TObject* copy = pipe->CreateCopyFor(&clip, nullptr, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy, clip.FindCompSubClass("安装工程", "管道", "给水管"));
    EXPECT_EQ(clip.FindOriginalObject(copy), pipe);
    const TCaCompSpecList& specs = clip.GetCompTypeList().GetCompSpecList();
    EXPECT_EQ(specs.SpecAt(specs.GetCount() - 1)->GetCode(), "其它"); // the fallback stays last
}

TEST(ProjectLists, ResetAllListsEmptiesAClipboardProject)
{
    TCaClipProject clip;
    clip.CreateDefaultFloors();
    clip.AddSpecCategorySubClass("安装工程", "管道", "给水管");
    AddSheet(clip, "图1", "1");
    TFakeBluePrintComponent* placed = AddBluePrintComponent(clip, "KZ1");
    placed->SetFloorComponentCount(2);
    ASSERT_EQ(clip.GetComponentList()->GetCount(), 2);

    clip.ResetAllLists();
    EXPECT_EQ(clip.GetBluePrintList()->GetCount(), 0);
    EXPECT_EQ(clip.GetBluePrintComponentList()->GetCount(), 0);
    EXPECT_EQ(clip.GetComponentList()->GetCount(), 0);
    EXPECT_EQ(clip.GetBuildingFloorList()->GetCount(), 0);
    EXPECT_EQ(clip.GetFloorList()->GetCount(), 0);
    EXPECT_EQ(clip.FindCompSpec("安装工程"), nullptr);
    EXPECT_EQ(&clip.GetCompTypeList(), clip.GetCompKindCatalog());
}

TEST(ProjectLists, MissingKindsAreAddedAsFarAsTheyAreGiven)
{
    TCaProject project;
    project.AddSpecCategorySubClass("", "管道", "给水管");
    EXPECT_EQ(project.FindCompCategory("", "管道"), nullptr);
    project.AddSpecCategorySubClass("安装工程", "", "给水管");
    ASSERT_NE(project.FindCompSpec("安装工程"), nullptr);
    EXPECT_EQ(project.FindCompCategory("安装工程", "给水管"), nullptr);
    project.AddSpecCategorySubClass("安装工程", "管道", "给水管");
    EXPECT_NE(project.FindCompCategory("安装工程", "管道"), nullptr);
    EXPECT_NE(project.FindCompSubClass("安装工程", "管道", "给水管"), nullptr);
}

TEST(ProjectLists, RemovingAPlacedInstanceTakesItsFloorComponents)
{
    TCaProject project;
    TFakeBluePrintComponent* placed = AddBluePrintComponent(project, "KZ1");
    TFakeBluePrintComponent* kept = AddBluePrintComponent(project, "KZ2");
    placed->SetFloorComponentCount(2);
    kept->SetFloorComponentCount(1);
    project.RemoveBluePrintComponent(placed);
    EXPECT_EQ(project.GetBluePrintComponentList()->GetCount(), 1);
    EXPECT_EQ(project.GetBluePrintComponentList()->EntryAt(0), kept);
    ASSERT_EQ(project.GetComponentList()->GetCount(), 1);
    EXPECT_EQ(project.GetComponentList()->GetItem(0), kept->FloorComps[0]);
}

TEST(ProjectLists, DetachingAFloorLeavesItsSheetsWithoutFloor)
{
    TCaProject project;
    project.CreateDefaultFloors();
    TCaBaseFloor* floor = project.GetFloorList()->FloorAt(1);
    TCaBluePrint* on = AddSheet(project, "图1", "1");
    TCaBluePrint* other = AddSheet(project, "图2", "0");
    on->SetFloorIDPath(floor->GetIDPath());
    other->SetFloorIDPath(project.GetFloorList()->FloorAt(0)->GetIDPath());
    project.DetachFloorFromBluePrints(project.GetBuildingFloorList()->FloorAt(1)); // a storey: no floor of sheets
    EXPECT_EQ(on->GetFloor(), floor);
    project.DetachFloorFromBluePrints(floor);
    EXPECT_EQ(on->GetFloor(), nullptr);
    EXPECT_NE(other->GetFloor(), nullptr);
}

TEST(ProjectLists, LibraryDatabasesAreLookedForInTheLibraryFolder)
{
    TTempFolder folder;
    const std::filesystem::path before = kvld::LibraryRootFolder();
    kvld::SetLibraryRootFolder(folder.Path());
    const auto make = [&](const std::filesystem::path& Relative) {
        std::filesystem::create_directories((folder.Path() / Relative).parent_path());
        std::ofstream(folder.Path() / Relative) << "x";
    };
    TCaProject project;
    project.SetQDLibName("国标清单");
    project.Options().DELibName = "地区定额";
    EXPECT_FALSE(project.BillLibraryExists());
    EXPECT_FALSE(project.QuotaLibraryExists());
    make("清单定额库/清单库/国标清单/清单数据库.FDB");
    make("清单定额库/定额库/地区定额/定额数据库.FDB");
    EXPECT_TRUE(project.BillLibraryExists());
    EXPECT_TRUE(project.QuotaLibraryExists());

    // A name from the project file that leaves the library folder names none.
    make("清单定额库/清单数据库.FDB");
    for (const char* name : {"..", "../清单库", "国标清单\\..\\..", ""}) {
        project.SetQDLibName(name);
        EXPECT_FALSE(project.BillLibraryExists()) << name;
    }
    kvld::SetLibraryRootFolder(before);
}

TEST(ProjectLists, EventsAndScriptsPassToTheirHandlers)
{
    TCaProject project;
    EXPECT_EQ(project.RunScript(2, 3), 1);
    project.OnRunScript = [](int A, int B) { return A * B; };
    EXPECT_EQ(project.RunScript(2, 3), 6);
    project.FireBeforeCadPictureDelete(nullptr, 1); // no handlers: nothing happens
    project.FireAfterQDDEItemDelete(1);
    int picture = -1, item = -1;
    project.OnBeforeCadPictureDelete = [&](TObject*, int Index) { picture = Index; };
    project.OnAfterQDDEItemDelete = [&](TCaProject* P, int Index) { item = P == &project ? Index : -2; };
    project.FireBeforeCadPictureDelete(nullptr, 4);
    project.FireAfterQDDEItemDelete(5);
    EXPECT_EQ(picture, 4);
    EXPECT_EQ(item, 5);

    const std::string path = project.NewFloorMapping();
    EXPECT_EQ(project.GetCompTypeList().GetBluePrintMapToFloorList().GetCount(), 1);
    EXPECT_NE(project.FindByIDPath(path), nullptr);
}

} // namespace
