/*
 * Checks the shipped component libraries against the code that depends on them: the kind tree and
 * sets read at start-up, the kinds that the steel and deduction factories look up, and the
 * definitions made from the sets. Tests of the start-up state, of the switch of standard year and
 * of making definitions use the shared system store of the application context. Tests that compare
 * the 2008 and 2013 files load each into a store of their own, taking only the folder from the
 * shared one. The year test changes the shared store and must end with the 2008 library loaded
 * again, since the other tests read the same store.
 */
#include "BusiModel/ComponentSets/kvldComponentStores.h"

#include "BusiModel/ComponentSets/unCaComponentSet.h"
#include "BusiModel/ComponentSets/unCaComponentStore.h"
#include "BusiModel/ComponentSets/unCaNoteComponentStore.h"
#include "BusiModel/ComponentSets/unCaSysComponent.h"
#include "BusiModel/ComponentSets/unCaSysComponentSet.h"
#include "BusiModel/ComponentSets/unCaSysNoteComponent.h"
#include "BusiModel/ComponentSets/unCaTemplateComponent.h"
#include "BusiModel/Components/unCaGJDefaultColorList.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/kvldStandardVersionFile.h"
#include "BusiModel/Project/unCaCompSpecList.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaPrjSurvey.h"
#include "BusiModel/Project/unCaProject.h"
#include "BusiModel/Project/unCaSimpleCompBusiType.h"
#include "BusiModel/Rules/unCaDeductionCalcFactory.h"
#include "BusiModel/Steel/unCaBaseCompSteelOper.h"
#include "BusiModel/Steel/unCaSteelAnalysisFactory.h"
#include "Platform/Core/kvldNotifier.h"
#include "support/SuiteContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The suite's context reads the shipped files of the source tree at its start.
TEST(ComponentStores, StartUpLoadsThe2008LibraryEveryShippedKindWithItsParameters)
{
    TCaComponentStore& store = kvld::SystemComponentStore();
    ASSERT_GT(store.GetCount(), 30);
    EXPECT_TRUE(store.GetIsLoaded());
    auto* kinds = dynamic_cast<TCaSimpleCompBusiType*>(store.GetKindTree());
    ASSERT_NE(kinds, nullptr);
    // A set is only usable when its discipline, category and sub-class also lead to an entry of
    // the kind tree, so the two halves of the file are checked against each other here. The trace
    // names the set in a failure.
    for (int i = 0; i < store.GetCount(); ++i) {
        TCaSysComponentSet* set = store.GetSet(i);
        SCOPED_TRACE(set->GetName());
        EXPECT_NE(kinds->FindCompSubClass(set->GetCompSpec(), set->GetCompCategory(), set->GetCompSubClass()),
                  nullptr);
        // Fatal, because the lines below take the first component without a null check. The single
        // component is also what gives a definition its single template.
        ASSERT_EQ(set->GetCount(), 1);
        TCaCompParamList* params = set->GetFirstComponent()->GetParamList();
        EXPECT_NE(params->FindParamByCode("清单工程量"), nullptr);
        EXPECT_NE(params->GetParamExprByCode("数字化类型"), "无");
        EXPECT_NE(set->GetCompColor(), 0);
        // Drawn in the colour a definition of the kind gets from the default table.
        EXPECT_EQ(set->GetCompColor(), TCaColorBuild::GetCompColor(set->GetCompCategory(), set->GetCompSubClass()));
    }
    for (const char* subClass : {"砼柱", "框架梁", "砖墙", "现浇板", "门", "窗", "独立基础", "楼梯"})
        EXPECT_GE(store.IndexOfSetName(subClass), 0) << subClass;

    EXPECT_TRUE(store.GetLocked()) << "until its manager unlocks it";
    EXPECT_EQ(kvld::CustomComponentStore().GetCount(), 0);
    EXPECT_FALSE(kvld::CustomComponentStore().GetLocked());
    EXPECT_EQ(kvld::CustomComponentStore().GetStorageFileName(), "构件库.xml");
    TCaNoteComponentStore& notes = kvld::NoteComponentStore();
    EXPECT_NE(notes.FindByNameAndSpec("自定义构件", "建筑工程"), nullptr);
    EXPECT_NE(notes.FindByNameAndSpec("自定义构件", "装饰装修工程"), nullptr);
}

namespace {

// The shipped set of the building kind, nullptr when the library has none.
TCaSysComponentSet* ShippedSetOf(TCaComponentStore& Store, std::string_view Category, std::string_view SubClass)
{
    // A linear search that returns the first match. All three levels are compared, as a sub-class
    // name such as "其它" occurs under more than one category.
    for (int i = 0; i < Store.GetCount(); ++i) {
        TCaSysComponentSet* set = Store.GetSet(i);
        if (set->GetCompSpec() == "建筑工程" && set->GetCompCategory() == Category && set->GetCompSubClass() == SubClass)
            return set;
    }
    return nullptr;
}

// Looks the kind up twice, in the tree and among the sets, because either can be there without the
// other. The fatal check for the tree leaves only this helper, so a caller's loop goes on to the
// next kind.
void ExpectShipped(TCaComponentStore& Store, std::string_view Category, std::string_view SubClass)
{
    SCOPED_TRACE(std::string(Category) + "/" + std::string(SubClass));
    auto* kinds = dynamic_cast<TCaSimpleCompBusiType*>(Store.GetKindTree());
    ASSERT_NE(kinds, nullptr);
    EXPECT_NE(kinds->FindCompSubClass("建筑工程", std::string(Category), std::string(SubClass)), nullptr);
    EXPECT_NE(ShippedSetOf(Store, Category, SubClass), nullptr);
}

} // namespace

// A kind drawn from the library is one the rules, deductions and steel know.
TEST(ComponentStores, EveryPillarBeamWallAndFoundationKindTheCalculationNamesIsShippedWithASet)
{
    for (const char* file : {"构件库08.xml", "构件库13.xml"}) {
        SCOPED_TRACE(file);
        // A separate store for each file keeps the shared system store as it was, whichever
        // library is read here.
        auto store = kvld::MakeObject<TCaComponentStore>();
        ASSERT_EQ(store->LoadFromFile(kvld::SystemComponentStore().GetFileFolder() / file), 0);
        struct TNamed {
            std::string_view FCategory;
            std::vector<std::string_view> FSubClasses;
        };
        // The names are spelled out rather than read from the library, so a kind dropped or
        // renamed in a shipped file fails here. For example "柱" with "砼柱" must be found under
        // "建筑工程" in both files.
        const TNamed named[] = {
            {"柱", {"砼柱", "砖柱", "石柱", "构造柱"}},
            {"梁", {"框架梁", "非框架梁", "屋面框架梁", "独立梁", "悬挑梁", "圈梁", "过梁", "连梁"}},
            {"墙", {"砼墙", "砖墙", "填充墙", "电梯井墙", "暗柱", "端柱", "暗梁"}},
            {"基础工程",
             {"筏板", "筏板主筋", "筏板负筋", "跨筏板主筋", "满堂基础", "独立基础", "设备基础", "砼条基", "砖石条基",
              "基础梁", "桩承台", "集水井", "井坑", "垫层"}},
        };
        for (const TNamed& kind : named)
            for (std::string_view subClass : kind.FSubClasses)
                ExpectShipped(*store, kind.FCategory, subClass);
        auto* kinds = dynamic_cast<TCaSimpleCompBusiType*>(store->GetKindTree());
        ASSERT_NE(kinds, nullptr);
        // The counterpart of the list above: this pillar name must stay out of the tree, where the
        // concrete pillar goes by "砼柱".
        EXPECT_EQ(kinds->FindCompSubClass("建筑工程", "柱", "框架柱"), nullptr);

        // Every notation analyser's kind.
        const TCaSteelAnalysisFactory& analysers = GetSteelAnalysisFactory();
        // With no analysers registered the loop below would pass without checking anything.
        ASSERT_GT(analysers.GetCount(), 0);
        for (int i = 0; i < analysers.GetCount(); ++i) {
            std::unique_ptr<TCaBaseSteelAnalysis> analysis = analysers.CreateByName(analysers.GetClass(i)->FName);
            ASSERT_NE(analysis, nullptr);
            // An analyser that names no sub-class is bound to no single kind, so there is nothing
            // to look up for it.
            if (!analysis->GetCompSubClass().empty())
                ExpectShipped(*store, analysis->GetCompCategory(), analysis->GetCompSubClass());
        }
    }
    // The pillar's steel and the beams' breaking go by the shipped sub-classes.
    EXPECT_NE(GetCompSteelOperFactory().CreateOper("柱", "砼柱"), nullptr);
    // These names are the keys of the deduction classes, so they must match the library's
    // sub-classes letter for letter. "基础梁" is listed with the beams here although the library
    // files it under "基础工程".
    for (std::string_view beam : {"基础梁", "框架梁", "非框架梁", "屋面框架梁", "独立梁", "悬挑梁", "圈梁", "过梁"})
        EXPECT_NE(GetDeductionCalcFactory().FindClass(beam), nullptr) << beam;
}

// Reading a catalog re-creates no fallback entry, so the shipped files must
// hold "其它" last at every level, empty disciplines and categories included.
TEST(ComponentStores, EveryLevelOfTheShippedKindTreesEndsWithOther)
{
    for (const char* file : {"构件库08.xml", "构件库13.xml"}) {
        SCOPED_TRACE(file);
        auto store = kvld::MakeObject<TCaComponentStore>();
        ASSERT_EQ(store->LoadFromFile(kvld::SystemComponentStore().GetFileFolder() / file), 0);
        auto* kinds = dynamic_cast<TCaSimpleCompBusiType*>(store->GetKindTree());
        ASSERT_NE(kinds, nullptr);
        const TCaCompSpecList& disciplines = kinds->GetCompSpecList();
        ASSERT_GT(disciplines.GetCount(), 0);
        EXPECT_EQ(disciplines.SpecAt(disciplines.GetCount() - 1)->GetCode(), "其它");
        for (int i = 0; i < disciplines.GetCount(); ++i) {
            const TCaCompSpec& discipline = *disciplines.SpecAt(i);
            // Fatal, as an empty discipline would make the next lookup ask for index -1. A
            // discipline without kinds of its own still has one category, and then index 0 has to
            // be "其它".
            ASSERT_GT(discipline.GetCategoryCount(), 0) << discipline.GetCode();
            const int categories = discipline.GetCategoryCount();
            EXPECT_EQ(discipline.GetCategory(categories - 1)->GetCode(), "其它") << discipline.GetCode();
            for (int j = 0; j < categories; ++j) {
                const TCaCompCategory& category = *discipline.GetCategory(j);
                SCOPED_TRACE(discipline.GetCode() + "/" + category.GetCode());
                // The same guard one level down, before the last sub-class is taken.
                ASSERT_GT(category.GetSubClassCount(), 0);
                EXPECT_EQ(category.GetSubClass(category.GetSubClassCount() - 1)->GetCode(), "其它");
            }
        }
    }
}

TEST(ComponentStores, A2013ProjectReloadsThe2013LibraryOnce)
{
    kvld::TAppContext& context = *kvld::AppContext();
    TCaComponentStore& store = kvld::SystemComponentStore();
    // Copied by value, so it still holds the identity of the 2008 library after the store has been
    // reloaded.
    const std::string guid08 = store.GetStorageData().GetGUID();
    // The year is read from the current document's project, so a document must exist and carry its
    // year before the file is loaded.
    context.NewDocument().GetProject()->GetPrjSurvey()->SetQDYear("2013");
    TObject* target = &store;
    const std::string folder = store.GetFileFolder().string() + "/";
    LoadStandardVersionFile(2, folder, target);
    EXPECT_NE(store.GetStorageData().GetGUID(), guid08);
    const int count = store.GetCount();
    EXPECT_GT(count, 30);
    // The same year again leaves the store as it is.
    store.Add(kvld::NewObject<TCaSysComponentSet>());
    // The set added by hand is a marker. A second reading of the file would drop it and bring the
    // number back to count; with 40 sets read, 41 must remain.
    LoadStandardVersionFile(2, folder, target);
    EXPECT_EQ(store.GetCount(), count + 1);
    EXPECT_EQ(store.GetStorageFileName(), "构件库13.xml");

    // Without a project the 2008 library comes back.
    context.CloseDocument();
    LoadStandardVersionFile(2, folder, target);
    // Both identity and size are compared: the marker set has to be gone as well. The size check
    // holds only while the 2008 and 2013 files contain the same number of sets.
    EXPECT_EQ(store.GetStorageData().GetGUID(), guid08);
    EXPECT_EQ(store.GetCount(), count);
}

TEST(ComponentStores, EveryShippedSetMakesADefinitionWithItsTemplate)
{
    TCaComponentStore& store = kvld::SystemComponentStore();
    for (int i = 0; i < store.GetCount(); ++i) {
        TCaSysComponentSet* set = store.GetSet(i);
        SCOPED_TRACE(set->GetName());
        auto definition = kvld::MakeObject<TCaComponentSet>();
        // The definition takes its name and sub-class from the set, and its template takes over
        // the GUID of the library component, which links the two afterwards.
        definition->AssignSysCompSet(set);
        EXPECT_EQ(definition->GetName(), set->GetName());
        EXPECT_EQ(definition->GetCompSubClass(), set->GetCompSubClass());
        EXPECT_EQ(definition->GetCompSetSoure(), ctSysStore);
        ASSERT_EQ(definition->GetTemplateCount(), 1);
        TCaTemplateComponent* made = definition->GetTemplate(0);
        EXPECT_TRUE(made->GetFromSystem());
        EXPECT_EQ(made->GetGUID(), set->GetFirstComponent()->GetGUID());
        EXPECT_EQ(made->GetName(), set->GetName());
        // Only the number of parameters is compared, which shows that none is lost or added on the
        // way.
        EXPECT_EQ(made->GetParamList()->GetCount(), set->GetFirstComponent()->GetParamList()->GetCount());
        EXPECT_EQ(definition->GetTemplateIndex(), 0);
    }

    auto empty = kvld::MakeObject<TCaSysComponentSet>();
    auto definition = kvld::MakeObject<TCaComponentSet>();
    definition->SetName("原名");
    // A set without components has nothing to make a template from. The refusal must come before
    // the definition is touched, so the name given above is still there after the exception.
    EXPECT_THROW(definition->AssignSysCompSet(empty.get()), std::exception);
    EXPECT_EQ(definition->GetName(), "原名");

    TCaSysNoteComponent* note = kvld::NoteComponentStore().FindByNameAndSpec("自定义构件", "建筑工程");
    ASSERT_NE(note, nullptr);
    // A note component becomes a template directly, with no definition around it to own it, so the
    // test holds it itself.
    std::unique_ptr<TCaTemplateComponent> fromNote(kvld::NewObject<TCaTemplateComponent>());
    fromNote->AssignFromSysNoteComponent(note);
    EXPECT_EQ(fromNote->GetName(), "自定义构件");
    EXPECT_EQ(fromNote->GetGUID(), note->GetGUID());
    EXPECT_EQ(fromNote->GetParamList()->GetCount(), note->GetParamList()->GetCount());
}
