/*
 * Checks how the position texts of a shape's vertices are joined into one text such as "A轴 /
 * 1轴～3轴", and what the proxy answers when no text can be built. TCannedPosition replaces only the
 * lookup of a vertex, so the choice of vertices by category and the joining run without a real
 * net.
 */
#include "BusiModel/AxisNet/unCaShapePosition.h"

#include "BusiModel/AxisNet/unCaShapePositionProxy.h"
#include "BusiModel/Geometry/unCaPointList.h"
#include "BusiModel/Shapes/unCaDrawingShape.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace {

// Vertex texts by X, located in the net NetName.
class TCannedPosition : public TCaLinePosition {
public:
    std::map<double, std::string> Texts;
    std::string Net = "轴网1";

protected:
    std::string VertexText(double X, double) override
    {
        // Set on each lookup because the net's name also decides how the texts are joined.
        SetNetName(Net);
        return Texts[X];
    }
};

struct PositionTest : ::testing::Test {
    std::unique_ptr<TCaDrawingShape> Shape = kvld::MakeObject<TCaDrawingShape>();
    TCannedPosition Position;

    std::string TextOf(const char* Category, std::initializer_list<std::string> Texts)
    {
        // Vertices stand at X = 0, 1, 2 and so on, which a double holds exactly, so each text is
        // found again by its X.
        double x = 0;
        for (const std::string& text : Texts) {
            Shape->GetPointList()->AddXY(nullptr, x, 0);
            Position.Texts[x++] = text;
        }
        Position.SetGraphic(Shape->GetShapeGraphic());
        Position.SetCategory(Category);
        return Position.GetAxisText();
    }
};

} // namespace

TEST(BuildRange, JoinsTheSortedHalvesWithHyphenatedOnesFirst)
{
    struct Case {
        std::vector<std::string> Texts;
        bool Second;
        const char* Range;
    };
    // Second selects the half after the slash. Halves sort as text, so 10 comes before 2, and
    // equal ones shrink to a single name. One text alone gives no range, a text without a slash is
    // passed over, and a leading bracket is dropped.
    const Case cases[] = {
        {{"A轴/1轴", "A轴/3轴"}, true, "1轴～3轴"},
        {{"A轴/1轴", "A轴/3轴"}, false, "A轴"},
        {{"A轴/1轴", "A轴/1轴"}, true, "1轴"},
        {{"A轴/1轴", "A轴/1-1轴", "A轴/2轴"}, true, "1-1轴～2轴"},
        {{"A轴/1-1轴", "A轴/1轴", "A轴/2轴"}, true, "1-1轴～2轴"},
        {{"A轴/2轴", "A轴/10轴"}, true, "10轴～2轴"},
        {{"A轴/2轴"}, true, ""},
        {{"无轴线", "A轴/2轴"}, false, "A轴"},
        {{"(B轴/1轴", "C轴/1轴"}, false, "B轴～C轴"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kvld::BuildRange(c.Texts, c.Second), c.Range) << c.Texts.front();
}

TEST_F(PositionTest, ABeamTakesItsEnds)
{
    // Only the first and last vertices count; the middle one would otherwise stretch the result to
    // B轴 and 9轴.
    EXPECT_EQ(TextOf("梁", {"A轴/1轴", "B轴/9轴", "A轴/3轴"}), "A轴 / 1轴～3轴");
}

TEST_F(PositionTest, AnAreaTakesEveryVertex)
{
    EXPECT_EQ(TextOf("板", {"A轴/1轴", "C轴/1轴", "C轴/3轴", "A轴/3轴"}), "A轴～C轴 / 1轴～3轴");
}

TEST_F(PositionTest, TheAuxiliaryNetJoinsTheEndTextsAsTheyAre)
{
    Position.Net = "辅轴";
    EXPECT_EQ(TextOf("梁", {"P", "Q"}), "FZ:P ～ Q");
}

TEST_F(PositionTest, ABeamWithOneVertexHasNoText) { EXPECT_EQ(TextOf("梁", {"A轴/1轴"}), ""); }

namespace {

class TFailingPosition : public TCaBasePosition {
public:
    std::string GetAxisText() override { throw std::runtime_error("broken net"); }
};
// Carries the name of the real line class, so a lookup by that name finds this one once it is
// registered.
const TPositionClass kFailing{"TCaLinePosition", [] { return std::unique_ptr<TCaBasePosition>(new TFailingPosition); }};

} // namespace

TEST(ShapePositionProxy, AnswersFalseWithoutAClassAndWhenBuildingFails)
{
    TCaShapePositionProxy proxy;
    std::string text = "kept";
    EXPECT_FALSE(proxy.BuildPositionText(nullptr, nullptr, "", "", 3, text));
    EXPECT_EQ(proxy.GetDigitizerType(), 3);
    EXPECT_EQ(text, "kept");
    // Here a class is found, so the call succeeds and overwrites the text, even though the result
    // is empty.
    EXPECT_TRUE(proxy.BuildPositionText(nullptr, nullptr, "", "", 1, text));
    EXPECT_EQ(text, "");

    TCaPositionFactory& factory = GetPositionFactory();
    // Kept so that the real class can be put back at the end. The factory is shared, and later
    // tests would otherwise get the failing class.
    const TPositionClass* line = factory.FindClass("TCaLinePosition");
    factory.UnregisterClass(line);
    factory.RegisterClass(&kFailing);
    text = "kept";
    // The exception thrown while building stays inside the proxy and becomes false, with the
    // caller's text untouched.
    EXPECT_FALSE(proxy.BuildPositionText(nullptr, nullptr, "", "梁", 2, text));
    EXPECT_EQ(text, "kept");
    factory.UnregisterClass(&kFailing);
    factory.RegisterClass(line);
}
