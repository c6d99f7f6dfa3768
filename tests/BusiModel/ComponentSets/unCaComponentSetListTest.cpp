/*
 * Exercises a list of component definitions: the order its sort keeps, the names it makes unique,
 * the definition it holds as current, its XML and folder storage, and the moves and copies it
 * makes. ListFixture ties a list to a TCatalogueRoot, so that the sort can get a hierarchy code
 * for each category from the list's owner. NewSet builds a loose definition, ListFixture::Add
 * gives it the list as owner and then adds it, and Names reads the result back in list order.
 * Tests that need an unsorted list or a duplicate name set the owner themselves and call Insert
 * with -1, which appends without sorting. The undo manager is a singleton, so the test that uses
 * it puts it back to cleared, without hooks and suspended.
 */
#include "BusiModel/ComponentSets/unCaComponentSetList.h"

#include "BusiModel/ComponentSets/unCaBluePrintComponent.h"
#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/Foundation/kvldModelObjectPool.h"
#include "BusiModel/Project/unCaProject.h"
#include "ComponentSetsTestSupport.h"
#include "support/ElementHolder.h"
#include "support/TempFolder.h"
#include "support/UndoBackendFixture.h"

#include <gtest/gtest.h>

#include "Platform/Core/kvldAsciiCase.h"
#include "Platform/Core/kvldImageStore.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// The owner of a definition list that answers the catalogue's hierarchy codes
// by category.
class TCatalogueRoot : public TCaBaseItem, public ICaCompHierarchyCodes {
    KVLD_CLASS(TCatalogueRoot, TCaBaseItem)

public:
    // The codes run against the order in which the categories are listed here: foundations (0101)
    // come before columns (0102), and columns before beams (0103). A test that sees that order
    // knows the codes were used and not the category text.
    std::map<std::string, std::string> FCodes{{"柱", "0102"}, {"梁", "0103"}, {"基础工程", "0101"}};
    // Only the second argument decides the answer; the first and third are ignored. A category
    // missing from the map gives an empty code instead of an error.
    std::string GetHierarchyCode(std::string_view, std::string_view Category, std::string_view) override
    {
        const auto found = FCodes.find(std::string(Category));
        return found == FCodes.end() ? std::string() : found->second;
    }
};

// The result has no owner yet and is a bare pointer, so the caller must hand it to a list or
// another holder. The floor path stays "0" unless a test is about floors.
TCaComponentSet* NewSet(std::string_view Name, std::string_view Category, std::string_view FloorPath = "0")
{
    auto* made = kvld::NewObject<TCaComponentSet>();
    made->SetName(Name);
    made->SetCompCategory(Category);
    made->SetFloorIDPath(FloorPath);
    return made;
}

// The names are copied out, so the result stays valid and unchanged when the list is sorted or
// altered later.
std::vector<std::string> Names(const TCaComponentSetList& List)
{
    std::vector<std::string> names;
    for (int i = 0; i < List.GetCount(); ++i)
        names.push_back(List.GetComponentSet(i)->GetName());
    return names;
}

// FRoot is declared before FList, so the list is destroyed first and its owner is still alive at
// that moment.
struct ListFixture {
    TCatalogueRoot FRoot;
    std::unique_ptr<TCaComponentSetList> FList = kvld::MakeObject<TCaComponentSetList>();
    ListFixture() { FList->SetOwner(&FRoot); }
    // The owner is set before the list's Add runs, because Add sorts at once and the codes for
    // that sort come from the root above the list.
    void Add(TCaComponentSet* Definition)
    {
        Definition->SetOwner(FList.get());
        FList->Add(Definition);
    }
};

} // namespace

KVLD_DEFINE_CLASS_INLINE(TCatalogueRoot, TCaBaseItem, nullptr, {})

TEST(ComponentSetList, AddKeepsTheDefinitionsInHierarchyThenNameOrder)
{
    ListFixture f;
    f.Add(NewSet("KL2", "梁"));
    f.Add(NewSet("KL1", "梁"));
    f.Add(NewSet("Z9", "柱"));
    f.Add(NewSet("kl10", "梁")); // names compare without case
    // Z9 leads because the column code 0102 is below the beam code 0103. The three beams then
    // compare as text, not by number, so kl10 stands between KL1 and KL2.
    EXPECT_EQ(Names(*f.FList), (std::vector<std::string>{"Z9", "KL1", "kl10", "KL2"}));
    // The definition added last has the lowest code, 0101, so it has to move past the whole list
    // to index 0.
    f.Add(NewSet("JC1", "基础工程"));
    EXPECT_EQ(f.FList->GetComponentSet(0)->GetName(), "JC1");
}

TEST(ComponentSetList, ASortGivesTheStableOrderOfCodeThenNameWhereverTheDefinitionsStood)
{
    const char* const categories[] = {"梁", "柱", "基础工程", "板"}; // 板 has no code
    // Inserted without sorting in a scrambled order (equal names in other
    // cases keep their order), then sorted at once, then added one by one.
    for (unsigned seed : {1u, 7u, 42u}) {
        // Every seed starts with a fresh list, and the seed is printed with a failure so that the
        // same run can be repeated.
        ListFixture f;
        std::vector<std::pair<std::string, std::string>> entries; // (code, name) in list order
        unsigned state = seed;
        // A small linear congruential generator. Unsigned overflow wraps by definition, and bits
        // 16 to 30 of the state are returned, which gives values from 0 to 32767.
        auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7fff; };
        for (int i = 0; i < 60; ++i) {
            const char* category = categories[next() % 4];
            // Twenty numbers in two spellings make names that differ only in case likely within a
            // category. Those ties are what shows whether the sort is stable.
            std::string name = (next() % 2 ? "KL" : "kl") + std::to_string(next() % 20);
            TCaComponentSet* made = NewSet(name, category);
            made->SetOwner(f.FList.get());
            // Appending without a sort keeps the list in step with entries, which records the same
            // sequence for the expected result.
            f.FList->Insert(-1, made);
            const auto code = f.FRoot.FCodes.find(category);
            entries.emplace_back(code == f.FRoot.FCodes.end() ? "" : code->second, name);
        }
        // The expected order is worked out apart from the list, with a stable sort on code and
        // then name. The vector is taken by value, so the caller's record keeps its original
        // sequence.
        auto ordered = [](std::vector<std::pair<std::string, std::string>> Entries) {
            std::stable_sort(Entries.begin(), Entries.end(), [](const auto& A, const auto& B) {
                const int byCode = kvld::CompareText(A.first, B.first);
                return byCode != 0 ? byCode < 0 : kvld::CompareText(A.second, B.second) < 0;
            });
            std::vector<std::string> names;
            for (const auto& entry : Entries)
                names.push_back(entry.second);
            return names;
        };
        TCaComponentSetOrder::SortComponentSets(*f.FList);
        EXPECT_EQ(Names(*f.FList), ordered(entries)) << seed;
        // Each addition gives the stable order of the list before it with the
        // new definition last: after the definitions it does not precede,
        // equal names in other cases among them.
        for (int i = 0; i < 15; ++i) {
            const char* category = categories[next() % 4];
            const std::string name = (next() % 2 ? "L" : "l") + std::to_string(next() % 10);
            std::vector<std::pair<std::string, std::string>> was;
            for (int k = 0; k < f.FList->GetCount(); ++k) {
                TCaComponentSet* definition = f.FList->GetComponentSet(k);
                const auto code = f.FRoot.FCodes.find(definition->GetCompCategory());
                was.emplace_back(code == f.FRoot.FCodes.end() ? "" : code->second, definition->GetName());
            }
            const auto code = f.FRoot.FCodes.find(category);
            // The new definition goes last in the record, so the stable sort puts it behind any
            // entry with an equal code and name.
            was.emplace_back(code == f.FRoot.FCodes.end() ? "" : code->second, name);
            // Pointers are compared as well as names, because two definitions with the same name
            // could change places without Names showing it.
            std::vector<const TCaComponentSet*> before;
            for (int k = 0; k < f.FList->GetCount(); ++k)
                before.push_back(f.FList->GetComponentSet(k));
            TCaComponentSet* added = NewSet(name, category);
            f.Add(added);
            EXPECT_EQ(Names(*f.FList), ordered(was)) << "seed " << seed << ", addition " << i;
            std::vector<const TCaComponentSet*> others;
            for (int k = 0; k < f.FList->GetCount(); ++k)
                if (f.FList->GetComponentSet(k) != added)
                    others.push_back(f.FList->GetComponentSet(k));
            EXPECT_EQ(others, before) << "the others keep their order, seed " << seed;
        }
        std::vector<std::pair<std::string, std::string>> all;
        // The record is read from the list as it now stands. A stable sort leaves an ordered
        // sequence unchanged, so equality here means that the list was already in order.
        for (int i = 0; i < f.FList->GetCount(); ++i) {
            TCaComponentSet* definition = f.FList->GetComponentSet(i);
            const auto code = f.FRoot.FCodes.find(definition->GetCompCategory());
            all.emplace_back(code == f.FRoot.FCodes.end() ? "" : code->second, definition->GetName());
        }
        EXPECT_EQ(Names(*f.FList), ordered(all)) << "already in order after each addition, seed " << seed;
        // 60 inserted definitions and 15 added ones make 75, so none was lost or doubled by the
        // sorting.
        EXPECT_EQ(f.FList->GetCount(), 75);
    }
}

TEST(ComponentSetList, SortingDoesNothingWhileUndoOrRedoIsApplied)
{
    // The hook runs from inside Undo, which is the only moment at which the test can ask for a
    // sort while an undo is being applied. FSeen keeps the order found right after that request.
    struct TSortingHooks : kvld::TUndoRedoHooks {
        TCaComponentSetList* FList = nullptr;
        std::vector<std::string> FSeen;
        void RefreshAfterUndoRedo(std::string_view) override
        {
            TCaComponentSetOrder::SortComponentSets(*FList);
            FSeen = Names(*FList);
        }
    };
    ListFixture f;
    for (const char* name : {"B", "A"}) {
        TCaComponentSet* made = NewSet(name, "梁");
        made->SetOwner(f.FList.get());
        f.FList->Insert(-1, made); // Insert does not sort
    }
    TSortingHooks hooks;
    hooks.FList = f.FList.get();
    auto& manager = TCaUndoRedoManager::GetInstance();
    // The manager is shared by the whole process, so whatever an earlier test left is cleared and
    // recording is switched on before the hooks are attached.
    manager.ClearAll();
    manager.SetSuspended(false);
    manager.SetHooks(&hooks);
    ASSERT_EQ(manager.BeginTransaction("edit", 1), 0);
    ASSERT_EQ(manager.CommitTransaction(1), 0);
    ASSERT_EQ(manager.Undo(1), 0);
    // The hooks object is a local variable, so the manager has to let go of it before the test
    // returns.
    manager.SetHooks(nullptr);
    manager.ClearAll();
    manager.SetSuspended(true);
    EXPECT_EQ(hooks.FSeen, (std::vector<std::string>{"B", "A"}));
    // The same call outside an undo does sort. This shows that B stayed before A because of the
    // undo and not because the call has no effect on this list.
    TCaComponentSetOrder::SortComponentSets(*f.FList);
    EXPECT_EQ(Names(*f.FList), (std::vector<std::string>{"A", "B"}));
}

TEST(ComponentSetList, UniqueNamesCountOnlyTheFloorAskedFor)
{
    ListFixture f;
    f.Add(NewSet("KL1", "梁", "0\\5"));
    f.Add(NewSet("KL2", "梁", "0\\5"));
    f.Add(NewSet("L", "梁", "0\\6"));
    // The trailing number goes up until the name is free: KL1 and KL2 are both taken on floor 0\5,
    // so the answer is KL3. On floor 0\6 only L exists, and KL1 comes back unchanged.
    EXPECT_EQ(f.FList->MakeUniqueNameOnFloor("KL1", "0\\5"), "KL3");
    EXPECT_EQ(f.FList->MakeUniqueNameOnFloor("KL1", "0\\6"), "KL1");
    // A taken name without a trailing number gets one, starting at 1.
    EXPECT_EQ(f.FList->MakeUniqueName("L"), "L1");
    // A trailing number longer than any machine integer still goes up.
    f.Add(NewSet("KL00000000000000000000", "梁", "0\\5"));
    // The leading zeros are kept, so the number has as many digits after the step as before it.
    EXPECT_EQ(f.FList->MakeUniqueNameOnFloor("KL00000000000000000000", "0\\5"), "KL00000000000000000001");
}

TEST(ComponentSetList, WrongEntriesAreRefusedWithTheListsMessage)
{
    ListFixture f;
    // The stranger stays with its own smart pointer, since the list refuses it and so does not
    // take it over.
    auto stranger = kvld::MakeObject<TCaComponentSetList>();
    EXPECT_EQ(f.FList->Add(stranger.get()), -1);
    try {
        // Add reports a wrong entry by returning -1, but Remove throws. FAIL catches the case
        // where Remove returns normally.
        f.FList->Remove(stranger.get());
        FAIL() << "a list is no definition";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "TCaComponentSetList的子项必须是TCaComponentSet或其派生类!");
    }
}

TEST(ComponentSetList, CurrentDefinitionIsResolvedFromItsIDAndChangesAreHeard)
{
    // Each event is noted as text: "-" with the old name before the change and "+" with the new
    // name after it. A bare sign stands for null. The listener is declared before the fixture, so
    // it outlives the list that points to it.
    struct TListener : ICaCurrentSetListener {
        std::vector<std::string> FHeard;
        void BeforeCurrentChange(TCaComponentSet* Old) override { FHeard.push_back(Old ? "-" + Old->GetName() : "-"); }
        void CurrentChange(TCaComponentSet* New) override { FHeard.push_back(New ? "+" + New->GetName() : "+"); }
    } listener;
    ListFixture f;
    f.Add(NewSet("KL1", "梁"));
    f.FList->SetCurrentListener(&listener);
    f.FList->SetCurrentComponentSet(f.FList->GetComponentSet(0));
    f.FList->SetCurrentComponentSet(f.FList->GetComponentSet(0)); // the current one again: no event
    // Nothing was current before the first call, so the old side is a bare "-".
    EXPECT_EQ(listener.FHeard, (std::vector<std::string>{"-", "+KL1"}));
    EXPECT_EQ(f.FList->GetCurrentID(), f.FList->GetComponentSet(0)->GetID());
    EXPECT_TRUE(f.FList->GetComponentSet(0)->IsCurrent());
}

TEST(ComponentSetList, TheListFileRoundTripsWithItsExpansionStates)
{
    kvld::test::TTempFolder folder;
    ListFixture f;
    f.Add(NewSet("KL1", "梁"));
    f.Add(NewSet("Z1", "柱"));
    // One level is set away from its default, so the state has something to write and the reading
    // side something to restore.
    f.FList->GetTypeExpandList().FindOrAddByCompID("12")->SetLevelExpanded("专业", false);
    const std::string xml = kvld::test::Written(*f.FList);
    EXPECT_NE(xml.find("<CPTEList ><CPExpand CPID=\"12\" FLE=\"T\" CSpecE=\"F\""), std::string::npos) << xml;
    // The order of the elements is part of the format: the list's own data, then the expansion
    // states, then the definitions.
    EXPECT_LT(xml.find("<SData"), xml.find("<CPTEList"));
    EXPECT_LT(xml.find("<CPTEList"), xml.find("<COMPSET "));
    ASSERT_EQ(f.FList->SaveToFolder(folder.Path()), 0);

    ListFixture read;
    ASSERT_EQ(read.FList->LoadFromFile(folder.Path() / f.FList->GetFileName()), 0);
    EXPECT_EQ(Names(*read.FList), (std::vector<std::string>{"Z1", "KL1"}));
    EXPECT_EQ(read.FList->GetTypeExpandList().GetCount(), 1);
    // Writing the list that was read must give the same text again, which covers every written
    // attribute without naming each one.
    EXPECT_EQ(kvld::test::Written(*read.FList), xml);
    // Loading also sets the image store to the folder of the file, so pictures are looked up
    // beside it.
    EXPECT_EQ(read.FList->GetImageStorePath(), folder.Path().string());
}

TEST(ComponentSetList, AnItemOfTheOlderLayoutGivesAnEmptyDefinition)
{
    ListFixture f;
    kvld::test::TElementHolder holder(*f.FList, "COMPSETLIST");
    std::string error;
    ASSERT_TRUE(holder.Read("<COMPSETLIST ID=\"4\"><Item GUID=\"{x}\"/></COMPSETLIST>", &error)) << error;
    // The Item element still counts as one definition, although nothing of its content turns into
    // a template.
    ASSERT_EQ(f.FList->GetCount(), 1);
    EXPECT_EQ(f.FList->GetComponentSet(0)->GetTemplateCount(), 0);
}

TEST(ComponentSetList, ADefinitionWhoseElementDoesNotReadFailsTheReadAndIsFreed)
{
    // Without its ID, and with its ID but no colour or template index.
    for (const char* element : {"<COMPSET NM=\"KL1\" CD=\"0103\"/>", "<COMPSET ID=\"3\" NM=\"KL1\" CD=\"0103\"/>"}) {
        ListFixture f;
        kvld::test::TElementHolder holder(*f.FList, "COMPSETLIST");
        // The pool counts for the whole process, so the test takes the number before the read and
        // asks only for a rise, not for an exact value.
        const auto freed = kvld::detail::TModelObjectPool::Instance().FreedCount();
        EXPECT_FALSE(holder.Read(std::string("<COMPSETLIST ID=\"4\">") + element + "</COMPSETLIST>")) << element;
        // A failed read must not leave the half-read definition in the list.
        EXPECT_EQ(f.FList->GetCount(), 0) << element;
        EXPECT_GT(kvld::detail::TModelObjectPool::Instance().FreedCount(), freed) << element;
    }
}

TEST(ComponentSetList, TheProjectResortsRenamedDefinitionsAndForgetsRemovedOnes)
{
    // A whole project stands in for the fixture here, because the reactions to a rename and a
    // removal come with the project's own list.
    auto project = kvld::MakeObject<TCaProject>();
    TCaComponentSetList* list = project->GetComponentSetList();
    for (const char* name : {"A", "B"}) {
        TCaComponentSet* made = NewSet(name, "梁");
        made->SetOwner(list);
        list->Add(made);
    }
    // The rename alone moves the definition: A becomes C and falls behind B, with no call to a
    // sort.
    list->GetComponentSet(0)->SetName("C");
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"B", "C"}));

    // The same definition is made current, shown on the page and given an expansion entry under
    // its ID, so one Delete has to clear three references. The pointer must not be followed after
    // that.
    TCaComponentSet* gone = list->GetComponentSet(0);
    list->SetCurrentComponentSet(gone);
    list->SetPageComponentSet(gone);
    list->GetTypeExpandList().FindOrAddByCompID(gone->GetID());
    list->Delete(0);
    EXPECT_EQ(list->GetCurrentComponentSet(), nullptr);
    EXPECT_EQ(list->GetPageComponentSet(), nullptr);
    EXPECT_EQ(list->GetTypeExpandList().GetCount(), 0);
    EXPECT_EQ(Names(*list), (std::vector<std::string>{"C"}));
}

TEST(ComponentSetList, FixedPrioritiesByCategoryAndSubClass)
{
    struct TCase {
        const char* FCategory;
        const char* FSubClass;
        int FPriority;
        int FSecond;
    };
    // The sub class has to match as a whole: 现浇板 gives 200 and 300, while 现浇板X falls back to 500
    // and 10. The row 零星 gives 10000 for both priorities.
    for (const TCase& c : {
             TCase{"梁", "屋面框架梁", 300, 200},
             TCase{"梁", "连梁", 301, 200},
             TCase{"楼梯", "", 395, 395},
             TCase{"基础工程", "基础梁", 101, 0},
             TCase{"板", "现浇板", 200, 300},
             TCase{"板", "现浇板X", 500, 10},
             TCase{"墙", "暗柱", 102, 102},
             TCase{"零星", "", 10000, 10000},
         }) {
        EXPECT_EQ(TCaComponentSortOrder::GetPriority(c.FCategory, c.FSubClass), c.FPriority) << c.FSubClass;
        EXPECT_EQ(TCaComponentSortOrder::GetSecondPriority(c.FCategory, c.FSubClass), c.FSecond) << c.FSubClass;
    }
}

TEST(ComponentSetList, NamesInASpecAndOnAFloorGetBracketsAppended)
{
    ListFixture f;
    f.Add(NewSet("KL1", "梁", "0\\5"));
    f.FList->GetComponentSet(0)->SetCompSpec("土建");
    // Blanks around the name and the spec are dropped and case is ignored, so " kl1 " meets KL1.
    // The answer has the name in capitals with the first free bracket number.
    EXPECT_EQ(f.FList->MakeUniqueNameInSpec(" kl1 ", "土建 "), "KL1[1]");
    EXPECT_EQ(f.FList->MakeUniqueNameInSpec("KL1", "钢筋"), "KL1");

    TCaComponentSet* second = NewSet("KL1", "梁", "0\\5");
    second->SetOwner(f.FList.get());
    // Insert lets two definitions named KL1 stand on one floor, which is the clash that
    // EnsureUniqueNameOnFloor has to settle by renaming the one it is given.
    f.FList->Insert(-1, second);
    f.FList->EnsureUniqueNameOnFloor(second);
    EXPECT_EQ(second->GetName(), "KL1[1]");
    const std::vector<std::string> allowed{"KL1"};
    // A name in the allowed list counts as free even though a definition already has it.
    EXPECT_TRUE(f.FList->IsNameFree("KL1", "", &allowed));
    EXPECT_FALSE(f.FList->IsNameFree("KL1[1]", "", &allowed)); // taken on the (unresolved) floor
    // No definition is called X, yet without a list of allowed names the answer is still no.
    EXPECT_FALSE(f.FList->IsNameFree("X", "", nullptr));
}

TEST(ComponentSetList, DuplicateMakesANewCurrentDefinitionWithoutInstances)
{
    ListFixture f;
    f.Add(NewSet("KL1", "梁", "0\\5"));
    TCaComponentSet* source = f.FList->GetComponentSet(0);
    source->AddTemplate(kvld::test::NewTemplate("KL1"));
    // The test holds the instance itself. It is declared after the fixture, so it is destroyed
    // while its definition still exists.
    std::unique_ptr<TCaBluePrintComponent> instance(source->AddNewInstance());
    TCaComponentSet* copy = f.FList->DuplicateComponentSet(source);
    EXPECT_EQ(copy->GetName(), "KL2");
    EXPECT_EQ(copy->GetInstanceCount(), 0);
    EXPECT_EQ(source->GetInstanceCount(), 1);
    // An instance is counted twice, by the definition and by the template it was made from, and
    // duplicating must disturb neither count on the source.
    EXPECT_EQ(source->GetTemplate(0)->GetInstanceCount(), 1);
    EXPECT_EQ(f.FList->GetCurrentComponentSet(), copy);
    EXPECT_TRUE(copy->GetIsCalculated());
    EXPECT_EQ(f.FList->GetCount(), 2);
}

TEST(ComponentSetList, AMatchingDefinitionOnAFloorHasTheNameTemplatesAndSection)
{
    ListFixture f;
    f.Add(NewSet("KL1", "梁", "0\\5"));
    TCaComponentSet* source = f.FList->GetComponentSet(0);
    source->AddTemplate(kvld::test::NewTemplate("KL1"));
    EXPECT_EQ(f.FList->FindMatchingSetOnFloor(source, "0\\6"), nullptr);
    TCaComponentSet* copy = f.FList->AddComponentSetCopy(source, "KL1", "0\\6");
    EXPECT_EQ(f.FList->FindMatchingSetOnFloor(source, "0\\6"), copy);
    EXPECT_EQ(f.FList->FindMatchingSetOnFloor(source, "0\\5"), nullptr) << "never the definition itself";
    // The name is changed and put back, so the last check can fail for its templates alone.
    copy->SetName("KL3");
    EXPECT_EQ(f.FList->FindMatchingSetOnFloor(source, "0\\6"), nullptr);
    copy->SetName("KL1");
    // The copy now has two templates against one in the source.
    copy->AddTemplate(kvld::test::NewTemplate("KL1"));
    EXPECT_EQ(f.FList->FindMatchingSetOnFloor(source, "0\\6"), nullptr) << "other templates";
}

TEST(ComponentSetList, MovingAnInstanceToAnotherNameMakesOrUsesThatDefinition)
{
    ListFixture f;
    f.Add(NewSet("KL1", "梁"));
    TCaComponentSet* old = f.FList->GetComponentSet(0);
    old->AddTemplate(kvld::test::NewTemplate("KL1"));
    std::unique_ptr<TCaBluePrintComponent> instance(old->AddNewInstance());

    // No definition is called KL7, so one is made with a template of its own. The instance leaves
    // the counts of the old definition and template and enters those of the new ones.
    f.FList->MoveInstanceToDefinition(instance.get(), "KL7");
    TCaComponentSet* made = f.FList->FindByName("KL7");
    ASSERT_TRUE(made);
    EXPECT_EQ(instance->GetComponentSetObj(), made);
    EXPECT_EQ(instance->GetName(), "KL7");
    EXPECT_EQ(old->GetInstanceCount(), 0);
    EXPECT_EQ(old->GetTemplate(0)->GetInstanceCount(), 0);
    EXPECT_EQ(made->GetInstanceCount(), 1);
    EXPECT_EQ(made->GetTemplate(0)->GetInstanceCount(), 1);

    // A target without a template of the component's direction gives it back.
    TCaComponentSet* vertical = NewSet("Z1", "梁");
    f.Add(vertical);
    // The only template of Z1 is vertical, which does not fit the instance. The move must then
    // leave the instance with KL7 and both of its counts at 1, not halfway between the two.
    vertical->AddTemplate(kvld::test::NewTemplate("Z1", cdVertical));
    f.FList->MoveInstanceToDefinition(instance.get(), "Z1");
    EXPECT_EQ(instance->GetComponentSetObj(), made);
    EXPECT_EQ(made->GetInstanceCount(), 1);
    EXPECT_EQ(made->GetTemplate(0)->GetInstanceCount(), 1);
    EXPECT_EQ(vertical->GetInstanceCount(), 0);
}

TEST(ComponentSetList, ACopiedTemplateSavesItsPicturesIntoItsOwnListsFolder)
{
    kvld::test::TTempFolder first, second;
    ListFixture a, b;
    a.Add(NewSet("KL1", "梁"));
    TCaTemplateComponent* made = kvld::test::NewTemplate("KL1");
    a.FList->GetComponentSet(0)->AddTemplate(made);
    ASSERT_EQ(a.FList->SaveToFolder(first.Path()), 0);
    // Saving a list also tells the pictures of its templates which folder they belong to.
    EXPECT_EQ(made->GetComponentImage().GetFolder(), first.Path().string());
    const auto source = kvld::ImageFilePaths(first.Path(), made->GetGUID());
    std::filesystem::create_directories(source[0].parent_path());
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before anything tries to copy it.
    std::ofstream(source[0]) << "picture";

    // The list is saved once while empty, so it already has a folder of its own when the copy
    // arrives.
    ASSERT_EQ(b.FList->SaveToFolder(second.Path()), 0);
    auto* copy = kvld::NewObject<TCaComponentSet>();
    copy->SetOwner(b.FList.get());
    copy->Assign(a.FList->GetComponentSet(0));
    b.FList->Add(copy);
    ASSERT_EQ(b.FList->SaveToFolder(second.Path()), 0);
    // The target path is built from the GUID of the first template, so the copy must have kept
    // that GUID for the picture to be found here.
    const auto target = kvld::ImageFilePaths(second.Path(), made->GetGUID());
    EXPECT_TRUE(std::filesystem::exists(target[0]));
    EXPECT_FALSE(std::filesystem::exists(target[1])); // no thumbnail to copy
}
