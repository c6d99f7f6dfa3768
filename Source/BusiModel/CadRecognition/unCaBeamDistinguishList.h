#pragma once
// The working lists of one beam recognition and its pipeline: the picked edge
// lines become span lines, grouped by direction and paired into span objects;
// leader lines take their name labels and the lines of their collective
// labels, which are parsed into girder sets; leaders and in-situ text groups
// attach to the spans they reach; labelled spans grow into beams whose ends
// reach the crossing beams. Distances are model units unless said otherwise.
#include "BusiModel/CadRecognition/kvldCadEntityList.h"
#include "BusiModel/CadRecognition/kvldReachIndex.h"
#include "BusiModel/CadRecognition/unCaBeamDistinguishData.h"

#include <memory>
#include <string>
#include <vector>

class TCaCADDistinguishBase;

namespace kvld::girder {

class TSpanReach;

class TCaDistinguishList {
public:
    static constexpr int kDefaultMaxWidth = 500;

    // Handles resolve through the engine's drawing; nothing resolves without one.
    explicit TCaDistinguishList(const TCaCADDistinguishBase* Engine) : FEngine(Engine) {}
    ~TCaDistinguishList();
    TCaDistinguishList(const TCaDistinguishList&) = delete;
    TCaDistinguishList& operator=(const TCaDistinguishList&) = delete;

    void SetTranslation(ICaCoordTranslation* Translation) { FTranslation = Translation; }
    ICaCoordTranslation* GetTranslation() const { return FTranslation; }
    // 0 becomes 500.
    void SetMaxWidth(int Value) { FMaxWidth = Value == 0 ? kDefaultMaxWidth : Value; }
    int GetMaxWidth() const { return FMaxWidth; }
    void SetLeaderExtend(int Value) { FLeaderExtend = Value; }
    void SetSupportExtend(int Value) { FSupportExtend = Value; }
    void SetBeamExtend(int Value) { FBeamExtend = Value; }
    int GetLeaderExtend() const { return FLeaderExtend; }
    int GetSupportExtend() const { return FSupportExtend; }
    int GetBeamExtend() const { return FBeamExtend; }

    kvld::TCadEntityList& GetEdgeEntities() { return FEdgeEntities; }
    kvld::TCadEntityList& GetLabelTexts() { return FLabelTexts; }
    const std::vector<std::unique_ptr<TDirectLine>>& GetLeaderLines() const { return FLeaderLines; }
    // A leader line for the line or polyline, appended.
    void AddLeaderLine(const kvld::cad::TCadEntityHandle& Entity);
    const std::vector<std::unique_ptr<TCaGirderSpanLine>>& GetSpanLines() const { return FSpanLines; }
    const std::vector<TCaGirderSpanLine*>& GetUnpairedLines() const { return FUnpairedLines; }
    const TSpanLineGroupList& GetSpanLineGroups() const { return FLineGroups; }
    const TSpanObjectGroupList& GetSpanObjectGroups() const { return FSpanGroups; }
    const std::vector<std::unique_ptr<TCaGirderObject>>& GetGirders() const { return FGirders; }
    const std::vector<std::unique_ptr<TCaCADGirderSet>>& GetGirderSets() const { return FGirderSets; }
    // The label texts the run has not placed yet, in list order.
    std::vector<kvld::cad::TCadEntityHandle> GetRemainingTexts() const;

    // Empties the edge entities, the label texts, the span-line groups, the
    // leader lines, and the beams, span objects and span lines of a run.
    void Clear();
    void Run();

    // Edge lines into span objects.
    void SortEdgeLines();
    void ClearAngleGroups();
    void BuildSpanLines();
    // Each group's lines leave it as they pair or find no partner.
    void PairSpanLines();
    // The index into Lines of Line's partner among the Near ones (ascending
    // indices of the lines still to pair), -1 for none.
    int FindPairLine(const TCaGirderSpanLine& Line, const std::vector<TCaGirderSpanLine*>& Lines,
                     const std::vector<int>& Near) const;
    // How far from the line a partner may lie.
    double PairReach(const TCaGirderSpanLine& Line) const;

    // Labels.
    bool PrepareLeaderLines();
    bool MatchNameLabel(TCaGirderSpanLine& Line);
    bool MatchNameLabel(TDirectLine& Line);
    void GatherLeaderLabels();
    void BuildGirderSets();
    void ParseLeaderLabel(const TDirectLine& Leader, std::string& Name, bool& HasSize, TCaGirderLable& Lable,
                          int& Height, int& Width, std::string& Notation) const;
    static std::string ExtractLimbs(const std::string& Text);
    void AttachLeadersToSpans();
    void AttachTextGroupsToSpans();
    void GroupLabelTexts(std::vector<std::unique_ptr<TCaGroupGirderDXFText>>& Groups);
    // Text is the index of a label text still to place.
    bool FindNumberPartner(std::size_t Text, TCaGroupGirderDXFText& Group);
    TCaGirderSpanObject* FindSpanForTextGroup(const TCaGroupGirderDXFText& Group, const TSpanReach& Spans) const;
    GPointF GetTextCentre(const kvld::cad::TCadEntity& Entity) const;

    // Beams.
    void BuildGirders();
    void ExtendGirderEnds();

private:
    const kvld::cad::TCadEntity* Resolve(const kvld::cad::TCadEntityHandle& Handle) const;
    std::string TextOf(const kvld::cad::TCadEntityHandle& Handle) const;
    // The index of the label text matched to the model segment, -1 for none.
    int FindNameLabel(const GLineSeg& Segment) const;
    std::unique_ptr<TDirectLine> MakeLeader(const kvld::cad::TCadEntityHandle& Entity) const;
    // The label texts to place, indexed by their model boxes and their drawing centres.
    void TakeLabelTexts();
    bool IsTextLeft(std::size_t Index) const { return !FTextPlaced[Index]; }
    void RemoveText(std::size_t Index);
    template <class TOffer> void GrowGirders(TOffer&& Offer);

    const TCaCADDistinguishBase* FEngine;
    ICaCoordTranslation* FTranslation = nullptr;
    std::vector<std::unique_ptr<TCaGirderSpanLine>> FSpanLines;
    kvld::TCadEntityList FEdgeEntities;
    std::vector<kvld::cad::TCadEntityHandle> FSortedEdges;
    kvld::TCadEntityList FLabelTexts;
    // The label texts while the run places them: placed ones stay, marked.
    std::vector<kvld::cad::TCadEntityHandle> FTexts;
    std::vector<char> FTextPlaced;
    kvld::TReachIndex FTextBoxes;
    kvld::TReachIndex FTextCentres;
    std::vector<std::unique_ptr<TDirectLine>> FLeaderLines;
    std::vector<TCaGirderSpanLine*> FUnpairedLines;
    std::vector<std::unique_ptr<TCaGirderObject>> FGirders;
    TSpanLineGroupList FLineGroups;
    TSpanObjectGroupList FSpanGroups;
    std::vector<std::unique_ptr<TCaCADGirderSet>> FGirderSets;
    int FMaxWidth = kDefaultMaxWidth;
    int FLeaderExtend = 0;
    int FSupportExtend = 0;
    int FBeamExtend = 0;
};

} // namespace kvld::girder
