#pragma once
// Section-shape kinds: the measuring of a recognised section outline into the
// named parameter values ("b=400", "h=600") of the parameterized section of the
// same name. The kinds are registered by shape name in one factory; a caller
// creates the kind for the name it recognised, asks GetSectionParams for the
// values and copies the lines into the section's parameters.
#include "BusiModel/Cad/kvldCadDocument.h"
#include "BusiModel/Geometry/unCaGeometerTypes.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Name=value lines, in the order the kind appends them.
using TCaSectionParamLines = std::vector<std::string>;

class TCaBaseCADSectionParam {
public:
    virtual ~TCaBaseCADSectionParam() = default;

    // Appends the kind's default lines, then sets each value it can derive.
    // Piles are the pile centres of a pile cap (empty for a pillar).
    virtual void ComputeParams(const TArrayGPointF& Outline, TCaSectionParamLines& Params, bool IsPileCap,
                               const TArrayGPointF& Piles) const;
    // The centre of the bounding box; (0, 0) for 2 points or fewer.
    virtual GPointF GetBoxCentre(const TArrayGPointF& Outline) const;

    // The edges the line meets within the edge, the closing edge last.
    static TArrayGLineSeg EdgesCrossedByLine(const TArrayGPointF& Outline, const GLineEquation& Line);
};

// Decimal text of a length rounded to the nearest integer, halves to even.
std::string SectionValueText(double Value);
// The line "Name=..." of the list gets the value; a name not in the list is
// left alone.
void SetSectionParam(TCaSectionParamLines& Params, std::string_view Name, double Value);
void SetSectionParamText(TCaSectionParamLines& Params, std::string_view Name, const std::string& Text);
void AppendSectionParams(TCaSectionParamLines& Params, std::initializer_list<const char*> Lines);
// The length of the first outline edge that the perpendicular from the box
// centre onto Edge meets; Vertical tells whether that perpendicular is
// horizontal. Raises Message when nothing is crossed.
double CrossedLengthFor(const TCaBaseCADSectionParam& Kind, const TArrayGPointF& Outline, const GLineSeg& Edge,
                        bool* Vertical, const char* Message);

class TCaCADSectionShapeFactory {
public:
    using TKindMaker = std::function<std::unique_ptr<TCaBaseCADSectionParam>()>;

    // The upper-case form of a name; the registry itself matches exactly.
    virtual std::string GetKey(std::string_view Name) const;
    // An empty name is ignored; a name registered again takes the new kind.
    virtual void RegisterKind(TKindMaker Maker, const std::string& Name);
    virtual void UnregisterKind(const std::string& Name);
    // A new kind object for the name (exact match); nullptr when unregistered.
    virtual std::unique_ptr<TCaBaseCADSectionParam> CreateKind(std::string_view Name) const;
    virtual ~TCaCADSectionShapeFactory() = default;

    const TKindMaker* FindKindClass(std::string_view Name) const;

private:
    std::map<std::string, TKindMaker, std::less<>> Classes;
};

// The program's one factory, with every kind registered.
TCaCADSectionShapeFactory& GetCADSectionShapeFactory();

// The kind's values for the outline; with Scale set they are divided by the
// ratio of the sample's dimension text (Texts: text entities of the sample, the
// first one's insertion point placing it; Lines: its line entities).
void GetSectionParams(const TCaBaseCADSectionParam& Kind, const std::vector<kvld::cad::TCadEntity>& Texts,
                      const std::vector<kvld::cad::TCadEntity>& Lines, const TArrayGPointF& Outline,
                      TCaSectionParamLines& Params, bool Scale, bool IsPileCap, const TArrayGPointF& Piles);
// Drawing units per unit of the dimension text; 1 when no dimension line lies
// within 400 of the first text or the text is no integer.
double GetDimensionRatio(const std::vector<kvld::cad::TCadEntity>& Texts,
                         const std::vector<kvld::cad::TCadEntity>& Lines);

// The piles nearest to the line through Edge (within Tolerance of each other),
// sorted by X then Y; true when two or more.
bool PilesNearestToEdge(const GLineSeg& Edge, const TArrayGPointF& Piles, TArrayGPointF& Result, double Tolerance);

// Refines a generic "L形" outline (y upwards) into "L-a形" to "L-d形".
class TCaLagonShapeKind : public TCaBaseCADSectionParam {
public:
    void Classify(const TArrayGPointF& Outline, std::string& Name) const;
};
