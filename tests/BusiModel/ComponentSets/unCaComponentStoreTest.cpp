/*
 * Builds component stores in memory and checks how sets are named and admitted, which file a store
 * reads and writes, and what survives a save and a load. Round trips save into a temporary folder,
 * then search the XML text or load it into a second store for comparison. Further tests send
 * change notices between parameters, components and sets, and resolve sub-components from a
 * library folder. Objects from NewObject are handed on to a store, set or component, while those
 * from MakeObject stay held by the test. A test that checks messages needs its TNotifierScope in
 * place before it loads anything.
 */
#include "BusiModel/ComponentSets/unCaComponentStore.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Steel/unCaSysSteelList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "ComponentSetsTestSupport.h"
#include "Platform/Core/kvldNotifier.h"
#include "Library/Xml/kvldXmlNode.h"
#include "support/ProgramDataScope.h"
#include "support/SuiteContext.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

// Returns a bare pointer that the caller must pass on: the tests give it to Add or Insert, or wrap
// it in a unique_ptr when no store takes it. The set already holds one component of the same name,
// so GetFirstComponent is usable at once. The three default kinds are also what the kind tree
// lookup in the first test searches for, so changing them breaks it.
TCaSysComponentSet* NewSet(std::string_view Name, std::string_view Spec = "建筑工程",
                           std::string_view Category = "墙", std::string_view SubClass = "砌体墙")
{
    auto* set = kvld::NewObject<TCaSysComponentSet>();
    set->SetName(Name);
    set->SetCompSpec(Spec);
    set->SetCompCategory(Category);
    set->SetCompSubClass(SubClass);
    auto* component = kvld::NewObject<TCaSysComponent>();
    // ChangeName gives the component its own stored name. The renaming test relies on this value
    // still being there after the set gets another name.
    component->ChangeName(Name);
    component->GetParamList()->AddDefaultParams();
    set->Add(component);
    return set;
}

// Binary mode keeps the bytes as written, so they compare directly with the literals in the tests.
// A file that can't be opened yields an empty string, which makes a search that expects a match
// fail.
std::string ReadText(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Records the messages of a test.
struct TNotifierScope {
    // Members are initialised in declaration order, so Notifier is complete before its address is
    // installed. Keep it declared above Previous.
    TNotifierScope() : Previous(kvld::SetNotifier(&Notifier)) {}
    // Runs before the Notifier member is destroyed, so the installed pointer never outlives its
    // object. Scopes must therefore end in the reverse order of their creation.
    ~TNotifierScope() { kvld::SetNotifier(Previous); }
    kvld::TRecordingNotifier Notifier;
    kvld::INotifier* Previous;
};

} // namespace

// A taken name gets "[1]" appended until it is free; the number isn't counted up. With 墙 and 墙[1]
// present, 墙 becomes 墙[1], which is taken too, and then 墙[1][1]. A free name such as 柱 comes back
// unchanged.
TEST(ComponentStore, SetNamesAreExactAndMadeUniqueByAppendingOnes)
{
    auto store = kvld::MakeObject<TCaComponentStore>();
    EXPECT_EQ(store->GetName(), "构件库");
    store->Add(NewSet("墙"));
    store->Add(NewSet("墙[1]"));
    EXPECT_EQ(store->MakeUniqueSetName("墙"), "墙[1][1]");
    EXPECT_EQ(store->MakeUniqueSetName("柱"), "柱");
    EXPECT_EQ(store->IndexOfSetName("墙[1]"), 1);
    store->Add(NewSet("Q"));
    // The lookup is case-sensitive: only "Q" was added, so "q" gives -1.
    EXPECT_EQ(store->IndexOfSetName("q"), -1);
    // Insert itself applies the unique name, so the caller needn't call MakeUniqueSetName first.
    store->Insert(0, NewSet("墙"));
    EXPECT_EQ(store->GetSet(0)->GetName(), "墙[1][1]");

    auto other = kvld::MakeObject<TCaSimpleCompBusiType>();
    // An object of another type is refused: Add returns -1 and Insert does nothing. The count
    // stays at 4, from three additions and one insertion, and the test still holds the object.
    EXPECT_EQ(store->Add(other.get()), -1);
    store->Insert(0, other.get());
    EXPECT_EQ(store->GetCount(), 4);
    // The kinds of the sets entered the kind tree.
    auto* kinds = dynamic_cast<TCaSimpleCompBusiType*>(store->GetKindTree());
    ASSERT_NE(kinds, nullptr);
    EXPECT_NE(kinds->FindCompSubClass("建筑工程", "墙", "砌体墙"), nullptr);
}

// The name ends in the last two digits of the survey's year: 2013 gives 构件库13.xml and 2008 gives
// 构件库08.xml. It is worked out at each call, so a change of year shows at once on a store that
// already exists.
TEST(ComponentStore, TheFileNameFollowsTheOpenProjectsYearUnlessTheStoreHasItsOwn)
{
    auto store = kvld::MakeObject<TCaComponentStore>();
    // No document has been created by this test yet, and the name falls back to the 08 file.
    EXPECT_EQ(store->GetStorageFileName(), "构件库08.xml");
    {
        // The inner block limits the life of the application context, so its document is gone
        // before the store gets its own file name.
        kvld::test::TFreshAppContext context;
        TCaPrjSurvey& survey = *context.NewDocument().GetProject()->GetPrjSurvey();
        survey.SetQDYear("2013");
        EXPECT_EQ(store->GetStorageFileName(), "构件库13.xml");
        kvld::test::TTempFolder folder;
        // SaveToFolder writes directly into the folder it is given, whereas Save, used in the next
        // test, goes to the 文件 folder below the store folder.
        ASSERT_EQ(store->SaveToFolder(folder.Path()), 0);
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "构件库13.xml"));
        survey.SetQDYear("2008");
        EXPECT_EQ(store->GetStorageFileName(), "构件库08.xml");
    }
    // The custom store reads and writes one file.
    store->SetStorageFileName("构件库.xml");
    // A name set explicitly is used as it stands, without any year digits.
    EXPECT_EQ(store->GetStorageFileName(), "构件库.xml");
}

// Every value is set to something recognisable before the save and is then checked on objects
// built only from the file. A new stored property of a set or component belongs in both halves.
TEST(ComponentStore, SetsAndComponentsRoundTrip)
{
    kvld::test::TTempFolder folder;
    auto store = kvld::MakeObject<TCaComponentStore>();
    store->SetStoreFolder(folder.Path());
    auto* set = NewSet("内墙");
    set->SetCompSetSoure(ctCustomStore);
    set->SetSpecialCode("NQ");
    TCaSysComponent* top = set->GetFirstComponent();
    top->SetCompCode("Q");
    top->SetNotes("说明");
    top->SetCompDirect(cdVertical);
    top->SetDigitizerColor(255);
    top->SetCustomShapeName("异形墙1");
    top->GetSteelList()->AddSteel("水平筋", "水平筋", soSystem);
    auto* sub = kvld::NewObject<TCaSysComponent>();
    sub->ChangeName("压顶");
    top->AddSubComponent(sub);
    store->Add(set);
    // Taken before saving, so the later comparison shows that the GUID was stored and not made
    // anew on loading.
    const std::string guid = top->GetGUID();
    ASSERT_EQ(store->Save(), 0);
    // The whole set is written inside the store's file under this tag. The SysCompSet tag in later
    // tests instead refers to a file of its own.
    EXPECT_NE(ReadText(folder.Path() / "文件" / "构件库08.xml").find("<SysComponentSet NM=\"内墙\""),
              std::string::npos);

    auto again = kvld::MakeObject<TCaComponentStore>();
    ASSERT_EQ(again->LoadFromFile(folder.Path() / "文件" / "构件库08.xml"), 0);
    ASSERT_EQ(again->GetCount(), 1);
    TCaSysComponentSet* read = again->GetSet(0);
    EXPECT_EQ(read->GetName(), "内墙");
    EXPECT_EQ(read->GetCompSetSoure(), ctCustomStore);
    EXPECT_EQ(read->GetSpecialCode(), "NQ");
    // The colour was set on the top component, yet it is read here through the set.
    EXPECT_EQ(read->GetCompColor(), 255);
    ASSERT_EQ(read->GetCount(), 1);
    TCaSysComponent* readTop = read->GetFirstComponent();
    EXPECT_EQ(readTop->GetGUID(), guid);
    EXPECT_EQ(readTop->GetCompCode(), "Q");
    EXPECT_EQ(readTop->GetNotes(), "说明");
    EXPECT_EQ(readTop->GetCompDirect(), cdVertical);
    // Compared with the original's count, not a fixed number, so the test holds when the default
    // parameters change.
    EXPECT_EQ(readTop->GetParamList()->GetCount(), top->GetParamList()->GetCount());
    // The pattern's steel items and the name of its own section shape.
    EXPECT_EQ(readTop->GetCustomShapeName(), "异形墙1");
    ASSERT_EQ(readTop->GetSteelList()->GetCount(), 1);
    EXPECT_EQ(readTop->GetSteelList()->EntryAt(0)->GetCode(), "水平筋");
    ASSERT_EQ(readTop->GetChildCount(), 1);
    // The one steel item belongs to the top component and must not show up in its child after
    // reading.
    EXPECT_EQ(readTop->GetSubComponent(0)->GetSteelList()->GetCount(), 0);
    // The path starts below the component it is called on, so a direct child is found by its name
    // alone.
    EXPECT_EQ(readTop->FindChildByNamePath("压顶"), readTop->GetSubComponent(0));
    // A sub-component takes its kinds from the set above it.
    EXPECT_EQ(readTop->GetSubComponent(0)->GetCompCategory(), "墙");
    EXPECT_EQ(read->GetStoreFolder(), std::string());
}

// A top-level component shares its visible name and kinds with its set. SetName on it changes the
// set and GetName answers from there, while GetOwnName still gives the 墙 it was created with.
TEST(ComponentStore, RenamingATopLevelComponentRenamesItsSetButNotItsStoredName)
{
    auto store = kvld::MakeObject<TCaComponentStore>();
    auto* set = NewSet("墙");
    store->Add(set);
    TCaSysComponent* top = set->GetFirstComponent();
    top->SetName("外墙");
    EXPECT_EQ(set->GetName(), "外墙");
    EXPECT_EQ(set->GetComponentNamePath(), "外墙");
    EXPECT_EQ(top->GetName(), "外墙");
    EXPECT_EQ(top->GetOwnName(), "墙");
    {
        kvld::test::TTempFolder folder;
        store->SetStoreFolder(folder.Path());
        ASSERT_EQ(store->Save(), 0);
        const std::string text = ReadText(folder.Path() / "文件" / "构件库08.xml");
        // Both names reach the file: the set element carries the new 外墙 and the component element
        // below it keeps 墙.
        EXPECT_NE(text.find("<SysComponentSet NM=\"外墙\""), std::string::npos);
        EXPECT_NE(text.find("<SysComp NM=\"墙\""), std::string::npos);
    }
    top->SetCompCategory("柱");
    EXPECT_EQ(set->GetCompCategory(), "柱");
    auto* sub = kvld::NewObject<TCaSysComponent>();
    top->AddSubComponent(sub);
    // The same call one level down stops at the sub-component, so the set keeps the 柱 passed on by
    // the top component.
    sub->SetCompCategory("梁");
    EXPECT_EQ(set->GetCompCategory(), "柱");
    sub->SetName("压顶");
    EXPECT_EQ(sub->GetName(), "压顶");
    // The search also matches the component it starts from, by its visible name and not by its own
    // stored one.
    EXPECT_EQ(top->FindChildByNamePath("外墙"), top);
    double value = 0;
    // Nothing in this test assigns 层高, so the 1.0 comes from what NewSet put in. Starting at 0
    // shows that the call really wrote the value.
    EXPECT_TRUE(top->GetVariableValue("层高", value));
    EXPECT_EQ(value, 1.0);
}

// A reference is resolved to a file named after its GUID beside the store's file. The first one
// has such a file and the second has none, so one set is loaded. The missing one causes neither an
// error code nor a message; only a missing store file gives -1.
TEST(ComponentStore, ASetReferenceWithoutItsFileIsSkippedAndASetFileIsRead)
{
    TNotifierScope messages;
    kvld::test::TTempFolder folder;
    const std::string guid = "{11111111-2222-3333-4444-555555555555}";
    folder.Write(guid + ".xml", R"(<SysCompSet NM="柱" CD="" CS="建筑工程" CC="柱" CSC="框架柱"><SData GUID=")" + guid
                                    + R"(" ParentID=""/><SysComp NM="柱" CD="" CCD="KZ" CM="" NT="" CDir="0"/></SysCompSet>)");
    const auto file = folder.Write("构件库.xml", "<ComponentStore><SysCompSet GUID=\"" + guid
                                                     + "\"/><SysCompSet GUID=\"{99999999-2222-3333-4444-555555555555}\"/>"
                                                       "</ComponentStore>");
    auto store = kvld::MakeObject<TCaComponentStore>();
    ASSERT_EQ(store->LoadFromFile(file), 0);
    ASSERT_EQ(store->GetCount(), 1);
    EXPECT_EQ(store->GetSet(0)->GetName(), "柱");
    EXPECT_EQ(store->GetSet(0)->GetStorageGUID(), guid);
    EXPECT_EQ(store->GetSet(0)->GetFirstComponent()->GetCompCode(), "KZ");
    EXPECT_TRUE(messages.Notifier.FMessages.empty());
    EXPECT_EQ(store->LoadFromFile(folder.Path() / "无.xml"), -1);
}

// A set that can't be read doesn't stop the load: the result is still 0 and the sets after it are
// read. Each failure leaves one warning that names the set, in file order, so 坏 comes first and 残
// second.
TEST(ComponentStore, ASetThatFailsToReadIsReportedAndSavingAsksFirst)
{
    TNotifierScope messages;
    kvld::test::TTempFolder folder;
    // The first set lacks its required CS; the second is whole; the third's own
    // file breaks off.
    const std::string broken = "{22222222-2222-3333-4444-555555555555}";
    // The set's own attributes are complete and the text ends inside the component below, so the
    // warning can still name 残.
    folder.Write(broken + ".xml", R"(<SysCompSet NM="残" CD="" CS="建筑工程" CC="墙" CSC="砌体墙"><SysComp NM=)");
    const auto file = folder.Write(
        "构件库.xml", R"(<ComponentStore><SysComponentSet NM="坏" CD="" CC="墙" CSC="砌体墙"><SData GUID="{1}"/>)"
                      R"(<SysComp NM="坏" CD="" CCD="" CM="" NT="" CDir="0"/></SysComponentSet>)"
                      R"(<SysComponentSet NM="好" CD="" CS="建筑工程" CC="墙" CSC="砌体墙"/>)"
                      R"(<SysCompSet GUID=")" + broken + R"("/></ComponentStore>)");
    auto store = kvld::MakeObject<TCaComponentStore>();
    // Fixes the name so that Save writes the same file that was loaded. No store folder is set, so
    // the folder comes from the load.
    store->SetStorageFileName("构件库.xml");
    ASSERT_EQ(store->LoadFromFile(file), 0);
    ASSERT_EQ(store->GetCount(), 1);
    EXPECT_EQ(store->GetSet(0)->GetName(), "好");
    ASSERT_EQ(messages.Notifier.FMessages.size(), 2u);
    EXPECT_EQ(messages.Notifier.FMessages[0].FKind, kvld::TMessageKind::Warning);
    EXPECT_NE(messages.Notifier.FMessages[0].FText.find("坏"), std::string::npos);
    EXPECT_EQ(messages.Notifier.FMessages[1].FKind, kvld::TMessageKind::Warning);
    EXPECT_NE(messages.Notifier.FMessages[1].FText.find("残"), std::string::npos)
        << messages.Notifier.FMessages[1].FText;
    // The GUID "{1}" sits in the storage data of the set that failed and must not end up on the
    // store.
    EXPECT_EQ(store->GetStorageData().GetGUID() == "{1}", false);

    // Refused: the file keeps the set the store could not read.
    messages.Notifier.FAnswer = false;
    // A refused confirmation makes Save return -1 before the file is touched, so 坏 is still in its
    // text.
    EXPECT_EQ(store->Save(), -1);
    EXPECT_EQ(messages.Notifier.FMessages.back().FKind, kvld::TMessageKind::Confirmation);
    EXPECT_NE(ReadText(file).find("NM=\"坏\""), std::string::npos);
    messages.Notifier.FAnswer = true;
    // Once confirmed, the file is rewritten from the sets in memory, and the unreadable 坏 is lost
    // from it.
    EXPECT_EQ(store->Save(), 0);
    EXPECT_EQ(ReadText(file).find("NM=\"坏\""), std::string::npos);
}

// A definition becomes a set with the same name and kinds, and its single template becomes a
// single component. The source is ctCustomStore although the definition was never given one. The
// test keeps the definition and uses it again for the replacement.
TEST(ComponentStore, ASetMadeFromADefinitionComesFromTheCustomStore)
{
    auto store = kvld::MakeObject<TCaComponentStore>();
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetName("KL1");
    definition->SetCompSpec("建筑工程");
    definition->SetCompCategory("梁");
    definition->SetCompSubClass("框架梁");
    definition->AddTemplate(kvld::test::NewTemplate("KL1"));
    TCaSysComponentSet* set = store->AddFromComponentSet(definition.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->GetCompSetSoure(), ctCustomStore);
    EXPECT_EQ(set->GetName(), "KL1");
    EXPECT_EQ(set->GetCompSubClass(), "框架梁");
    EXPECT_EQ(set->GetCount(), 1);
    auto* kinds = dynamic_cast<TCaSimpleCompBusiType*>(store->GetKindTree());
    EXPECT_NE(kinds->FindCompSubClass("建筑工程", "梁", "框架梁"), nullptr);
    // An argument that isn't a suitable definition, here the store itself, gives a null pointer,
    // so callers must check the result.
    EXPECT_EQ(store->AddFromComponentSet(store.get()), nullptr);

    // KL1 is already in the store, so the count stays at 1. Use the returned pointer from here on,
    // since that is the set now at index 0.
    TCaSysComponentSet* replaced = store->ReplaceFromComponentSet(definition.get());
    EXPECT_EQ(store->GetCount(), 1);
    EXPECT_EQ(store->GetSet(0), replaced);
}

namespace {
// Counts the quantity invalidations its parameters ask for.
class TCountingSysComponent : public TCaSysComponent {
public:
    // Counts the request without calling the base class, so no real invalidation runs during the
    // test.
    void InvalidateQty(TObject*, TObject*) override { ++Invalidations; }
    int Invalidations = 0;
};
} // namespace

// Both components receive the same default parameters, so the lone one serves as a baseline and
// any surplus comes from being in a store. The set must be in the store, and the component in the
// set, before the parameters are added.
TEST(ComponentStore, ParametersEnteringAComponentOfALoadedStoreInvalidateItsQuantities)
{
    auto alone = kvld::MakeObject<TCountingSysComponent>();
    // Outside a store only the group settings of the new rows tell the owner.
    alone->GetParamList()->AddDefaultParams();

    auto store = kvld::MakeObject<TCaComponentStore>();
    auto* set = kvld::NewObject<TCaSysComponentSet>();
    store->Add(set);
    auto* component = kvld::NewObject<TCountingSysComponent>();
    set->Add(component);
    component->GetParamList()->AddDefaultParams();
    // Only the comparison matters, so a change in the number of default parameters doesn't break
    // the test.
    EXPECT_GT(component->Invalidations, alone->Invalidations);
}

TEST(ComponentStore, ASetKnowsTheDigitizerTypesOfItsComponents)
{
    auto* set = NewSet("墙");
    // No store takes this set, so the test has to own it.
    auto owned = std::unique_ptr<TCaSysComponentSet>(set);
    set->GetFirstComponent()->SetDigitizerType(DtLines);
    EXPECT_TRUE(set->HasDigitizerType(DtLines));
    EXPECT_FALSE(set->HasDigitizerType(DtArea));
    auto empty = kvld::MakeObject<TCaSysComponentSet>();
    // A set without components answers false for a type instead of failing on a missing first
    // component.
    EXPECT_FALSE(empty->HasDigitizerType(DtLines));
}

// Only the first of the three references in top.xml adds a child: the second has no file in the
// library folder, and the third holds a relative path where a GUID is expected. Neither makes the
// load fail.
TEST(ComponentStore, AComponentReadFromADocumentNodeTakesItsSubComponentsFromTheLibraryFolder)
{
    kvld::test::TTempFolder folder;
    // Redirects the program data folder to the temporary one. It must be in place before the
    // component is read, because the library folder is looked up below it.
    kvld::test::TProgramDataScope programData(folder.Path());
    const std::filesystem::path library = folder.Path() / "系统数据" / "构件库" / "系统构件库";
    std::filesystem::create_directories(library);
    const std::string subGuid = "{00000000-0000-0000-0000-0000000000A1}";
    {
        // The sub-component's file names itself again: that reference is skipped.
        std::ofstream out(library / (subGuid + ".xml"), std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SysComp NM=\"压顶\" CD=\"YD\">"
            << "<Item GUID=\"" << subGuid << "\"/></SysComp>";
    }
    {
        // The inner block closes the stream, so the file is complete before the document loads it.
        std::ofstream out(folder.Path() / "top.xml", std::ios::binary);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SysComp NM=\"墙\" CD=\"Q\" CCD=\"QT\" CM=\"M\" SL=\"0402\">"
            << "<CPLIST/><Item GUID=\"" << subGuid << "\"/><Item GUID=\"{00000000-0000-0000-0000-0000000000A2}\"/>"
            << "<Item GUID=\"..\\top\"/></SysComp>";
    }
    kvld::TXmlDocument document;
    ASSERT_TRUE(document.LoadFromFile(folder.Path() / "top.xml"));
    kvld::TXmlNode root = document.Root();
    auto component = kvld::MakeObject<TCaSysComponent>();
    // Fills the list beforehand, so the later count of 0 shows that the empty CPLIST replaced the
    // rows.
    component->GetParamList()->AddDefaultParams();
    ASSERT_EQ(component->LoadFromXmlNode(&root), 0);
    EXPECT_EQ(component->GetOwnName(), "墙");
    EXPECT_EQ(component->GetCode(), "Q");
    EXPECT_EQ(component->GetCompCode(), "QT");
    EXPECT_EQ(component->GetCompModel(), "M");
    EXPECT_EQ(component->GetSteelLimbs(), "0402");
    EXPECT_EQ(component->GetSpecialCode(), "");
    EXPECT_EQ(component->GetParamList()->GetCount(), 0);
    ASSERT_EQ(component->GetChildCount(), 1);
    EXPECT_EQ(component->GetSubComponent(0)->GetName(), "压顶");
    // Following the file's reference to itself would load the same component without end.
    EXPECT_EQ(component->GetSubComponent(0)->GetChildCount(), 0);
}

// Saving clears the set's modified flag, so each part starts from a saved store and the flag can
// only come from the notice that follows. Calculated flags are set by hand because a notice shows
// its passage by clearing them.
TEST(ComponentStore, AChangedParameterMarksItsSetModifiedAndASetPassesChangesDown)
{
    kvld::test::TTempFolder folder;
    auto store = kvld::MakeObject<TCaComponentStore>();
    store->SetStoreFolder(folder.Path());
    auto* set = NewSet("墙");
    store->Add(set);
    TCaSysComponent* component = set->GetFirstComponent();
    auto* sub = kvld::NewObject<TCaSysComponent>();
    component->AddSubComponent(sub);
    ASSERT_EQ(store->Save(), 0);
    ASSERT_FALSE(set->GetModified());

    // A change below a sub-component reaches the set only through calculated owners.
    component->SetIsCalculated(true);
    set->SetIsCalculated(true);
    sub->SetIsCalculated(true);
    // The notice climbs from the sub-component to its parent and then to the set, clearing the
    // calculated flag at each level and marking the set modified at the end.
    ForwardChangeNotify(sub, sub, cdUpward, nullptr, 0);
    EXPECT_TRUE(set->GetModified());
    EXPECT_FALSE(sub->GetIsCalculated());
    EXPECT_FALSE(component->GetIsCalculated());
    EXPECT_FALSE(set->GetIsCalculated());

    // Clears the modified flag again, so the next check depends on the parameter's notice alone.
    ASSERT_EQ(store->Save(), 0);
    component->SetIsCalculated(true);
    TCaCompParam* param = component->GetParamList()->Items(0);
    ASSERT_NE(param, nullptr);
    // Only the component was marked calculated again, not the set, and the change of its parameter
    // still marks the set modified.
    SendChangeNotify(param, cdUpward, 0);
    EXPECT_TRUE(set->GetModified());
    EXPECT_FALSE(component->GetIsCalculated());

    component->SetIsCalculated(true);
    // The other direction: a notice sent down from the set clears the flag of the component below
    // it.
    ForwardChangeNotify(set, set, cdDownward, nullptr, 0);
    EXPECT_FALSE(component->GetIsCalculated());
}
