#include "BusiModel/Shapes/unCaShapeGraphicFactory.h"

#include "BusiModel/ParamShapes/unCaDigitizerType.h"
#include "BusiModel/Shapes/unCaShapeData.h"
#include "BusiModel/Shapes/unCaShapeNone.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Graphic classes under the names the factory is asked for: it maps names only.
template <const char* Name> const kvld::TShapeGraphicClass* NamedClass()
{
    // Function statics exist once per template argument, so repeated calls for a name return the
    // same pointer. The pointer comparisons and the unregistering below rely on that.
    static const kvld::TClassInfo info{Name, &TCaShapeGraphic::StaticClassInfo(), nullptr, {}};
    static const kvld::TShapeGraphicClass record{&info, kvld::GraphicClassOf<TCaShapeNone>()->Create};
    return &record;
}
// Arrays with static storage are needed here because a string literal cannot be a template
// argument.
constexpr char kLine[] = "TCaShapeLine";
constexpr char kArea[] = "TCaShapeArea";
constexpr char kPoint[] = "TCaShapePoint";

TEST(TCaShapeGraphicFactory, KeepsClassesSortedAndRefusesDuplicates)
{
    TCaShapeGraphicFactory factory;
    EXPECT_EQ(factory.IndexOfName("TCaShapeLine"), -1);
    EXPECT_EQ(factory.RegisterClass(NamedClass<kLine>()), 0);
    EXPECT_EQ(factory.RegisterClass(NamedClass<kPoint>()), 1);
    // Registration returns the sorted position: Area sorts before Line and Point, so it enters at
    // 0 and moves them up. A name already present gives -1 and leaves the count at 3.
    EXPECT_EQ(factory.RegisterClass(NamedClass<kArea>()), 0);
    EXPECT_EQ(factory.RegisterClass(NamedClass<kLine>()), -1);
    EXPECT_EQ(factory.GetCount(), 3);
    EXPECT_EQ(factory.GetClass(0), NamedClass<kArea>());
    EXPECT_EQ(factory.GetClass(3), nullptr);
    EXPECT_EQ(factory.GetClass(-1), nullptr);

    // Lookup ignores case but compares whole names, so the shortened "TCaShapeLin" finds nothing.
    for (const char* name : {"tcashapeline", "TCASHAPELINE", "TCaShapeLine"})
        EXPECT_EQ(factory.FindClass(name), NamedClass<kLine>()) << name;
    EXPECT_EQ(factory.FindClass("TCaShapeLin"), nullptr);

    factory.UnregisterClass(NamedClass<kLine>());
    EXPECT_EQ(factory.GetCount(), 2);
    EXPECT_EQ(factory.FindClass("TCaShapeLine"), nullptr);
}

TEST(TCaShapeGraphicFactory, CreatesOverDataOnlyForKnownNames)
{
    TCaShapeGraphicFactory factory;
    factory.RegisterClass(NamedClass<kLine>());
    auto data = kvld::MakeObject<TCaShapeData>();
    EXPECT_EQ(factory.CreateByName(nullptr, "TCaShapeLine"), nullptr);
    EXPECT_EQ(factory.CreateByName(data.get(), "TCaShapeSegment"), nullptr);
    // The caller owns the created graphic, while the data stays with its own holder, declared
    // earlier and so destroyed later.
    std::unique_ptr<TCaShapeGraphic> graphic(factory.CreateByName(data.get(), "tcashapeline"));
    ASSERT_NE(graphic, nullptr);
    EXPECT_EQ(graphic->GetData(), data.get());
}

TEST(TCaShapeGraphicFactory, SingleFactoryKnowsTheEmptyGraphic)
{
    kvld::RegisterShapeGraphicClasses();
    // The shared factory may already hold classes, so the test compares two counts and expects no
    // fixed number.
    const int count = GetShapeGraphicFactory().GetCount();
    kvld::RegisterShapeGraphicClasses();
    EXPECT_EQ(GetShapeGraphicFactory().GetCount(), count);
    EXPECT_EQ(GetShapeGraphicFactory().FindClass("TCaShapeNone"), kvld::GraphicClassOf<TCaShapeNone>());
}

TEST(TCaShapeGraphicFactory, GraphicClassOfANewPlanShape)
{
    struct Case {
        int Type;
        bool Round;
        const char* Name;
    };
    const Case cases[] = {
        {DtNone, false, "TCaShapeNone"},          {DtPoint, true, "TCaShapePoint"},
        {DtLines, false, "TCaShapeLine"},         {DtSegment, false, "TCaShapeSegment"},
        {DtArea, false, "TCaShapeArea"},          {DtArea, true, "TCaShapeAreaRound"},
        {DtLineArea, false, "TCaShapeLineArea"},  {DtLineArea, true, "TCaShapeLineAreaRound"},
        {DtBoardSteelLine, true, "TCaShapeSteelLine"}, {DtSpanBoardSteelLine, false, "TCaShapeSpanSteelLine"},
        {DtNote, false, "TCaShapeNote"},          {9, false, "TCaShapeNone"},
        {-1, true, "TCaShapeNone"},
    };
    // The round flag changes the name for DtArea and DtLineArea; the types 9 and -1 fall back to
    // the empty graphic.
    for (const Case& c : cases)
        EXPECT_STREQ(kvld::GraphicClassNameFor(c.Type, c.Round), c.Name) << c.Type << " " << c.Round;
}

} // namespace
