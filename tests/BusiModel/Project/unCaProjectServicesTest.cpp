/*
 * Covers what a project does for the objects it holds: remembering which copy belongs to which
 * source, handing copies to the right list of a target project, removing objects with all that
 * refers to them, and passing events and scripts to handlers. Most tests build a small project
 * through the helpers, make one call and then compare the lists by pointer. Lists own what is
 * added to them, so a removed object must not be touched again and is checked only through the
 * lists that held it. The clipboard project serves as the target for copies.
 */
#include "BusiModel/Project/unCaClipProject.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentSetList.h"
#include "BusiModel/Project/unCaBluePrintMapToFloorList.h"
#include "BusiModel/Project/unCaBuildingFloor.h"
#include "BusiModel/Project/unCaCommFloorMediator.h"
#include "BusiModel/Project/unCaCompBusiType.h"
#include "BusiModel/Project/unCaCompSpecList.h"
#include "BusiModel/Project/unCaFloor.h"
#include "BusiModel/Project/unCaFloorList.h"
#include "BusiModel/Project/unCaBusiMediator.h"
#include "BusiModel/Params/unCaCompParam.h"
#include "BusiModel/Project/unCaProject.h"
#include "Platform/Core/kvldAppFolders.h"
#include "../../support/TempFolder.h"
#include "../ComponentSets/ComponentSetsTestSupport.h"
#include "BluePrintComponentTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace kvld::test;

// A definition of a water pipe kind with one template, in the project's list.
TCaComponentSet* AddDefinition(TCaProject& Project, std::string_view Name, std::string_view FloorPath = "0")
{
    // Only the name and the floor path differ between definitions made here. The single template
    // carries the definition's name, so a copied template can be recognised by it.
    TCaComponentSetList* list = Project.GetComponentSetList();
    auto made = kvld::MakeObject<TCaComponentSet>();
    made->SetOwner(list);
    made->SetName(Name);
    made->SetCompSpec("安装工程");
    made->SetCompCategory("管道");
    made->SetCompSubClass("给水管");
    made->SetFloorIDPath(FloorPath);
    made->AddTemplate(NewTemplate(Name));
    list->Add(made.get());
    return made.release();
}

// A placed instance handed to the project's placed-instance list.
TCaBluePrintComponent* Place(TCaProject& Project, TCaBluePrintComponent* Instance)
{
    // The owner is set before the instance enters the list. The list then holds it, and the
    // returned pointer is good only until the project removes the instance.
    Instance->SetOwner(Project.GetBluePrintComponentList());
    Project.GetBluePrintComponentList()->Add(Instance);
    return Instance;
}

std::vector<TCaBaseItem*> PlacedInstances(TCaProject& Project)
{
    // A snapshot in list order. Comparing pointers is enough to see what was removed, without
    // reading a freed object.
    std::vector<TCaBaseItem*> placed;
    for (int i = 0; i < Project.GetBluePrintComponentList()->GetCount(); ++i)
        placed.push_back(Project.GetBluePrintComponentList()->EntryAt(i));
    return placed;
}

TEST(ProjectCopyMap, KeepsTheFirstCopyOfASourceAndFindsBothWays)
{
    TCaProject project;
    // The map works with any object, so whole projects stand here simply as three distinct
    // addresses.
    TCaProject source, first, second;
    EXPECT_EQ(project.AddCopyPair(&source, &first), &first);
    // The answer is the copy that counts, not the one handed in. A caller that offers a second
    // copy gets the first back and has to go on with that.
    EXPECT_EQ(project.AddCopyPair(&source, &second), &first);
    EXPECT_EQ(project.FindCopiedObject(&source), &first);
    EXPECT_EQ(project.FindCopy(&source), &first); // the items' copy map is the same
    EXPECT_EQ(project.FindOriginalObject(&first), &source);
    // The refused copy was not entered in the reverse direction either.
    EXPECT_EQ(project.FindOriginalObject(&second), nullptr);
    project.ClearCopiedObjects();
    EXPECT_EQ(project.FindCopiedObject(&source), nullptr);
    // Once the map is cleared the same source can take another copy, and RegisterCopy writes to
    // the map that FindCopiedObject reads.
    project.RegisterCopy(&source, &second);
    EXPECT_EQ(project.FindCopiedObject(&source), &second);
}

TEST(ProjectCopyMap, CreateCopyForHandsEachKindToTheTargetsList)
{
    TCaProject project;
    TCaClipProject clip;
    // A list in place of a project: such a target is refused, and the object keeps having no
    // owner.
    TCaBluePrintList notAProject;

    auto component = kvld::MakeObject<TCaComponent>();
    EXPECT_EQ(project.CreateCopyFor(&notAProject, nullptr, component.get()), nullptr);
    EXPECT_EQ(component->GetOwner(), nullptr);
    EXPECT_EQ(project.CreateCopyFor(&clip, nullptr, component.get()), component.get());
    // On success the target's list holds the object, so the local holder must let go of it. After
    // a refusal, as above, the holder still has it.
    EXPECT_EQ(clip.GetComponentList()->IndexOf(component.release()), 0);

    auto sheet = kvld::MakeObject<TCaBluePrint>();
    EXPECT_EQ(project.CreateCopyFor(&clip, nullptr, sheet.get()), sheet.get());
    EXPECT_EQ(clip.GetBluePrintList()->IndexOf(sheet.release()), 0);

    auto placed = kvld::MakeObject<TFakeBluePrintComponent>();
    EXPECT_EQ(project.CreateCopyFor(&clip, nullptr, placed.get()), placed.get());
    EXPECT_EQ(clip.GetBluePrintComponentList()->IndexOf(placed.release()), 0);

    auto instance = kvld::MakeObject<TCaBluePrintComponent>();
    EXPECT_EQ(project.CreateCopyFor(&clip, nullptr, instance.get()), instance.get());
    EXPECT_EQ(clip.GetBluePrintComponentList()->IndexOf(instance.release()), 1);

    auto definition = kvld::MakeObject<TCaComponentSet>();
    EXPECT_EQ(project.CreateCopyFor(&clip, nullptr, definition.get()), definition.get());
    EXPECT_EQ(clip.GetComponentSetList()->IndexOf(definition.release()), 0);

    // Neither a template, which only its definition takes, nor a floor.
    std::unique_ptr<TCaTemplateComponent> pattern(NewTemplate("KL1"));
    auto other = kvld::MakeObject<TCaFloor>();
    for (TCaBaseItem* refused : std::initializer_list<TCaBaseItem*>{pattern.get(), other.get()}) {
        EXPECT_EQ(project.CreateCopyFor(&clip, nullptr, refused), nullptr) << refused->ClassName();
        // A refusal must leave no trace. With an owner set, the object would seem to belong to the
        // clipboard while the local holder still frees it.
        EXPECT_EQ(refused->GetOwner(), nullptr);
    }
    // Still only the component from the start, so the refused objects did not end up in this list.
    EXPECT_EQ(clip.GetComponentList()->GetCount(), 1);
}

// The clipboard's copy of a definition, as the definition asks for it: a new
// definition placed through the definition list's copy chain takes a copy of
// the original; then its catalog sub-class, the one relative it refers to.
TEST(ProjectCopyMap, ADefinitionCopiedToTheClipboardBringsItsTemplateAndDiscipline)
{
    TCaProject source;
    TCaClipProject clip;
    source.AddSpecCategorySubClass("安装工程", "管道", "给水管");
    // The clipboard starts with the fallback discipline alone, so the copied one has to be placed
    // before it.
    clip.AddSpecCategorySubClass("其它", "其它", "其它");
    TCaComponentSet* original = AddDefinition(source, "GS-1");

    auto made = kvld::MakeObject<TCaComponentSet>();
    ASSERT_EQ(source.GetComponentSetList()->CreateCopyFor(&clip, nullptr, made.get()), made.get());
    TCaComponentSet* copy = made.release();
    // The contents are taken over only after the new definition is in the clipboard. The template
    // copied here can then find its root and a path there.
    copy->Assign(original);
    // The sub-class needs neither a parent nor a ready object from the caller; it finds or makes
    // its place in the target's catalog.
    TObject* kind = source.FindCompSubClass("安装工程", "管道", "给水管")->CreateCopyFor(&clip, nullptr, nullptr);

    ASSERT_EQ(clip.GetComponentSetList()->GetCount(), 1);
    EXPECT_EQ(clip.GetComponentSetList()->GetComponentSet(0), copy);
    EXPECT_EQ(copy->GetName(), "GS-1");
    ASSERT_EQ(copy->GetTemplateCount(), 1);
    TCaTemplateComponent* pattern = copy->GetTemplate(0);
    EXPECT_EQ(pattern->GetName(), "GS-1");
    EXPECT_EQ(pattern->GetRoot(), &clip);
    // The path must lead back to this very template inside the clipboard, not merely to some
    // entry.
    EXPECT_EQ(clip.FindByIDPath(pattern->GetIDPath()), pattern);
    // The original template stays in the source; the definition was copied and not moved.
    EXPECT_EQ(source.GetComponentSetList()->GetComponentSet(0)->GetTemplate(0)->GetRoot(), &source);

    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind, clip.FindCompSubClass("安装工程", "管道", "给水管"));
    const TCaCompSpecList& specs = clip.GetCompTypeList().GetCompSpecList();
    EXPECT_EQ(specs.SpecAt(specs.GetCount() - 1)->GetCode(), "其它");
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
    // The pair is kept by the target project, so the clipboard can lead from the copy back to its
    // source.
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
    // The two floor components go into the project's component list, so a reset has to empty that
    // list as well as the one of placed instances.
    placed->SetFloorComponentCount(2);
    ASSERT_EQ(clip.GetComponentList()->GetCount(), 2);

    clip.ResetAllLists();
    EXPECT_EQ(clip.GetBluePrintList()->GetCount(), 0);
    EXPECT_EQ(clip.GetBluePrintComponentList()->GetCount(), 0);
    EXPECT_EQ(clip.GetComponentList()->GetCount(), 0);
    EXPECT_EQ(clip.GetBuildingFloorList()->GetCount(), 0);
    EXPECT_EQ(clip.GetFloorList()->GetCount(), 0);
    EXPECT_EQ(clip.FindCompSpec("安装工程"), nullptr);
    // The catalog is emptied in place: both ways to it still lead to the same object.
    EXPECT_EQ(&clip.GetCompTypeList(), clip.GetCompKindCatalog());
}

TEST(ProjectLists, MissingKindsAreAddedAsFarAsTheyAreGiven)
{
    TCaProject project;
    // Without a discipline nothing can be added, since the levels below have nowhere to hang.
    project.AddSpecCategorySubClass("", "管道", "给水管");
    EXPECT_EQ(project.FindCompCategory("", "管道"), nullptr);
    // The chain ends at the first empty level. The discipline is made, and the sub-class name does
    // not move up to become a category.
    project.AddSpecCategorySubClass("安装工程", "", "给水管");
    ASSERT_NE(project.FindCompSpec("安装工程"), nullptr);
    EXPECT_EQ(project.FindCompCategory("安装工程", "给水管"), nullptr);
    // The discipline is there by now, so this call has to add the two missing levels under it.
    project.AddSpecCategorySubClass("安装工程", "管道", "给水管");
    EXPECT_NE(project.FindCompCategory("安装工程", "管道"), nullptr);
    EXPECT_NE(project.FindCompSubClass("安装工程", "管道", "给水管"), nullptr);
}

TEST(ProjectLists, RemovingAPlacedInstanceTakesItsFloorComponents)
{
    TCaProject project;
    TFakeBluePrintComponent* placed = AddBluePrintComponent(project, "KZ1");
    TFakeBluePrintComponent* kept = AddBluePrintComponent(project, "KZ2");
    // Three floor components in all, 2 + 1. After the removal only the single one of the kept
    // instance may remain.
    placed->SetFloorComponentCount(2);
    kept->SetFloorComponentCount(1);
    project.RemoveBluePrintComponent(placed);
    EXPECT_EQ(project.GetBluePrintComponentList()->GetCount(), 1);
    EXPECT_EQ(project.GetBluePrintComponentList()->EntryAt(0), kept);
    ASSERT_EQ(project.GetComponentList()->GetCount(), 1);
    EXPECT_EQ(project.GetComponentList()->GetItem(0), kept->FFloorComps[0]);

    // A definition's instance leaves it and its template before it is freed.
    TCaComponentSet* definition = AddDefinition(project, "GS-1");
    // Two kinds of instance: this one is counted by the definition and its template, the next by
    // the template alone. Both counts must be back at 0 after the removals.
    TCaBluePrintComponent* instance = Place(project, definition->AddNewInstance());
    TCaBluePrintComponent* own = Place(project, definition->NewInstanceForDirection(cdHorizontal, false));
    project.RemoveBluePrintComponent(instance);
    project.RemoveBluePrintComponent(own);
    EXPECT_EQ(PlacedInstances(project), (std::vector<TCaBaseItem*>{kept}));
    EXPECT_EQ(definition->GetInstanceCount(), 0);
    EXPECT_EQ(definition->GetTemplate(0)->GetInstanceCount(), 0);
}

TEST(ProjectLists, RemovingADefinitionDropsItsPlacedInstances)
{
    TCaProject project;
    TCaComponentSet* gone = AddDefinition(project, "GS-1");
    TCaComponentSet* kept = AddDefinition(project, "GS-2");
    Place(project, gone->AddNewInstance());
    // Not known to the definition itself, so removing the definition must also go through its
    // templates to find this instance.
    Place(project, gone->NewInstanceForDirection(cdHorizontal, false)); // its template's alone
    TCaBluePrintComponent* stays = Place(project, kept->AddNewInstance());
    TFakeBluePrintComponent* unrelated = AddBluePrintComponent(project, "KZ1");
    TCaComponentSetList* list = project.GetComponentSetList();
    // The list refers to the definition in two further places. Both must be cleared, or they would
    // point to a freed object.
    list->SetCurrentComponentSet(gone);
    list->SetPageComponentSet(gone);

    project.RemoveComponentSet(gone);
    ASSERT_EQ(list->GetCount(), 1);
    EXPECT_EQ(list->GetComponentSet(0), kept);
    EXPECT_EQ(list->GetCurrentComponentSet(), nullptr);
    EXPECT_EQ(list->GetPageComponentSet(), nullptr);
    // In kind order: the stand-in answers no kind and comes before the pipe.
    EXPECT_EQ(PlacedInstances(project), (std::vector<TCaBaseItem*>{unrelated, stays}));
    // The other definition keeps its instance in both counts, so only the removed one's instances
    // were touched.
    EXPECT_EQ(kept->GetInstanceCount(), 1);
    EXPECT_EQ(kept->GetTemplate(0)->GetInstanceCount(), 1);

    project.RemoveComponentSet(nullptr);
    EXPECT_EQ(list->GetCount(), 1);
}

TEST(ProjectLists, RemovingASheetsFloorDefinitionsTakesTheirInstances)
{
    TCaProject project;
    TCaBluePrint* sheet = AddSheet(project, "图1", "1");
    // The sheet's definitions are found by this path: of the three below, two carry 1\7 and one
    // 1\8.
    sheet->SetMapToFloorIDPath("1\\7");
    TCaComponentSet* onSheet = AddDefinition(project, "GS-1", "1\\7");
    AddDefinition(project, "GS-2", "1\\7");
    TCaComponentSet* elsewhere = AddDefinition(project, "GS-3", "1\\8");
    Place(project, onSheet->AddNewInstance());
    TCaBluePrintComponent* stays = Place(project, elsewhere->AddNewInstance());

    // The argument is a general object. Anything that is not a sheet is ignored, so all three
    // definitions remain.
    project.RemoveFloorComponentSets(project.GetComponentList()); // no sheet: nothing
    EXPECT_EQ(project.GetComponentSetList()->GetCount(), 3);
    // Both definitions on the sheet's floor go, along with the instance of the first; the one on
    // 1\8 keeps its own.
    project.RemoveFloorComponentSets(sheet);
    ASSERT_EQ(project.GetComponentSetList()->GetCount(), 1);
    EXPECT_EQ(project.GetComponentSetList()->GetComponentSet(0), elsewhere);
    EXPECT_EQ(PlacedInstances(project), (std::vector<TCaBaseItem*>{stays}));
}

TEST(ProjectLists, DetachingAFloorLeavesItsSheetsWithoutFloor)
{
    TCaProject project;
    project.CreateDefaultFloors();
    TCaBaseFloor* floor = project.GetFloorList()->FloorAt(1);
    TCaBluePrint* on = AddSheet(project, "图1", "1");
    TCaBluePrint* other = AddSheet(project, "图2", "0");
    TCaBaseFloor* ground = project.GetFloorList()->FloorAt(0);
    // The ground floor is mapped first and the other second, but the second is the one chosen
    // below. This tells a chosen floor from the first mapped one.
    on->GetMapToFloor()->AddFloor(*ground);
    on->GetMapToFloor()->AddFloor(*floor);
    other->GetMapToFloor()->AddFloor(*ground);
    on->SetFloorIDPath(floor->GetIDPath());
    other->SetFloorIDPath(ground->GetIDPath());
    project.DetachFloorFromBluePrints(project.GetBuildingFloorList()->FloorAt(1)); // a storey: no floor of sheets
    EXPECT_EQ(on->GetFloor(), floor);
    project.DetachFloorFromBluePrints(floor);
    // Only the chosen path is cleared here. The sheet still answers a floor, because it falls back
    // to its map.
    EXPECT_EQ(on->GetFloorIDPath(), "");
    EXPECT_EQ(on->GetFloor(), ground) << "the first mapped floor answers when none is chosen";
    EXPECT_EQ(other->GetFloor(), ground);
}

TEST(ProjectLists, LibraryDatabasesAreLookedForInTheLibraryFolder)
{
    TTempFolder folder;
    // The library root is shared by the whole program, so it is kept here and put back at the end
    // of the test.
    const std::filesystem::path before = kvld::LibraryRootFolder();
    kvld::SetLibraryRootFolder(folder.Path());
    // Makes the folders and then a file of one character. That is enough because only the presence
    // of the database is asked for, not its contents.
    const auto make = [&](const std::filesystem::path& Relative) {
        std::filesystem::create_directories((folder.Path() / Relative).parent_path());
        std::ofstream(folder.Path() / Relative) << "x";
    };
    TCaProject project;
    project.SetQDLibName("国标清单");
    project.Options().DELibName = "地区定额";
    EXPECT_FALSE(project.BillLibraryExists());
    EXPECT_FALSE(project.QuotaLibraryExists());
    // The library name is a folder name here, 国标清单, with a fixed file name inside it. The quota
    // library works the same way in its own branch.
    make("清单定额库/清单库/国标清单/清单数据库.FDB");
    make("清单定额库/定额库/地区定额/定额数据库.FDB");
    EXPECT_TRUE(project.BillLibraryExists());
    EXPECT_TRUE(project.QuotaLibraryExists());
    // The wizard keeps the bill library's CODE, which need not be its folder's name.
    make("清单定额库/清单库/GB/清单数据库.FDB");
    // The folder is called GB but its code is GB13, so the lookup below can succeed only by
    // reading this file. The temporary stream closes at the end of the statement, so the text is
    // on disk by then.
    std::ofstream(folder.Path() / "清单定额库/清单库/GB/Default.INI") << "[Default]\r\nCODE=GB13\r\n";
    project.SetQDLibName("GB13");
    EXPECT_TRUE(project.BillLibraryExists());

    // A name from the project file that leaves the library folder names none.
    make("清单定额库/清单数据库.FDB");
    // The names cover both kinds of slash, a path that leaves and comes back, and the empty name,
    // which would stand for the library folder itself.
    for (const char* name : {"..", "../清单库", "国标清单\\..\\..", ""}) {
        project.SetQDLibName(name);
        EXPECT_FALSE(project.BillLibraryExists()) << name;
    }
    kvld::SetLibraryRootFolder(before);
}

TEST(ProjectLists, EventsAndScriptsPassToTheirHandlers)
{
    TCaProject project;
    // The project runs the scripts of what it owns, through its handler.
    TCaCompParam param;
    // The parameter knows no handler. It reaches one through its owner, so without this line the
    // project would not be asked.
    param.SetOwner(&project);
    param.SetParamType(ptNumber);
    param.SetCalcScript("x=1");
    param.SetParamExpr("1");
    param.Calculate();
    EXPECT_EQ(param.GetErrorCode(), 3) << "without a handler the script cannot run";
    std::vector<TObject*> senders;
    std::string script;
    // The handler answers twice, by its return value and through Result. With both 0 the
    // parameter's error code goes from 3 back to 0.
    project.OnRunScript = [&](TObject* Sender, std::string_view Script, std::int32_t& Result) {
        senders.push_back(Sender);
        script = Script;
        Result = 0;
        return 0;
    };
    param.Calculate();
    EXPECT_EQ(param.GetErrorCode(), 0);
    // One entry means that the script ran once for this calculation, with the parameter as the
    // sender and not the project.
    EXPECT_EQ(senders, std::vector<TObject*>{&param});
    // Only the beginning is compared, so the project may hand over more than the script that was
    // set.
    EXPECT_TRUE(script.starts_with("x=1")) << script;
    project.FireBeforeCadPictureDelete(nullptr, 1); // no handlers: nothing happens
    project.FireAfterQDDEItemDelete(1);
    // Neither index fired below is -1, so a handler that was not called shows. The second handler
    // also answers -2 if it is given another project.
    int picture = -1, item = -1;
    project.OnBeforeCadPictureDelete = [&](TObject*, int Index) { picture = Index; };
    project.OnAfterQDDEItemDelete = [&](TCaProject* P, int Index) { item = P == &project ? Index : -2; };
    project.FireBeforeCadPictureDelete(nullptr, 4);
    project.FireAfterQDDEItemDelete(5);
    EXPECT_EQ(picture, 4);
    EXPECT_EQ(item, 5);

    // The call answers the path of the new mapping and not the object, so the path must lead to an
    // entry of this project.
    const std::string path = project.NewFloorMapping();
    EXPECT_EQ(project.GetCompTypeList().GetBluePrintMapToFloorList().GetCount(), 1);
    EXPECT_NE(project.FindByIDPath(path), nullptr);
}

} // namespace

TEST(ProjectCurrentDefinition, AnswersTheSubClassOfTheCurrentDefinitionToItsObjects)
{
    TCaProject project;
    TCaComponentSet* pipe = AddDefinition(project, "GS-1");
    TCaComponentSet* other = AddDefinition(project, "GS-2");
    // Makes the two definitions differ, so the answer below can come only from the current one.
    other->SetCompSubClass("排水管");
    // Reached as the plan-shape list reaches it: from the root of an owned object.
    auto* info = dynamic_cast<ICaCurrentComponentSetInfo*>(pipe->GetRoot());
    ASSERT_NE(info, nullptr);
    // Adding definitions does not choose one: with two in the list there is still no current
    // sub-class.
    EXPECT_EQ(info->GetCurrentComponentSubClass(), std::nullopt);

    project.GetComponentSetList()->SetCurrentComponentSet(other);
    EXPECT_EQ(info->GetCurrentComponentSubClass(), std::optional<std::string>("排水管"));
    project.RemoveComponentSet(other);
    // After the removal the answer is empty again; it neither keeps the old text nor falls back to
    // the definition that is left.
    EXPECT_EQ(info->GetCurrentComponentSubClass(), std::nullopt);
}
