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
    TCaCompParamList List;

    TCaCompParam* Add(std::string_view Code, std::string_view Expr, TSynType Syn)
    {
        auto param = kvld::MakeUnrecorded<TCaCompParam>();
        param->SetOwner(&List);
        param->TCaBaseItem::SetCode(Code);
        param->SetName(Code);
        param->ParamExprObject().SetExpr(Expr);
        param->SetSynType(Syn);
        List.Add(param.get());
        return param.release();
    }
};

// A component definition and the components placed from it.
class TDefinition : public TCaComponent, public ICaDefinitionSync {
    KVLD_CLASS(TDefinition, TCaComponent)

public:
    TParams Params;
    std::vector<TParams*> Placed;

    TDefinition() { Params.List.SetOwner(this); }
    std::vector<TCaCompParam*> FindPlacedParams(TCaCompParam* Param) override
    {
        std::vector<TCaCompParam*> found;
        for (TParams* placed : Placed)
            if (TCaCompParam* param = placed->List.FindParamByCode(Param->GetCode()))
                found.push_back(param);
        return found;
    }
};

class TPlaced : public TCaComponent, public ICaPlacedComponentSync {
    KVLD_CLASS(TPlaced, TCaComponent)

public:
    TParams Params;
    TDefinition* Definition = nullptr;

    TPlaced() { Params.List.SetOwner(this); }
    TCaCompParam* FindDefinitionParam(TCaCompParam* Param) override
    {
        return Definition ? Definition->Params.List.FindParamByCode(Param->GetCode()) : nullptr;
    }
};

struct TSyncFixture {
    TDefinition Definition;
    TPlaced Placed;
    TCaProject* Project;

    TSyncFixture() : Project(kvld::AppContext()->NewDocument().GetProject())
    {
        Placed.Definition = &Definition;
        Definition.Placed.push_back(&Placed.Params);
    }
    ~TSyncFixture() { kvld::AppContext()->CloseDocument(); }
};

} // namespace

KVLD_DEFINE_CLASS(TDefinition, TCaComponent, nullptr, {})
KVLD_DEFINE_CLASS(TPlaced, TCaComponent, nullptr, {})

TEST(ParamSynchronize, APlacedSynchronisedParameterFollowsItsDefinition)
{
    TSyncFixture f;
    f.Definition.Params.Add("宽", "300", stSetted);
    TCaCompParam* width = f.Placed.Params.Add("宽", "200", stGlobal);
    EXPECT_EQ(width->GetParamExpr(), "300");
    EXPECT_EQ(width->ParamExprObject().GetExpr(), "300") << "the definition's text is taken over";

    // A typed text goes into the definition; the placed parameter keeps it as typed.
    width->SetParamExpr("350");
    EXPECT_EQ(f.Definition.Params.List.GetParamExprByCode("宽"), "350");
    EXPECT_EQ(width->ParamExprObject().GetExpr(), "350");
    EXPECT_TRUE(width->GetIsCompParamChanged());

    // "柱类型" is never written into the definition.
    f.Definition.Params.Add("柱类型", "框架柱", stSetted);
    TCaCompParam* kind = f.Placed.Params.Add("柱类型", "框架柱", stGlobal);
    EXPECT_FALSE(TCaParamSynchronize::SetParamExpr(kind, "暗柱"));
    EXPECT_EQ(f.Definition.Params.List.GetParamExprByCode("柱类型"), "框架柱");

    // A local parameter keeps its own text.
    TCaCompParam* local = f.Placed.Params.Add("高", "1", stLocal);
    f.Definition.Params.Add("高", "2", stSetted);
    EXPECT_EQ(local->GetParamExpr(), "1");
    EXPECT_FALSE(TCaParamSynchronize::SetParamExpr(local, "3"));
}

TEST(ParamSynchronize, ADefinitionSetByHandPassesItsTextToPlacedComponents)
{
    TSyncFixture f;
    TCaCompParam* grade = f.Definition.Params.Add("砼强度等级", "C30", stSetted);
    TCaCompParam* placed = f.Placed.Params.Add("砼强度等级", "C30", stSetted);
    grade->SetParamExpr("C35");
    EXPECT_EQ(grade->ParamExprObject().GetExpr(), "C35");
    EXPECT_EQ(placed->ParamExprObject().GetExpr(), "C35");
    EXPECT_FALSE(placed->GetIsCompParamChanged()) << "written by the synchroniser, not by the user";
    EXPECT_TRUE(grade->GetIsCompParamChanged());
    EXPECT_FALSE(TCaCompParam::GetParamSyncInProgress());

    std::string text;
    bool owned = false;
    ASSERT_TRUE(TCaParamSynchronize::GetDefinitionExpr(placed, text, owned));
    EXPECT_EQ(text, "C35");
    EXPECT_FALSE(owned);
    ASSERT_TRUE(TCaParamSynchronize::GetDefinitionExpr(grade, text, owned));
    EXPECT_TRUE(owned);
}

TEST(ParamSynchronize, NothingIsSynchronisedOutsideAnIdleOrImportingProject)
{
    TCaCompParam* width = nullptr;
    TDefinition definition;
    TPlaced placed;
    placed.Definition = &definition;
    definition.Params.Add("宽", "300", stSetted);
    width = placed.Params.Add("宽", "200", stGlobal);
    std::string text;
    EXPECT_FALSE(TCaParamSynchronize::GetParamExpr(width, text)) << "no project is open";
    {
        TSyncFixture f;
        f.Project->SetOperState(posLoadingOrCalculating);
        EXPECT_FALSE(TCaParamSynchronize::GetParamExpr(width, text));
        f.Project->SetOperState(posImportingIfc);
        EXPECT_TRUE(TCaParamSynchronize::GetParamExpr(width, text));
        EXPECT_EQ(text, "300");
        f.Project->SetOperState(posIdle);
    }
    EXPECT_EQ(width->GetParamExpr(), "200");
}
