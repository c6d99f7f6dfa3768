#pragma once
// A building turns one product of the IFC exchange file into the project's
// content: the framework's per-product state, the plan outline joined from the
// product's upward faces, the text routines that read annotated property
// values, and the manual-input item a product becomes when it cannot be placed.
// Buildings live outside the undo pages: the maker holds them for one import.
#include "BusiModel/Ifc/kvldIfcImportTally.h"
#include "Platform/Core/TObject.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TCaBaseParameterizeShape;
class TCaBluePrint;
class TCaBluePrintComponent;
class TCaComponent;
class TCaComponentSet;
class TCaDigitizerShape;
class TCaImageMediator;
class TCaPoint;
class TCaProject;

namespace kvld {

// A point of a product's outline: millimetres relative to the grid origin,
// with the plan's y axis.
struct TIfcPoint {
    double X = 0;
    double Y = 0;
    double Z = 0;
};
using TIfcPointList = std::vector<TIfcPoint>;

// Where a triangle joins an outline: its vertex that is not on the shared edge,
// and the outline index at which that vertex goes in.
struct TIfcSharedEdge {
    TIfcPoint Vertex;
    std::size_t InsertAt = 0;
};

// The centre line of a band-like outline of Width: an even number of points,
// each edge paired with a later edge parallel to it (0.01) at Width (0.01);
// the midpoints of the paired ends, sorted, duplicates within 0.01 dropped.
// Fewer than 2 points when the outline is no such band.
std::vector<TIfcPoint> CentreLine(const TIfcPointList& Outline, double Width);
// The width of a band-like outline: the least distance between two parallel
// edges at which CentreLine finds a centre line; none for no such outline.
std::optional<double> BandWidth(const TIfcPointList& Outline);

// The plane A·x + B·y + z + D = 0 through the first three points; nullopt
// for fewer, collinear points or a vertical plane.
struct TIfcPlane {
    double A = 0;
    double B = 0;
    double D = 0;
};
std::optional<TIfcPlane> PlaneThrough(const TIfcPointList& Points);

// The first outline edge (the last one closing to point 0) that a triangle
// edge covers in either direction, ends within 0.1 in x and y; nullopt when
// none does or the triangle has fewer than three points.
std::optional<TIfcSharedEdge> FindSharedEdge(const TIfcPointList& Outline, const TIfcPointList& Triangle);

} // namespace kvld

class TCaBaseBuilding : public TObject {
    KVLD_CLASS(TCaBaseBuilding, TObject)

public:
    TCaBaseBuilding() = default;
    ~TCaBaseBuilding() override;

    // The whole road for one product; nothing without product or project.
    virtual void Build(const nlohmann::json* Product, const nlohmann::json* Storey, TCaProject* Project);
    // Drops the per-product state and empties the outline.
    virtual void Reset();
    // The plan outline from "FaceList"; true when it has at least 3 points.
    virtual bool BuildOutline();

    void SetGridOrigin(double X, double Y);
    // The drawing board's mediator through which instances and shapes are made.
    void SetMediator(TCaImageMediator* Mediator) { FMediator = Mediator; }
    // Where the products recorded by hand or dropped and the openings lost are
    // counted; none by default.
    void SetTally(kvld::TIfcImportTally* Tally) { FTally = Tally; }
    double GetGridOriginX() const { return FGridOriginX; }
    double GetGridOriginY() const { return FGridOriginY; }
    // The IFC classes the building handles, matched without regard to case.
    const std::vector<std::string>& GetIfcClasses() const { return FIfcClasses; }
    bool HandlesIfcClass(std::string_view IfcClass) const;
    const kvld::TIfcPointList& GetOutline() const { return FOutline; }

    // The number the text starts with after any leading non-digits ("\X2\"
    // runs read as their characters), rounded to Digits decimals; 0 when the
    // digits copied read as no number.
    static double ExtractNumber(std::string_view Text, int Digits);
    // The trimmed text cut at its "\X2\" ... "\X0\" runs, each run decoded.
    static std::vector<std::string> SplitStepText(std::string_view Text);
    static std::string RemoveQuotes(std::string_view Text);
    static std::string NameBeforeLastColon(std::string_view Name);
    // A property value as a number: the text read as one, else ExtractNumber
    // with 3 decimals.
    static double PropertyNumber(const nlohmann::json& Value);

    // The first element of "PropertySet" named Name in any case; nullptr when
    // none (or without a property set).
    const nlohmann::json* FindProperty(std::string_view Name) const;
    // The elements of "PropertySet"; none without one.
    std::span<const nlohmann::json> Properties() const;
    // The height of the product's body (mm, "OverallHeight"): the size a
    // wall, beam or slab takes when its exporter names none; none without.
    std::optional<double> BodyHeight() const;
    std::string GetConcreteGrade() const;
    std::string GetBrickGrade() const;
    // Records the current product as a manual-input item of the project,
    // counted as such, or as dropped when it cannot be recorded (no property
    // set).
    void MakeManualInput();

protected:
    // The slots of the road, in their order.
    // The sheet of the storey ("GlobalID", any case), made current; nullptr when none.
    virtual TCaBluePrint* FindSheet(const nlohmann::json* Storey);
    // Builds the outline, then reuses a definition of the sheet's floor or
    // makes one from the system library; nullptr when neither.
    virtual TCaComponentSet* FindOrCreateComponentSet();
    // FindOrCreateComponentSet on the outline already built.
    TCaComponentSet* FindOrCreateDefinition();
    // The instance of the definition on the sheet with its plan shape and
    // section shape and its per-floor components.
    virtual bool CreateInstanceAndShape();
    // The outline into the plan shape by the shape's kind; false when refused.
    virtual bool PlaceShapePoints();
    // The class of the shape's vertices: the mediator's for the shape, a
    // plain digitizer point without a mediator.
    virtual const kvld::TClassInfo* GetPointClass();
    // The component's "说明" := the product's "Name".
    virtual void SetParameters();
    // The width of a line-like element: the number of the first property named
    // "ExtendToStructure" or "宽度"; 0 when none.
    virtual double GetLineWidth();
    virtual std::string GetSubClass() { return {}; }
    virtual std::string GetShapeClassName() { return "TCaCustomParameterizeShape"; }
    // False, with Found, when a candidate's section shape is of the class.
    virtual bool NeedsNewComponentSet(const std::vector<TCaComponentSet*>& Candidates, std::string_view ShapeClass,
                                      TCaComponentSet*& Found);
    // Tells the shape's change and writes the section size.
    virtual void FinishShape();
    // Footings keep only the highest level of their faces.
    virtual bool KeepsHighestFacesOnly() const { return false; }
    // The faces of "FaceList" in plan millimetres (only the highest level
    // when the kind asks for it).
    std::vector<kvld::TIfcPointList> ReadFaces() const;
    // The faces joined at shared edges into outlines: into one, or none when a
    // face does not join it; with Several, each group of joined faces its own.
    static std::vector<kvld::TIfcPointList> JoinFaces(std::vector<kvld::TIfcPointList> Faces, bool Several);
    void SetOutline(kvld::TIfcPointList Outline) { FOutline = std::move(Outline); }

    // A section-shape parameter by code as a number; false when the shape has
    // none that reads as one.
    static bool SectionNumber(TCaBaseParameterizeShape* Shape, std::string_view Code, double& Value);
    static void SetSectionNumber(TCaBaseParameterizeShape* Shape, std::string_view Code, double Value);
    // Whether the candidate's section is of the class with "b" and "h" equal to
    // B and H (0.01).
    static bool HasSection(TCaComponentSet& Candidate, std::string_view ShapeClass, double B, double H);
    // The grade text of the definition's current template.
    static std::string TemplateText(TCaComponentSet& Definition, std::string_view Code);

    // A figure the section pattern recogniser names and the section-shape
    // class that stands for it.
    struct TFigureClass {
        std::string_view Figure;
        const char* ShapeClass;
    };
    // The class of the figure the recogniser names the outline's plan points
    // by; empty when the table has no such figure.
    std::string RecognizedShapeClass(std::span<const TFigureClass> Figures) const;
    // The second sub-class that also names candidates (beams' category).
    void SetSecondSubClass(std::string_view Value) { FSecondSubClass = Value; }
    // b and h from the properties "b" and "h"; false unless both are numbers.
    bool GetSectionSize(double& B, double& H) const;
    // The grade of the product into the template's "砼强度等级" when the
    // component has that parameter.
    void ApplyConcreteGrade();
    // The brick and mortar grades of "标记" into the template when the
    // component has "砖强度等级".
    void ApplyMasonryGrades();
    // The failed product's plan shape leaves the sheet (and its instance the
    // project), its new definition goes, and it is recorded by MakeManualInput.
    void DropAndRecord();
    // DropAndRecord without the manual-input item.
    void RemovePlaced();
    // The placed instance's drawn shape rebuilt from its section, its change
    // told; nothing once the product was dropped.
    void RegenerateShape();
    // The definition stays when the product fails later: instances placed
    // before use it.
    void KeepDefinition() { FNewDefinition = false; }
    // The placed shapes under (X, Y) on every sheet of the sheet's floor, in
    // the drawing board's hit order, the product's own shape left out.
    std::vector<TCaDigitizerShape*> PlacedShapesAt(double X, double Y) const;
    // Point, a hosted vertex, hangs on Host between the host's first and last
    // vertices; false when it is no hosted vertex or the host has none.
    static bool HangOnHost(TCaDigitizerShape& Host, TCaPoint* Point);
    TCaImageMediator* GetMediator() const { return FMediator; }
    TCaBluePrint* GetSheet() const { return FSheet; }
    void SetSheet(TCaBluePrint* Sheet) { FSheet = Sheet; }
    void SetDefinition(TCaComponentSet* Definition) { FDefinition = Definition; }
    TCaComponentSet* GetDefinition() const { return FDefinition; }
    TCaComponent* GetComponent() const { return FComponent; }
    // The section shape of the placed component; nullptr when none.
    TCaBaseParameterizeShape* PlacedSection() const;
    // A section-shape parameter of the definition (which later products
    // compare with) and of the placed component's copy.
    void SetSectionsNumber(std::string_view Code, double Value);
    TCaDigitizerShape* GetShape() const { return FShape; }
    const std::string& GetCurrentSubClass() const { return FSubClass; }
    void AddIfcClass(std::string_view IfcClass) { FIfcClasses.emplace_back(IfcClass); }
    const nlohmann::json* GetProduct() const { return FProduct; }
    TCaProject* GetProject() const { return FProject; }
    void Remember(const nlohmann::json* Product, TCaProject* Project);
    // Remembers the product for one Build; every exit of it ends with Reset.
    class TProductScope {
    public:
        TProductScope(TCaBaseBuilding& Building, const nlohmann::json* Product, TCaProject* Project)
            : FBuilding(Building)
        {
            FBuilding.Remember(Product, Project);
        }
        ~TProductScope() { FBuilding.Reset(); }
        TProductScope(const TProductScope&) = delete;
        TProductScope& operator=(const TProductScope&) = delete;

    private:
        TCaBaseBuilding& FBuilding;
    };
    // The product's "Name"; empty when it has none.
    std::string ProductName() const;
    // The current product is an opening that cuts nothing; a recess that is
    // not cut through its slab.
    void TallyOpeningLost();
    void TallyRecess();

private:
    // MakeManualInput's record; false when nothing could be recorded.
    bool RecordManualInput();

    const nlohmann::json* FProduct = nullptr;
    TCaProject* FProject = nullptr;
    kvld::TIfcPointList FOutline;
    TCaImageMediator* FMediator = nullptr;
    kvld::TIfcImportTally* FTally = nullptr;
    TCaBluePrint* FSheet = nullptr;
    TCaComponentSet* FDefinition = nullptr;
    TCaBluePrintComponent* FInstance = nullptr;
    TCaComponent* FComponent = nullptr;
    TCaDigitizerShape* FShape = nullptr;
    std::string FSubClass;
    std::string FSecondSubClass;
    bool FNewDefinition = false;
    double FGridOriginX = 0;
    double FGridOriginY = 0;
    std::vector<std::string> FIfcClasses;
};
