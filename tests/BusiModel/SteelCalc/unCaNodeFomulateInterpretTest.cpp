/*
 * Checks how a node reference, a node name followed by "!" and further text, becomes a formula. A
 * calculator trims the text, finds the interpreter registered for the name and takes over the
 * formula it writes; RunNodeInterpreter does the single run, lending the interpreter a bar and
 * taking it back afterwards. An echoing interpreter writes its input into the formula, which makes
 * the passing of arguments visible. The factory and the echo's counters are shared by all tests
 * here, so each test registers the names it needs while the fixture resets the counters and
 * unregisters the names.
 */
#include "BusiModel/SteelCalc/unCaNodeFomulateInterpret.h"

#include "BusiModel/SteelCalc/unCaBaseSteelCalc.h"
#include "Platform/Core/kvldErrors.h"

#include "SteelCalcScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kvld::test::TSteelCalcScene;

// Answers the node text and the arguments it was given, and keeps what it saw.
class TEchoInterpret : public TCaBaseNodeFomulateInterpret {
    KVLD_CLASS(TEchoInterpret, TCaBaseNodeFomulateInterpret)

public:
    // Overwrites Formula with the node text and appends each further argument after a "|". The bar
    // is noted in FSeenSteel because GetSteel() is empty again once the run is over.
    void Interpret(TArguments Args, std::string& Formula) override
    {
        ++FCalls;
        FSeenSteel = GetSteel();
        Formula = GetNodeText();
        // Starts at 1 because Args[0] is the node text, which GetNodeText() has already supplied:
        // the arguments "rest" and "右部长" give "rest|右部长".
        for (std::size_t i = 1; i < Args.size(); ++i)
            Formula += "|" + Args[i].AsString();
        // Raised only after the formula is written, so the failure comes in the middle of a run,
        // with the bar still set.
        if (FThrow)
            throw std::runtime_error("broken");
    }

    // Static because the factory makes the instances itself and a test may have none at hand. The
    // derived TOtherInterpret shares them.
    static inline int FCalls = 0;
    static inline bool FThrow = false;
    TCaBaseCompSteel* FSeenSteel = nullptr;
};
KVLD_DEFINE_CLASS_INLINE(TEchoInterpret, TCaBaseNodeFomulateInterpret, &kvld::NewOnHeap<TEchoInterpret>, {})

// A class derived from the echo, so that instances are kept by exact class.
class TOtherInterpret : public TEchoInterpret {
    KVLD_CLASS(TOtherInterpret, TEchoInterpret)
};
KVLD_DEFINE_CLASS_INLINE(TOtherInterpret, TEchoInterpret, &kvld::NewOnHeap<TOtherInterpret>, {})

constexpr const char* kFrameNode = "楼层框架梁单筋节点";
constexpr const char* kRoofNode = "屋面框架梁单筋节点";

class NodeFomulateInterpret : public TSteelCalcScene {
protected:
    void SetUp() override
    {
        TSteelCalcScene::SetUp();
        TEchoInterpret::FCalls = 0;
        TEchoInterpret::FThrow = false;
    }
    void TearDown() override
    {
        // The factory outlives the fixture, so a name left behind would reach later tests. All
        // three names are removed whether or not the test registered them.
        for (const char* name : {kFrameNode, kRoofNode, "端柱单筋节点"})
            GetNodeInterpretFactory().UnregisterClass(name);
        TSteelCalcScene::TearDown();
    }

    std::string Interpreted(TCaBaseSteelCalc& Calc, std::string_view Text)
    {
        const kvld::TVariant args[] = {std::string("左部长"), std::string()};
        // The starting text shows whether InterpretNode wrote anything: an empty result means that
        // it did, "unset" that it did not.
        std::string formula = "unset";
        Calc.InterpretNode(Text, args, formula);
        return formula;
    }
};

TEST_F(NodeFomulateInterpret, ANodeReferenceBecomesTheFormulaOfItsInterpreter)
{
    GetNodeInterpretFactory().RegisterClass(TEchoInterpret::StaticClassInfo(), kFrameNode);
    TCaBaseCompSteel& bar = BarOf("梁", "框架梁", "20");
    // The using-declaration makes SetCurSteel callable from the test, which needs to give the
    // calculator a bar.
    struct TCalc : TCaBaseSteelCalc {
        using TCaBaseSteelCalc::SetCurSteel;
    } calc;
    calc.SetCurSteel(&bar);
    // Blanks and the tab are trimmed, the name ends at the first "!", and the rest, "x!y", keeps
    // its own "!". The node text goes in front of the caller's arguments, each of which the echo
    // sets behind a "|".
    EXPECT_EQ(Interpreted(calc, std::string("  ") + kFrameNode + "!x!y \t"), "x!y|左部长|");
    auto* echo = dynamic_cast<TEchoInterpret*>(GetNodeInterpretFactory().CreateByNodeName(kFrameNode));
    ASSERT_NE(echo, nullptr);
    EXPECT_EQ(echo->FSeenSteel, &bar);
    // The shared instance lets the bar go after each use.
    EXPECT_EQ(echo->GetSteel(), nullptr);
}

TEST_F(NodeFomulateInterpret, TextsThatNameNoNodeComeBackTrimmed)
{
    GetNodeInterpretFactory().RegisterClass(TEchoInterpret::StaticClassInfo(), kFrameNode);
    TCaBaseSteelCalc calc;
    // A "!" alone makes no reference: a known node name must stand before it, so la+15*d!x and
    // !单筋节点 come back as they are. A registered name without "!" is also plain text. A known name
    // with "!" but no registered class yields an empty formula instead of its own text.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(" ") + kFrameNode + " ", kFrameNode},
        {" la+15*d!x ", "la+15*d!x"},
        {"!单筋节点", "!单筋节点"},
        {"", ""},
        // A node name whose class is not registered gives nothing.
        {std::string(kRoofNode) + "!x", ""},
        {"端柱单筋节点!", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Interpreted(calc, text), expected) << text;
    EXPECT_EQ(TEchoInterpret::FCalls, 0);
}

TEST_F(NodeFomulateInterpret, NamesOfOneClassShareOneInstance)
{
    TCaNodeInterptetFactory& factory = GetNodeInterpretFactory();
    factory.RegisterClass(TEchoInterpret::StaticClassInfo(), kFrameNode);
    factory.RegisterClass(TEchoInterpret::StaticClassInfo(), kRoofNode);
    factory.RegisterClass(TOtherInterpret::StaticClassInfo(), "端柱单筋节点");
    TCaBaseNodeFomulateInterpret* frame = factory.CreateByNodeName(kFrameNode);
    ASSERT_NE(frame, nullptr);
    // Instances are kept by class and not by name, so the second name must give the very same
    // pointer.
    EXPECT_EQ(factory.CreateByNodeName(kRoofNode), frame);
    TCaBaseNodeFomulateInterpret* other = factory.CreateByNodeName("端柱单筋节点");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, frame);
    EXPECT_STREQ(other->ClassName(), "TOtherInterpret");
    // Asked again after another class has got its instance, to show that the first one was kept
    // and not replaced.
    EXPECT_EQ(factory.CreateByNodeName(kRoofNode), frame);

    // The factory compares names exactly. Trimming is the calculator's work, so a trailing blank
    // is already an unknown name here.
    EXPECT_EQ(factory.FindClass("楼层框架梁单筋节点 "), nullptr);
    EXPECT_EQ(factory.CreateByNodeName("楼层框架梁单筋节点 "), nullptr);
    factory.UnregisterClass(kRoofNode);
    EXPECT_EQ(factory.FindClass(kRoofNode), nullptr);
    // Removing one name leaves the class reachable by its other name.
    EXPECT_EQ(factory.FindClass(kFrameNode), &TEchoInterpret::StaticClassInfo());
    // The name was freed just above, so what is refused is the class: TObject is no interpreter.
    EXPECT_THROW(factory.RegisterClass(TObject::StaticClassInfo(), kRoofNode), kvld::EAssertionFailed);
}

TEST_F(NodeFomulateInterpret, RunsInitInterpretAndClearEvenWhenInterpretRaises)
{
    // This interpreter lives on the stack and is not registered; a single run needs no factory.
    TEchoInterpret echo;
    TCaBaseCompSteel& bar = BarOf("梁", "框架梁", "20");
    const kvld::TVariant args[] = {std::string("rest"), std::string("右部长")};
    std::string formula;
    RunNodeInterpreter(echo, &bar, args, formula);
    EXPECT_EQ(formula, "rest|右部长");
    // The node text stays after the run, whereas the bar is let go. Only the bar could be deleted
    // while the interpreter still pointed at it.
    EXPECT_EQ(echo.GetNodeText(), "rest");
    EXPECT_EQ(echo.GetSteel(), nullptr);

    TEchoInterpret::FThrow = true;
    // The exception must reach the caller, and the bar must be released on that path too.
    EXPECT_THROW(RunNodeInterpreter(echo, &bar, args, formula), std::runtime_error);
    EXPECT_EQ(echo.GetSteel(), nullptr);

    TCaBaseNodeFomulateInterpret base;
    formula = "unset";
    // With no arguments there is no first one to take as node text. The base class then leaves
    // both the text and the formula empty, overwriting "unset".
    RunNodeInterpreter(base, &bar, {}, formula);
    EXPECT_EQ(formula, "");
    EXPECT_EQ(base.GetNodeText(), "");
}

TEST_F(NodeFomulateInterpret, NodePictureTextsComeFromTheNodeSettings)
{
    AddNode(kFrameNode, "是", "1021");
    AddNode(kRoofNode, "否", "1000");
    // The setting 是 or 否 becomes True or False, and the picture number follows after "!". A node
    // without settings gives an empty text.
    EXPECT_EQ(TCaBaseNodeFomulateInterpret::GetNodeBlendAndPicNo(kFrameNode), "True!1021");
    EXPECT_EQ(TCaBaseNodeFomulateInterpret::GetNodeBlendAndPicNo(kRoofNode), "False!1000");
    EXPECT_EQ(TCaBaseNodeFomulateInterpret::GetNodeBlendAndPicNo("端柱单筋节点"), "");
}

} // namespace
