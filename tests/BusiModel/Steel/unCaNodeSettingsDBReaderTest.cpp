// The node settings database reader: one search and the walk through the
// variants of a node kind, the fill of each variant, a reader without its
// database; and the shipped database against the shipped node settings.
#include "BusiModel/Steel/unCaNodeSettingsDBReader.h"

#include "BusiModel/Steel/unCaNodeDataItem.h"
#include "BusiModel/Steel/unCaNodeSettingList.h"
#include "support/NodeSettingsDatabase.h"
#include "Platform/Core/kvldEncoding.h"
#include "Platform/Graphics/kvldBitmap32.h"
#include "Platform/Graphics/unCaGdipImage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace {

// Gives two digits per byte, high half first, for use in a binary literal of the SQL script. The
// byte 0x0A becomes "0A".
std::string Hex(const std::string& Bytes)
{
    static const char* const kDigits = "0123456789ABCDEF";
    std::string text;
    // The bytes are taken as unsigned. A plain char may be negative from 0x80 on, and its shifted
    // value would then index outside the digits.
    for (const unsigned char c : Bytes) {
        text += kDigits[c >> 4];
        text += kDigits[c & 15];
    }
    return text;
}

// A 4 by 3 picture as a JPEG file's bytes.
std::string Jpeg()
{
    kvld::TBitmap32 bitmap(4, 3);
    bitmap.Clear(0xFFFF0000);
    return TCaGdipImage::SaveGraphicToJpegBytes(bitmap);
}

// Each test gets its own folder and a freshly made database, but the reader starts closed: a test
// opens it itself, which lets one test ask it before that.
struct NodeSettingsDatabase : ::testing::Test {
    void SetUp() override
    {
        FFile = FFolder.Path() / "NodeSettings.FDB";
        // Each Detail row begins with its variant number and the number of its Master row. Variant
        // 1 occurs under both nodes, so a number is unique just within its node, and a search that
        // ignored the node would bring in the slab's variant. The text is split in two so that the
        // picture's hex digits can be put between the quotes.
        kvld::test::CreateNodeSettingsDatabase(FFile, R"(
            INSERT INTO "Master" VALUES (1, '框架梁端支座节点');
            INSERT INTO "Master" VALUES (2, '板端支座节点');
            INSERT INTO "Detail" VALUES (1, 1, '弯锚', '弯折15d', 'L+15*d', -1, 0, '3021', x')"
                                                  + Hex(Jpeg()) + R"(');
            INSERT INTO "Detail" VALUES (2, 1, '直锚', '直锚Lae', 'L+Lae', 1, -1, '3011', NULL);
            INSERT INTO "Detail" VALUES (3, 1, '锚头', '加锚头', 'L', 0, 0, '3031', NULL);
            INSERT INTO "Detail" VALUES (1, 2, '板弯锚', '', 'L', 0, 0, '5021', NULL);
        )");
    }

    // Declared before the reader and so destroyed after it: the reader is gone before the folder
    // that holds its database is.
    kvld::test::TFbTestFolder FFolder;
    std::filesystem::path FFile;
    TCaNodeSettingsDBReader FReader;
};

} // namespace

TEST_F(NodeSettingsDatabase, ThreeVariantsComeFromOneSearchAndTwoSteps)
{
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(FReader.OpenDatabase(FFile));
    // Variants are collected by their number, so the test does not depend on the order in which
    // the search returns them.
    std::map<std::string, std::unique_ptr<TCaNodeDataItem>> found;
    auto item = kvld::MakeObject<TCaNodeDataItem>();
    ASSERT_TRUE(FReader.FindFirst("框架梁端支座节点", *item));
    // FindFirst has already filled the first item. The steps 0 and 1 each fetch one more, and the
    // step at 2 must find nothing, which makes three variants in all.
    for (int step = 0; step < 3; ++step) {
        // The number is read before the item is moved into the map, because the move leaves the
        // pointer empty. That is also why a new item is made before the next step.
        const std::string index = item->GetNodeIndex();
        found[index] = std::move(item);
        item = kvld::MakeObject<TCaNodeDataItem>();
        EXPECT_EQ(FReader.FindNext(*item), step < 2) << step;
    }
    ASSERT_EQ(found.size(), 3u);
    const TCaNodeDataItem& bent = *found.at("1");
    EXPECT_EQ(bent.GetNodeName(), "弯锚");
    EXPECT_EQ(bent.GetNodeDescribe(), "弯折15d");
    EXPECT_EQ(bent.GetNodeFormula(), "L+15*d");
    EXPECT_EQ(bent.GetPicNo(), "3021");
    // This variant stores -1 for the anchor and 0 for blended, the straight one below 1 and -1, so
    // both flags are seen with a value that means yes and one that means no.
    EXPECT_TRUE(bent.GetIsAnchor());
    EXPECT_FALSE(bent.GetIsBlended());
    EXPECT_EQ(bent.GetNodePicture().Width(), 4);
    EXPECT_EQ(bent.GetNodePicture().Height(), 3);
    const TCaNodeDataItem& straight = *found.at("2");
    EXPECT_FALSE(straight.GetIsAnchor()) << "only -1 means yes";
    EXPECT_TRUE(straight.GetIsBlended());
    EXPECT_EQ(straight.GetNodePicture().Width(), 0) << "a null picture leaves the drawing empty";
}

TEST_F(NodeSettingsDatabase, WithoutItsDatabaseTheReaderFindsNothing)
{
    ASSERT_FALSE(HasFatalFailure());
    auto item = kvld::MakeObject<TCaNodeDataItem>();
    EXPECT_FALSE(FReader.FindFirst("框架梁端支座节点", *item)) << "never opened";
    // A step without a successful search before it finds nothing, both on a reader never opened
    // and after the unknown node below.
    EXPECT_FALSE(FReader.FindNext(*item));
    EXPECT_FALSE(FReader.OpenDatabase(FFolder.Path() / "missing.FDB"));
    EXPECT_FALSE(FReader.FindFirst("框架梁端支座节点", *item));
    // A failed opening must not leave a new, empty database behind.
    EXPECT_FALSE(std::filesystem::exists(FFolder.Path() / "missing.FDB"));
    // The same reader opens the real database after the failure, so a failed opening does not
    // spoil it for later use.
    ASSERT_TRUE(FReader.OpenDatabase(FFile));
    EXPECT_FALSE(FReader.FindFirst("没有的节点", *item));
    EXPECT_FALSE(FReader.FindNext(*item));
}

// A default is the variant its picture number names: the first for every node
// but the opening node, whose default bends the bars 10d (its construction 2),
// and the raft's node at caps and footings, whose default runs a bar through a
// narrow one (its 节点2).
TEST(ShippedNodeSettings, TheDefaultsNameTheVariantOfTheShippedDatabaseTheirPictureNumberGives)
{
    const std::filesystem::path resources(KVLD_RESOURCES);
    // Opened as binary so that the script reaches the database with its line ends as stored.
    std::ifstream in(resources / "nodesettings" / "NodeSettings.sql", std::ios::binary);
    const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A stream that could not be opened gives an empty text and no error, so a missing script
    // would otherwise go on unnoticed.
    ASSERT_FALSE(script.empty());
    kvld::test::TFbTestFolder folder;
    kvld::test::CreateDatabase(folder.Path() / "NodeSettings.FDB", script);
    // A fatal assertion inside a helper leaves just the helper. This check stops the test when the
    // database could not be made.
    ASSERT_FALSE(HasFatalFailure());
    TCaNodeSettingsDBReader reader;
    ASSERT_TRUE(reader.OpenDatabase(folder.Path() / "NodeSettings.FDB"));
    auto defaults = kvld::MakeObject<TCaNodeSettingList>();
    ASSERT_EQ(defaults->LoadFromFile(resources / "系统数据" / "钢筋数据" / "节点设置.xml"), 0);
    ASSERT_GT(defaults->GetCount(), 0);
    int withVariants = 0;
    for (int i = 0; i < defaults->GetCount(); ++i) {
        const TCaNodeSettingParam& node = *defaults->GetRow(i);
        const std::string name = node.GetField(TNodeField::Node);
        auto variant = kvld::MakeObject<TCaNodeDataItem>();
        // A node the database does not know has nothing to choose from, so its default must not
        // name a picture either.
        if (!reader.FindFirst(name, *variant)) {
            EXPECT_EQ(node.GetField(TNodeField::NodePicture), "") << name;
            continue;
        }
        ++withVariants;
        const std::string picture = node.GetField(TNodeField::NodePicture);
        const bool secondByDefault =
            name == "水平钢筋遇洞口或端部无节点构造" || name == "筏形基础钢筋遇承台/独基/承台梁/基础联系梁/条基构造";
        EXPECT_EQ(picture, secondByDefault ? "2" : "1") << name;
        // Steps on until the variant has the default's number; the work is done in the condition.
        // For "2", a first variant "1" leads to one step. When the variants run out the loop ends
        // as well, and the assertion below tells the two cases apart.
        while (variant->GetNodeIndex() != picture && reader.FindNext(*variant)) {
        }
        ASSERT_EQ(variant->GetNodeIndex(), picture) << name;
        EXPECT_EQ(node.GetField(TNodeField::DispName), variant->GetNodeName()) << name;
        EXPECT_EQ(node.GetField(TNodeField::DefValue), variant->GetNodeName()) << name;
        // Carriage returns are taken out of the database's formula so that a different style of
        // line ends does not count as a different formula.
        std::string formula = variant->GetNodeFormula();
        std::erase(formula, '\r');
        EXPECT_EQ(node.GetField(TNodeField::NodeFormula), formula) << name;
        EXPECT_EQ(node.GetField(TNodeField::PicNo), variant->GetPicNo()) << name;
        EXPECT_GT(variant->GetNodePicture().Width(), 0) << name;
    }
    // Nodes without variants are skipped above, so a lower limit keeps the test from passing when
    // hardly any node was compared.
    EXPECT_GE(withVariants, 21) << "every kind has a node with drawings";
}

// Every node the shipped node formula rules send a bar to
// ("…单筋节点!<node>") offers its constructions, so that the page "节点设置"
// has something to choose for each node the calculation consults.
TEST(ShippedNodeSettings, EveryNodeTheRulesNameHasItsConstructions)
{
    const std::filesystem::path resources(KVLD_RESOURCES);
    std::ifstream in(resources / "nodesettings" / "NodeSettings.sql", std::ios::binary);
    const std::string script{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    kvld::test::TFbTestFolder folder;
    kvld::test::CreateDatabase(folder.Path() / "NodeSettings.FDB", script);
    ASSERT_FALSE(HasFatalFailure());
    TCaNodeSettingsDBReader reader;
    ASSERT_TRUE(reader.OpenDatabase(folder.Path() / "NodeSettings.FDB"));
    std::ifstream rulesIn(resources / "系统数据" / "钢筋数据" / "钢筋节点公式规则.rul", std::ios::binary);
    // The rules are stored in GBK. They are converted first because both the mark and the names
    // asked of the reader are compared as UTF-8.
    const std::string rules =
        kvld::GbkToUtf8(std::string{std::istreambuf_iterator<char>(rulesIn), std::istreambuf_iterator<char>()});
    constexpr std::string_view kMark = "单筋节点!";
    int named = 0;
    // The search goes on one byte after the last hit, and the mark contains no second start of
    // itself, so each mention is met once.
    for (std::size_t at = rules.find(kMark); at != std::string::npos; at = rules.find(kMark, at + 1)) {
        const std::size_t start = at + kMark.size();
        // The node's name runs from the mark to the next "<": "单筋节点!圈梁拐角节点<" gives "圈梁拐角节点".
        // Without a "<" the length is huge, and substr cuts it at the end of the text.
        const std::string node = rules.substr(start, rules.find('<', start) - start);
        auto variant = kvld::MakeObject<TCaNodeDataItem>();
        EXPECT_TRUE(reader.FindFirst(node, *variant)) << node;
        ++named;
    }
    // Mentions are counted, so a node named twice counts twice. The limit also fails the test when
    // the rules could not be read and the loop never ran.
    EXPECT_GE(named, 12);
}
