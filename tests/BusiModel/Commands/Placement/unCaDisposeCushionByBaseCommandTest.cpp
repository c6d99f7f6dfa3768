// Cushions under foundations: the click and the box that pick foundations,
// the distance box, and the cushion built round each one.
#include "BusiModel/Commands/Placement/unCaDisposeCushionByBaseCommand.h"

#include "BusiModel/Commands/Framework/kvldNumberBoxAsk.h"
#include "BusiModel/Shapes/unCaShapeList.h"
#include "BusiModel/Commands/SlabCommandScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kvld::test {
namespace {

// A view whose input box answers the typed text, or cancels.
class TNumberBoxView : public TRecordingImageForm, public kvld::INumberBox {
public:
    // Typed, Accept and Offered can be changed or read between clicks: Typed is the answer, Accept
    // = false stands for a cancel, and Offered collects the text each box opened with.
    std::string Typed = "100";
    bool Accept = true;
    std::vector<std::string> Offered;
    kvld::TNumberBoxAsk Asked;

    // The offered text is stored before it is overwritten, otherwise the test could not see what
    // the command proposed. On a cancel Text is left as it came in.
    bool AskNumber(const kvld::TNumberBoxAsk& Ask, std::string& Text) override
    {
        Asked = Ask;
        Offered.push_back(Text);
        if (Accept)
            Text = Typed;
        return Accept;
    }
};

// Tests draw their foundations first, then call Start, which defines the cushion, starts the
// command and gives it the fake view. Click and Drag pick foundations, after which Cushions and
// Bounds read back what was built.
class CushionCommandScene : public SlabCommandScene {
protected:
    TCaDigitizerShape* Footing(double X, double Y, double Size = 2000, std::string_view SubClass = "独立基础")
    {
        TCaDigitizerShape* footing =
            DrawArea("基础工程", SubClass, {{X, Y}, {X + Size, Y}, {X + Size, Y + Size}, {X, Y + Size}});
        // The bottom level is set to -2 so that the cushion's top level can be recognised as taken
        // from the footing.
        SetFloorParam(*footing, "底标高", "-2");
        return footing;
    }
    // Works on the component's floor instance at index 0, and needs a shape that has one. A
    // missing parameter is added first, and the list is recalculated at the end so that the
    // numeric value follows the new expression.
    static void SetFloorParam(TCaDigitizerShape& Shape, std::string_view Code, std::string_view Value)
    {
        auto* component = dynamic_cast<TCaBluePrintComponent*>(Shape.GetPrjComponent());
        TCaComponent* instance = component->GetFloorComponent(0);
        if (!instance->FindParam(Code))
            instance->GetParamList()->AddParam(Code, Code, etEditBox, pitInput, ptNumber, "", false, Value);
        instance->FindParam(Code)->SetParamExpr(Value);
        instance->GetParamList()->CalculateParamList();
    }
    TCaDisposeCushionByBaseCommand& Start()
    {
        // The cushion is defined after the foundations are drawn, so it is the latest definition
        // when the command starts.
        TCaComponentSet* cushion = Define("基础工程", "垫层", DtArea);
        {
            // Undo recording is suspended only while the template is prepared; the inner block
            // ends the suspension before the command starts.
            kvld::TUndoSuspendScope suspended;
            // The default of 0 differs from the footing's -2, so a cushion whose level was not
            // adjusted would be noticed.
            cushion->GetCurrentTemplate()->GetParamList()->AddParam("顶标高", "顶标高", etEditBox, pitInput, ptNumber,
                                                                     "", false, "0");
        }
        auto& command = StartOnMediator<TCaDisposeCushionByBaseCommand>();
        command.SetImageForm(FBox);
        return command;
    }
    void Click(TCaDisposeCushionByBaseCommand& Command, double X, double Y)
    {
        Command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(X, Y));
        Command.MouseUp(TCaMouseButton::Left, 0, 0, 0, ImageOf(X, Y));
    }
    // Drag state 2 is expected once the mouse has moved with the button down, and 0 again after
    // the release, whatever the box has picked.
    void Drag(TCaDisposeCushionByBaseCommand& Command, GPointF From, GPointF To)
    {
        Command.MouseDown(TCaMouseButton::Left, 0, 0, 0, ImageOf(From.X, From.Y));
        Command.MouseMove(0, 0, 0, ImageOf(To.X, To.Y));
        EXPECT_EQ(Command.GetDragState(), 2);
        Command.MouseUp(TCaMouseButton::Left, 0, 0, 0, ImageOf(To.X, To.Y));
        EXPECT_EQ(Command.GetDragState(), 0);
    }
    // The cushions on the sheet, in drawing order.
    std::vector<TCaDigitizerShape*> Cushions() const
    {
        std::vector<TCaDigitizerShape*> cushions;
        // Shapes are kept by the subclass of their component, so the foundations on the same sheet
        // are filtered out. A shape whose component is of another type fails the cast and is
        // skipped.
        for (TCaDigitizerShape* shape : Slabs())
            if (auto* component = dynamic_cast<TCaBluePrintComponent*>(shape->GetPrjComponent());
                component && component->GetCompSubClass() == "垫层")
                cushions.push_back(shape);
        return cushions;
    }
    static std::pair<GPointF, GPointF> Bounds(TCaDigitizerShape& Shape)
    {
        std::vector<std::pair<double, double>> corners = Corners(Shape);
        // Low starts above and high below any real coordinate, so the first corner sets both. An
        // outline without corners would return these start values.
        GPointF low{1e300, 1e300};
        GPointF high{-1e300, -1e300};
        for (auto [x, y] : corners) {
            low = {std::min(low.X, x), std::min(low.Y, y)};
            high = {std::max(high.X, x), std::max(high.Y, y)};
        }
        return {low, high};
    }
    int IndexOf(TCaDigitizerShape* Shape) const { return FSheet->GetShapeList()->IndexOf(Shape); }

    // Shared with the command and kept by the fixture, so a test can change the answer while the
    // command is running.
    std::shared_ptr<TNumberBoxView> FBox = std::make_shared<TNumberBoxView>();
};

TEST(CushionFoundations, OnlyTheFoundationSubClassesCount)
{
    for (const char* kind : {"独立基础", "砼条基", "砖石条基", "满堂基础", "设备基础", "桩承台", "基础梁"})
        EXPECT_TRUE(TCaDisposeCushionByBaseCommand::IsFoundation(kind)) << kind;
    // The entry with a trailing space shows that names are compared exactly, without trimming.
    for (const char* kind : {"垫层", "砼柱", "独立基础 ", ""})
        EXPECT_FALSE(TCaDisposeCushionByBaseCommand::IsFoundation(kind)) << kind;
}

TEST_F(CushionCommandScene, AClickedFootingGetsACushionUnderItAtItsBottom)
{
    TCaDigitizerShape* footing = Footing(0, 0);
    TCaDisposeCushionByBaseCommand& command = Start();
    Click(command, 1000, 1000);

    const std::vector<TCaDigitizerShape*> cushions = Cushions();
    ASSERT_EQ(cushions.size(), 1u);
    // The typed distance of 100 is added on every side of the 2000 wide footing: 0 - 100 = -100
    // and 2000 + 100 = 2100.
    const auto [low, high] = Bounds(*cushions[0]);
    EXPECT_EQ(low.X, -100);
    EXPECT_EQ(low.Y, -100);
    EXPECT_EQ(high.X, 2100);
    EXPECT_EQ(high.Y, 2100);
    // The cushion is created later but must have the lower index, so it has to be inserted ahead
    // of the footing and not appended; otherwise it would be drawn over it.
    EXPECT_LT(IndexOf(cushions[0]), IndexOf(footing)) << "drawn before the footing";
    auto* component = dynamic_cast<TCaBluePrintComponent*>(cushions[0]->GetPrjComponent());
    TCaComponent* instance = component->GetFloorComponent(0);
    ASSERT_NE(instance->FindParam("顶标高"), nullptr);
    // The expression and the calculated value are both checked, since setting the expression alone
    // would leave the value at 0 until the list is recalculated.
    EXPECT_EQ(instance->FindParam("顶标高")->GetParamExpr(), "-2");
    EXPECT_DOUBLE_EQ(instance->GetParamValue("顶标高"), -2);
    EXPECT_EQ(FBox->Asked.Caption, "垫层出边距离");
    EXPECT_EQ(FBox->Asked.Prompt, "请输入距离值");
    EXPECT_EQ(FBox->Asked.Unit, "mm");
    EXPECT_EQ(FBox->Asked.AtMost, 100000);
    EXPECT_EQ(FMediator.GetCurrentShape(), nullptr);
    EXPECT_EQ(command.GetDragState(), 0);
}

TEST_F(CushionCommandScene, ABoxPicksTheFoundationsEntirelyInsideIt)
{
    Footing(0, 0);
    Footing(3000, 0);
    DrawArea("柱", "砼柱", {{6000, 0}, {6400, 0}, {6400, 400}, {6000, 400}});
    // Spans x from 9000 to 11000 while the box ends at 10000, so it is only partly inside. The
    // pillar at 6000 is fully inside but is no foundation; both are passed over without a message
    // because other shapes qualify.
    Footing(9000, 0);
    TCaDisposeCushionByBaseCommand& command = Start();
    // The third footing is cut by the box.
    Drag(command, {-10, -10}, {10000, 2010});
    EXPECT_EQ(Cushions().size(), 2u);
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(CushionCommandScene, RefusalsCreateNothing)
{
    DrawArea("柱", "砼柱", {{6000, 0}, {6400, 0}, {6400, 400}, {6000, 400}});
    Footing(0, 0);
    TCaDisposeCushionByBaseCommand& command = Start();
    const std::string refusal = "请选择数字化类型为“面”或“线式面”的基础图元！";

    // Three ways to pick nothing usable: a shape that is no foundation, an empty spot, and a box
    // reaching only to 1000 on a footing 2000 wide. Each gives the same message once, before any
    // distance is asked.
    Click(command, 6200, 200);
    Click(command, 20000, 20000);
    Drag(command, {-10, -10}, {1000, 1000});
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{refusal, refusal, refusal}));
    EXPECT_TRUE(FBox->Offered.empty()) << "no distance asked";

    FBox->Accept = false;
    // This click hits a valid footing, so the box does open once. The cancel then has to leave no
    // cushion and no drag behind.
    Click(command, 1000, 1000);
    EXPECT_EQ(FBox->Offered.size(), 1u);
    EXPECT_TRUE(Cushions().empty());
    EXPECT_EQ(command.GetDragState(), 0);
}

TEST_F(CushionCommandScene, TheDistanceIsTakenInSheetUnitsAndOfferedAgain)
{
    // At a scale of 2 the typed 100 mm becomes 100 / 2 = 50 sheet units, so the cushion's left
    // side lies at 0 - 50 = -50.
    FSheet->SetHorzScale(2.0);
    Footing(0, 0);
    Footing(3000, 0);
    TCaDisposeCushionByBaseCommand& command = Start();
    Click(command, 1000, 1000);
    EXPECT_DOUBLE_EQ(command.GetDistance(), 50);
    ASSERT_EQ(Cushions().size(), 1u);
    EXPECT_EQ(Bounds(*Cushions()[0]).first.X, -50);

    FBox->Typed = "80";
    Click(command, 4000, 1000);
    // The second box opens with the 100 typed before and not with the converted 50, so the text is
    // kept apart from the distance in sheet units.
    EXPECT_EQ(FBox->Offered, (std::vector<std::string>{"", "100"}));
    EXPECT_EQ(command.GetDistanceText(), "80");
}

TEST_F(CushionCommandScene, AStripFootingsCushionFollowsItsWidth)
{
    // A strip is drawn as a centre line, so its width counts as well: 100 for half the strip plus
    // 100 typed gives 200 to each side in y, while the ends grow by the typed 100 only.
    Beam({{0, 0}, {4000, 0}}, "砼条基", "基础工程");
    TCaDisposeCushionByBaseCommand& command = Start();
    Click(command, 2000, 0);
    ASSERT_EQ(Cushions().size(), 1u);
    const auto [low, high] = Bounds(*Cushions()[0]);
    EXPECT_EQ(low.X, -100);
    EXPECT_EQ(low.Y, -200);
    EXPECT_EQ(high.X, 4100);
    EXPECT_EQ(high.Y, 200);
}

} // namespace
} // namespace kvld::test
