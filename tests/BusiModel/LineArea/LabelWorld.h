#pragma once
// Plan shapes on a floor's sheet under a project, of components that answer
// their labels: the name label (text, font, placement), one label for every
// piece and one for every span.
#include "BusiModel/Components/unCaComponentIntf.h"
#include "BusiModel/Floors/unCaBaseFloor.h"
#include "BusiModel/LineArea/kvldLineAreaClasses.h"
#include "BusiModel/Project/unCaCompLabelKeyBoardList.h"
#include "BusiModel/Shapes/ShapeTestSupport.h"
#include "BusiModel/Shapes/kvldShapeDrawSettings.h"
#include "Platform/Graphics/kvldShapeCanvas.h"

#include <map>
#include <string>

namespace kvld::test {

class TLabelComponent : public TTestComponent2, public ICaPrjComponent {
    KVLD_CLASS(TLabelComponent, TTestComponent2)

public:
    std::string Label = "L1";
    TColor LabelColor = 0x008000;
    int Mode = 0;
    std::string PieceLabel;
    // Span label texts by span part; a red one is the component's own business.
    std::map<std::string, std::pair<std::string, TColor>, std::less<>> SpanLabels;
    bool OfCurrentDefinition = false;
    bool SpansMatch = true;
    bool SpanCountMatches(TObject*) override { return SpansMatch; }
    bool IsOfCurrentComponentSet() override { return OfCurrentDefinition; }

    bool GetICSP() override { return false; }
    bool GetIURE() override { return false; }
    bool IfChangeChildParamShape() override { return false; }
    bool GetShapeLabel(TObject*, std::string& Text, TTextFont& Font, int& AMode) override
    {
        Text = Label;
        Font = {"宋体", 12, LabelColor};
        AMode = Mode;
        return !Label.empty();
    }
    std::string GetPieceLabel(TObject*, std::string_view) override { return PieceLabel; }
    bool GetSpanLabel(TObject*, std::string_view Key, std::string& Text, TTextFont& Font) override
    {
        const auto it = SpanLabels.find(Key);
        if (it == SpanLabels.end())
            return false;
        Text = it->second.first;
        Font = {"宋体", 12, it->second.second};
        return true;
    }
};

class TLabelSheet : public TTestFloorSheet {
    KVLD_CLASS(TLabelSheet, TTestFloorSheet)

public:
    TCaBaseFloor* Floor = nullptr;
    TCaBaseFloor* GetFloor() override { return Floor; }
    bool IdleCurrentShape = false;
    bool HasCurrentShapeOfOtherKind() override { return IdleCurrentShape; }
};

// A sheet of floor "1" under the project; the project's label toggle of the
// kind of Category answers Shown.
struct LabelWorldTest : FloorWorldTest {
    LabelWorldTest()
    {
        kvld::RegisterLineAreaClasses();
        Floor->SetFloorNo("1");
        Sheet->Floor = Floor.get();
    }
    ~LabelWorldTest() override
    {
        Sheet->Floor = nullptr;
        kvld::ShapeDrawSettings().ShowPxHint = FHint;
    }

    std::unique_ptr<TCaBaseFloor> Floor = kvld::MakeObject<TCaBaseFloor>();
    TLabelSheet* Sheet = Root->AddNew<TLabelSheet>();
    TRecordingShapeCanvas Canvas;
    TViewTransform View;

    template <class G>
    TCaDigitizerShape* AddLabelled(const char* Category, const char* SubClass, std::initializer_list<GPointF> Points)
    {
        TCaDigitizerShape* shape = AddBare<TLabelComponent>(Sheet, SubClass, kvld::GraphicClassOf<G>());
        Component(*shape).Category = Category;
        for (const GPointF& p : Points)
            shape->GetShapeGraphic()->AddPoint(nullptr, p.X, p.Y);
        return shape;
    }
    static TLabelComponent& Component(TCaDigitizerShape& Shape)
    {
        return *dynamic_cast<TLabelComponent*>(Shape.GetPrjComponent());
    }
    // The label toggle of the display name (for instance "梁" or "柱").
    void ShowLabelsOf(const char* Name, bool Shown)
    {
        Project->GetCompLabelKeyBoardList()->FindByDisName(Name)->Shown = Shown;
    }
    void ShowHints(bool Shown) { kvld::ShapeDrawSettings().ShowPxHint = Shown; }

private:
    bool FHint = kvld::ShapeDrawSettings().ShowPxHint;
};

} // namespace kvld::test

KVLD_DEFINE_CLASS_INLINE(kvld::test::TLabelComponent, kvld::test::TTestComponent2, nullptr, {})
KVLD_DEFINE_CLASS_INLINE(kvld::test::TLabelSheet, kvld::test::TTestFloorSheet, nullptr, {})
