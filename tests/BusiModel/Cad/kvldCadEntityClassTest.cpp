/*
 * Checks the class names given to CAD entities, their chains of parents, and the making of an
 * entity from such a name. EveryRecord() supplies a DXF text with one record of each kind; ReadDxf
 * turns it into a document, and CadClassOf finds the class of each entity read. One test also
 * writes the document out and reads it again to see which entities survive. The tests address
 * entities by index, so they depend on the order of the records in that text.
 */
#include "BusiModel/Cad/kvldCadEntityClass.h"

#include "BusiModel/Cad/kvldDxfReader.h"
#include "BusiModel/Cad/kvldDxfWriter.h"
#include "CadTestSupport.h"
#include "Platform/Core/kvldAsciiCase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kvld::cad;

namespace {

// One record of each kind the drawing model tells apart, in model space, and
// an attribute definition inside block B.
std::string EveryRecord()
{
    test::TDxfWriter w;
    w(0, "SECTION")(2, "BLOCKS")(0, "BLOCK")(8, "0")(2, "B")(70, "0")(10, 0.0)(20, 0.0)(30, 0.0)(3, "B");
    // The definition comes before the line, so it is entity 0 of the block and the line is entity
    // 1. Of its three strings, the one under code 1 is expected as the entity's Text.
    w(0, "ATTDEF")(8, "0")(10, 1.0)(20, 2.0)(30, 0.0)(40, 2.5)(1, "DEFAULT")(3, "PROMPT")(2, "TAG")(70, "0");
    w.Line("0", 0, 0, 5, 0);
    w(0, "ENDBLK")(8, "0")(0, "ENDSEC");
    w(0, "SECTION")(2, "ENTITIES");
    // From here the order fixes the indices used below: 0 line, 1 light polyline, 2 polyline, 3
    // text, 4 multi-line text.
    w.Line("A", 0, 0, 10, 0);
    w(0, "LWPOLYLINE")(8, "A")(90, "2")(70, "0")(10, 0.0)(20, 0.0)(10, 5.0)(20, 5.0);
    // This older form of polyline keeps its vertices in separate VERTEX records up to SEQEND. The
    // point in the header record is not a vertex.
    w(0, "POLYLINE")(8, "A")(66, "1")(70, "0")(10, 0.0)(20, 0.0)(30, 0.0);
    w(0, "VERTEX")(8, "A")(10, 1.0)(20, 1.0)(30, 0.0)(0, "VERTEX")(8, "A")(10, 2.0)(20, 3.0)(30, 0.0);
    w(0, "SEQEND")(8, "A");
    w(0, "TEXT")(8, "A")(10, 0.0)(20, 0.0)(30, 0.0)(40, 2.0)(1, "T");
    w(0, "MTEXT")(8, "A")(10, 0.0)(20, 0.0)(30, 0.0)(40, 2.0)(1, "M");
    w(0, "CIRCLE")(8, "A")(10, 0.0)(20, 0.0)(30, 0.0)(40, 3.0);
    w(0, "ARC")(8, "A")(10, 0.0)(20, 0.0)(30, 0.0)(40, 3.0)(50, 0.0)(51, 90.0);
    w(0, "INSERT")(8, "A")(2, "B")(10, 0.0)(20, 0.0)(30, 0.0);
    w(0, "ENDSEC")(0, "EOF");
    return w.Text();
}

std::vector<std::string> Chain(const TCadClass& Class)
{
    std::vector<std::string> names;
    // The walk begins with the class itself and ends at the root, whose Parent is null, so the
    // names run from the most special to the most general.
    for (const TCadClass* c = &Class; c; c = c->Parent)
        names.emplace_back(c->Name);
    return names;
}

} // namespace

TEST(CadEntityClass, EveryRecordReadsAsItsOwnClassWithItsParents)
{
    const TCadDocument d = ReadDxf(EveryRecord());
    std::vector<std::string> names;
    for (const TCadEntity& e : d.Entities)
        names.emplace_back(CadClassOf(e).Name);
    EXPECT_EQ(names, (std::vector<std::string>{"TsgDXFLine", "TsgDXFLWPolyline", "TsgDXFPolyline", "TsgDXFText",
                                               "TsgDXFMText", "TsgDXFCircle", "TsgDXFArc", "TsgDXFInsert"}));
    // Both VERTEX records went into the polyline as points; neither they nor SEQEND became
    // entities, which would have shifted the indices after it.
    EXPECT_EQ(d.Entities[2].Points.size(), 2u);

    const TCadBlock& block = d.Blocks[d.FindBlock("B")];
    ASSERT_EQ(block.Entities.size(), 2u);
    const TCadEntity& attdef = block.Entities[0];
    EXPECT_EQ(CadClassOf(attdef).Name, "TsgDXFAttdef");
    EXPECT_EQ(attdef.Text, "DEFAULT");
    EXPECT_EQ(CadClassOf(block.Entities[1]).Name, "TsgDXFLine");

    // The light polyline descends from the ordinary one, so a question about TsgDXFPolyline covers
    // both kinds.
    EXPECT_EQ(Chain(CadClassOf(d.Entities[1])),
              (std::vector<std::string>{"TsgDXFLWPolyline", "TsgDXFPolyline", "TsgCADBasePolyline", "TsgDXFPenLine",
                                        "TsgDXFEntity"}));
    EXPECT_EQ(Chain(CadClassOf(d.Entities[0])),
              (std::vector<std::string>{"TsgDXFLine", "TsgDXFPenLine", "TsgDXFEntity"}));
    EXPECT_EQ(Chain(CadClassOf(attdef)), (std::vector<std::string>{"TsgDXFAttdef", "TsgDXFText", "TsgDXFEntity"}));
    EXPECT_EQ(CadBlockClass().Name, "TsgDXFBlock");
}

TEST(CadEntityClass, DescentIsAskedByNameInAnyCase)
{
    const TCadDocument d = ReadDxf(EveryRecord());
    EXPECT_TRUE(InheritsFrom(CadClassOf(d.Entities[1]), "tsgdxfpolyline"));
    EXPECT_TRUE(InheritsFrom(CadClassOf(d.Entities[4]), "TsgDXFText"));
    // Descent runs one way: a multi-line text is a text, but a text is not a multi-line text.
    EXPECT_FALSE(InheritsFrom(CadClassOf(d.Entities[3]), "TsgDXFMText"));
    // A line and a polyline meet only at TsgDXFPenLine, which lies above the polyline base.
    EXPECT_FALSE(InheritsFrom(CadClassOf(d.Entities[0]), "TsgCADBasePolyline"));
}

TEST(CadEntityClass, AttributeDefinitionsAreNeitherDrawnNorWritten)
{
    const TCadDocument d = ReadDxf(EveryRecord());
    // The block had two entities when first read. After the round trip only the line is left, and
    // it has moved from index 1 to 0.
    const TCadDocument again = ReadDxf(WriteDxf(d, "b", "c"));
    const TCadBlock& block = again.Blocks[again.FindBlock("B")];
    ASSERT_EQ(block.Entities.size(), 1u);
    EXPECT_EQ(block.Entities[0].Kind, TCadEntityKind::Line);
}

// Class names are data: an entity made by name answers that class, and only
// classes an entity can be of are made.
TEST(CadEntityClass, AnEntityIsMadeOfAClassByItsName)
{
    for (const char* name : {"TsgDXFPoint", "TsgDXFLine", "tsgdxfpolyline", "TsgDXFLWPolyline", "TsgDXFCircle",
                             "TsgDXFArc", "TsgDXFText", "TSGDXFMTEXT", "TsgDXFAttdef", "TsgDXFInsert"}) {
        const std::optional<TCadEntity> made = NewEntityOfClass(name);
        ASSERT_TRUE(made) << name;
        // The comparison ignores case because some names are given in other spellings, while the
        // class answers with its own.
        EXPECT_TRUE(kvld::SameText(CadClassOf(*made).Name, name)) << name;
        // Only the class is settled at this stage; the new entity has no points until a caller
        // adds them.
        EXPECT_TRUE(made->Points.empty());
    }
    // Shared parent classes such as TsgDXFPenLine have names but no entities of their own, and a
    // block is not an entity either. These requests give an empty optional.
    for (const char* name : {"TsgDXFEntity", "TsgDXFPenLine", "TsgCADBasePolyline", "TsgDXFBlock", "TsgDXFSpline", ""})
        EXPECT_FALSE(NewEntityOfClass(name)) << name;
}
