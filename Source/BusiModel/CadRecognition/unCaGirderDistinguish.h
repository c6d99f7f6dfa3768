#pragma once
// The beam recognition engine: while the user picks on the CAD backdrop it
// collects whole layers of beam edge lines, label texts and label leader
// lines into its recognition list; when the command executes it runs the
// recognition and hands back the beams and the girder sets of their labels.
#include "BusiModel/CadRecognition/unCaBeamDistinguishList.h"
#include "BusiModel/CadRecognition/unCaCADDistinguishBase.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TCaGirderLable;

class TCaGirderDistinguish : public TCaCADDistinguishBase {
    KVLD_CLASS(TCaGirderDistinguish, TCaCADDistinguishBase)

public:
    // How far from a line a pick still takes it, in drawing units.
    static constexpr double kLinePickReach = 300;
    // What CollectLayerLines gathers: lines of the blocks' definitions, or
    // lines and polylines of model space.
    static constexpr int kBlockLines = 1;
    static constexpr int kModelSpaceLines = 2;

    explicit TCaGirderDistinguish(TObject* Command);
    ~TCaGirderDistinguish() override;

    void EnsureList();
    void FreeList();
    kvld::girder::TCaDistinguishList* GetList() const { return FList.get(); }

    // Passed on to the list; a maximum width of 0 becomes 500.
    void SetMaxWidth(int Value);
    void SetLeaderExtend(int Value);
    void SetSupportExtend(int Value);
    void SetBeamExtend(int Value);

    // The entity at the drawing point, its layer collected as edges, labels or
    // leaders; nothing for other kinds of entity.
    std::optional<kvld::cad::TCadEntityHandle> PickEntity(double X, double Y);
    std::optional<kvld::cad::TCadEntityHandle> PickSample(double X, double Y) override { return PickEntity(X, Y); }
    void GetTextInRect(const kvld::TCadRect& Rect, std::string& Text) override;
    std::string GetEntityCaption() const { return {}; }

    // The nearest line within 300 or the smallest text box holding the point.
    std::optional<kvld::cad::TCadEntityHandle> PickLineAt(double X, double Y) const;
    // The smallest text box, or insert holding a text, that holds the point.
    std::optional<kvld::cad::TCadEntityHandle> PickTextAt(double X, double Y) const;
    // A leader line for every line (and, in model space, polyline) on the
    // sample's layer, appended to the list's leader lines.
    void CollectLayerLines(const kvld::cad::TCadEntityHandle& Sample, int Kind);

    int GetEdgeLineCount() const;
    int GetLabelTextCount() const;
    void Recognize();
    const std::vector<std::unique_ptr<kvld::girder::TCaGirderObject>>& GetGirders() const;
    int GetGirderCount() const { return static_cast<int>(GetGirders().size()); }
    const std::vector<std::unique_ptr<kvld::girder::TCaCADGirderSet>>& GetGirderSets() const;

    // The beam's name, size and label from the leaders among its labels, a
    // later leader overwriting an earlier one.
    void ParseGirderLabel(const kvld::girder::TCaGirderObject& Girder, std::string& Name, bool& HasSize,
                          TCaGirderLable& Lable, int& Height, int& Width, std::string& Notation) const;

private:
    kvld::girder::TCaDistinguishList& EnsuredList();

    std::unique_ptr<kvld::girder::TCaDistinguishList> FList;
};
