/*
 * Tests how parameter texts travel between a component definition, the components placed from it
 * and their sub-components. Reading a stGlobal parameter of a placed component asks the
 * definition, and typing into it writes the definition; a text set in the definition is pushed
 * down to parameters with the same code. The small component classes answer the synchroniser's
 * lookups from plain lists, and the fixture links both directions and opens a document, since
 * nothing is synchronised without a project. The project's operating state then decides whether
 * synchronisation runs.
 */
#include "BusiModel/Params/unCaParamSynchronize.h"

#include "BusiModel/Components/unCaComponent.h"
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Foundation/kvldUndoSuspend.h"
#include "BusiModel/Params/unCaCompParamList.h"
#include "BusiModel/Project/kvldAppContext.h"
#include "BusiModel/Project/unCaDocument.h"
#include "BusiModel/Project/unCaProject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Parameters of one component, added with their stored texts.
struct TParams {
    TCaCompParamList FList;

    TCaCompParam* Add(std::string_view Code, std::string_view Expr, TSynType Syn)
    {
        auto param = kvld::MakeUnrecorded<TCaCompParam>();
        param->SetOwner(&FList);
        // The qualified call runs the base class's SetCode directly, whatever TCaCompParam does in
        // a SetCode of its own.
        param->TCaBaseItem::SetCode(Code);
        param->SetName(Code);
        // The text goes straight into the expression object. SetParamExpr would take it through
        // the synchroniser, and a test could not start from texts that differ, such as 300 in the
        // definition and 200 below it.
        param->ParamExprObject().SetExpr(Expr);
        param->SetSynType(Syn);
        FList.Add(param.get());
        // Released only after Add has returned, so the parameter still has an owner should Add
        // throw. The raw pointer is for the caller to look at, not to delete.
        return param.release();
    }
};

// A component definition and the components placed from it.
class TDefinition : public TCaComponent, public ICaDefinitionSync {
    KVLD_CLASS(TDefinition, TCaComponent)

public:
    TParams FParams;
    std::vector<TParams*> FPlaced;

    TDefinition() { FParams.FList.SetOwner(this); }
    // Matches by code across the linked lists; a placed component that lacks the code adds no
    // entry, so the result may be shorter than FPlaced or empty.
    std::vector<TCaCompParam*> FindPlacedParams(TCaCompParam* Param) override
    {
        std::vector<TCaCompParam*> found;
        for (TParams* placed : FPlaced)
            if (TCaCompParam* param = placed->FList.FindParamByCode(Param->GetCode()))
                found.push_back(param);
        return found;
    }
    std::vector<TCaParameterizeShapeParam*> FindPlacedShapeParams(TCaParameterizeShapeParam*) override { return {}; }
    void NotifyInstances(std::uint8_t) override {}
};

class TPlaced : public TCaComponent, public ICaPlacedComponentSync {
    KVLD_CLASS(TPlaced, TCaComponent)

public:
    TParams FParams;
    // Not owned. While it is null the lookup finds no definition parameter.
    TDefinition* FDefinition = nullptr;

    TPlaced() { FParams.FList.SetOwner(this); }
    TCaCompParam* FindDefinitionParam(TCaCompParam* Param, bool) override
    {
        return FDefinition ? FDefinition->FParams.FList.FindParamByCode(Param->GetCode()) : nullptr;
    }
    TCaParameterizeShapeParam* FindDefinitionShapeParam(TCaParameterizeShapeParam*) override { return nullptr; }
    bool IsTopOfInstance() override { return true; }
};

// A sub-component of a placed component, with parameters of its own.
class TSub : public TCaComponent {
    // Has neither synchronising interface, so it cannot be asked for a definition; it only offers
    // its parameters through GetParamList.
    KVLD_CLASS(TSub, TCaComponent)

public:
    TParams FParams;

    TSub() { FParams.FList.SetOwner(this); }
    TCaCompParamList* GetParamList() override { return &FParams.FList; }
};

// Needed around any test that expects synchronisation. The destructor body closes the document
// before the two components are destroyed, as members go after the body.
struct TSyncFixture {
    TDefinition FDefinition;
    TPlaced FPlaced;
    TCaProject* FProject;

    TSyncFixture() : FProject(kvld::AppContext()->NewDocument().GetProject())
    {
        // Both links are needed: this one lets a placed parameter find its definition, the next
        // lets the definition find the parameters it pushes to.
        FPlaced.FDefinition = &FDefinition;
        FDefinition.FPlaced.push_back(&FPlaced.FParams);
    }
    ~TSyncFixture() { kvld::AppContext()->CloseDocument(); }
};

} // namespace

KVLD_DEFINE_CLASS(TDefinition, TCaComponent, nullptr, {})
KVLD_DEFINE_CLASS(TPlaced, TCaComponent, nullptr, {})
KVLD_DEFINE_CLASS(TSub, TCaComponent, nullptr, {})

TEST(ParamSynchronize, APlacedSynchronisedParameterFollowsItsDefinition)
{
    TSyncFixture f;
    f.FDefinition.FParams.Add("宽", "300", stSetted);
    TCaCompParam* width = f.FPlaced.FParams.Add("宽", "200", stGlobal);
    // The two texts differ on purpose: the answer is the definition's 300 and not the stored 200.
    EXPECT_EQ(width->GetParamExpr(), "300");
    EXPECT_EQ(width->ParamExprObject().GetExpr(), "300") << "the definition's text is taken over";

    // A typed text goes into the definition; the placed parameter keeps it as typed.
    width->SetParamExpr("350");
    EXPECT_EQ(f.FDefinition.FParams.FList.GetParamExprByCode("宽"), "350");
    EXPECT_EQ(width->ParamExprObject().GetExpr(), "350");
    EXPECT_TRUE(width->GetIsCompParamChanged());

    // "柱类型" is never written into the definition.
    f.FDefinition.FParams.Add("柱类型", "框架柱", stSetted);
    TCaCompParam* kind = f.FPlaced.FParams.Add("柱类型", "框架柱", stGlobal);
    // False means the definition was not written. The code alone decides this, as the parameter is
    // stGlobal just like the width above.
    EXPECT_FALSE(TCaParamSynchronize::SetParamExpr(kind, "暗柱"));
    EXPECT_EQ(f.FDefinition.FParams.FList.GetParamExprByCode("柱类型"), "框架柱");

    // A local parameter keeps its own text.
    TCaCompParam* local = f.FPlaced.FParams.Add("高", "1", stLocal);
    f.FDefinition.FParams.Add("高", "2", stSetted);
    // stLocal cuts the link both ways: reading ignores the definition's 2, and setting reports
    // false.
    EXPECT_EQ(local->GetParamExpr(), "1");
    EXPECT_FALSE(TCaParamSynchronize::SetParamExpr(local, "3"));
}

TEST(ParamSynchronize, ADefinitionSetByHandPassesItsTextToPlacedComponents)
{
    TSyncFixture f;
    TCaCompParam* grade = f.FDefinition.FParams.Add("砼强度等级", "C30", stSetted);
    TCaCompParam* placed = f.FPlaced.FParams.Add("砼强度等级", "C30", stSetted);
    grade->SetParamExpr("C35");
    EXPECT_EQ(grade->ParamExprObject().GetExpr(), "C35");
    EXPECT_EQ(placed->ParamExprObject().GetExpr(), "C35");
    EXPECT_FALSE(placed->GetIsCompParamChanged()) << "written by the synchroniser, not by the user";
    EXPECT_TRUE(grade->GetIsCompParamChanged());
    // The flag is up only while a push runs and must be down again once the setter returns.
    EXPECT_FALSE(TCaCompParam::GetParamSyncInProgress());

    std::string text;
    bool owned = false;
    ASSERT_TRUE(TCaParamSynchronize::GetDefinitionExpr(placed, text, owned));
    EXPECT_EQ(text, "C35");
    // The last argument tells whose text it is: false for a placed parameter that looks it up,
    // true when the parameter belongs to the definition itself.
    EXPECT_FALSE(owned);
    ASSERT_TRUE(TCaParamSynchronize::GetDefinitionExpr(grade, text, owned));
    EXPECT_TRUE(owned);
}

// A push from the definition goes on from the placed component to its
// sub-components that kept their text; a placed parameter synchronised with
// the definition takes the pushed text without writing it back.
TEST(ParamSynchronize, APushGoesOnDownToSubComponentsAndNeverBackUp)
{
    TSyncFixture f;
    auto sub = kvld::MakeUnrecorded<TSub>();
    TSub& child = *sub;
    // The parent takes over the pointer given up by release; child remains a plain reference for
    // the checks below.
    f.FPlaced.InsertChild(0, sub.release());
    ASSERT_EQ(f.FPlaced.GetChild(0), &child);
    TCaCompParam* grade = f.FDefinition.FParams.Add("砼强度等级", "C30", stSetted);
    TCaCompParam* placed = f.FPlaced.FParams.Add("砼强度等级", "C30", stSetted);
    TCaCompParam* below = child.FParams.Add("砼强度等级", "C30", stSetted);
    TCaCompParam* kept = child.FParams.Add("抗渗等级", "P6", stSetted);
    // This flag marks the text as the sub-component's own and is what stops the later push of P8,
    // although code and starting text match those above it.
    kept->SetIsCompParamChanged(true);
    TCaCompParam* impermeable = f.FDefinition.FParams.Add("抗渗等级", "P6", stSetted);
    f.FPlaced.FParams.Add("抗渗等级", "P6", stSetted);

    grade->SetParamExpr("C35");
    EXPECT_EQ(placed->ParamExprObject().GetExpr(), "C35");
    // Two steps are covered: the definition reaches the placed component through FPlaced, and that
    // one reaches its child.
    EXPECT_EQ(below->ParamExprObject().GetExpr(), "C35") << "on down to the sub-component";
    EXPECT_FALSE(below->GetIsCompParamChanged());
    impermeable->SetParamExpr("P8");
    EXPECT_EQ(kept->ParamExprObject().GetExpr(), "P6") << "a sub-component's own text stays";

    // Synchronised with the definition, the placed parameter takes the push
    // and leaves the definition's text as the push set it.
    TCaCompParam* width = f.FDefinition.FParams.Add("宽", "300", stSetted);
    TCaCompParam* placedWidth = f.FPlaced.FParams.Add("宽", "300", stGlobal);
    width->SetParamExpr("350");
    EXPECT_EQ(width->ParamExprObject().GetExpr(), "350");
    EXPECT_EQ(placedWidth->GetParamExpr(), "350");
    EXPECT_FALSE(TCaCompParam::GetParamSyncInProgress());
}

TEST(ParamSynchronize, NothingIsSynchronisedOutsideAnIdleOrImportingProject)
{
    TCaCompParam* width = nullptr;
    TDefinition definition;
    TPlaced placed;
    placed.FDefinition = &definition;
    definition.FParams.Add("宽", "300", stSetted);
    width = placed.FParams.Add("宽", "200", stGlobal);
    std::string text;
    EXPECT_FALSE(TCaParamSynchronize::GetParamExpr(width, text)) << "no project is open";
    {
        // The fixture serves only to open a project; the parameters under test are the ones
        // declared outside it, so they outlive the document.
        TSyncFixture f;
        f.FProject->SetOperState(posLoadingOrCalculating);
        EXPECT_FALSE(TCaParamSynchronize::GetParamExpr(width, text));
        f.FProject->SetOperState(posImportingIfc);
        EXPECT_TRUE(TCaParamSynchronize::GetParamExpr(width, text));
        EXPECT_EQ(text, "300");
        // Back to idle before the scope ends and the document is closed.
        f.FProject->SetOperState(posIdle);
    }
    // With the project gone the parameter answers with its own text. It is still 200, so the
    // successful query above handed out 300 without storing it.
    EXPECT_EQ(width->GetParamExpr(), "200");
}
