#pragma once
// A girder label: the bar notations of one collective label (集中标注) or of the
// in-situ label (原位标注) of one span, with the few texts derived from them or
// defaulted from the project's steel calculation settings, and the ID paths of
// the additional hoops and hanging bars drawn for it (removed with it).
#include "BusiModel/Components/unCaGirderLableComponentIntf.h"
#include "BusiModel/Components/unCaSteelRuleQueryIntf.h"
#include "BusiModel/Foundation/unCaBaseItemList.h"
#include "BusiModel/Foundation/unCaPersistentBaseItem.h"
#include "Platform/Core/kvldPageMemory.h"

#include <string>
#include <string_view>
#include <vector>

class TCaComponent;
class TCaGirderLableList;
namespace kvld {
class IGirderLableSteelData;
}

// A steel shape drawn on a sheet for a label.
class ICaLabelSteelShape {
public:
    // Leaves the drawn steel shapes of its sheet, which frees it.
    virtual void RemoveFromSheet() = 0;
    virtual void SetLabelFlag(bool Value) = 0;

protected:
    ~ICaLabelSteelShape() = default;
};

class TCaGirderLable : public TCaPersistentBaseItem {
    KVLD_CLASS(TCaGirderLable, TCaPersistentBaseItem)

public:
    TCaGirderLable();
    ~TCaGirderLable() override;

    bool GetIsIn_SituLabel() const { return FIsInSitu; }
    void SetIsIn_SituLabel(bool Value) { FIsInSitu = Value; }
    std::string GetSpanNo() const { return FSpanNo.str(); }
    void SetSpanNo(std::string_view Value) { FSpanNo = Value; }
    std::string GetDisplayName() const { return FDisplayName.str(); }
    void SetDisplayName(std::string_view Value);
    // The stored top bars (TS).
    std::string GetTopSteelStr() const { return FTopSteel.str(); }
    void SetTopSteelStr(std::string_view Value) { FTopSteel = Value; }
    // In-situ: the through bars before "+(" of ErectionSteel; collective: TS.
    std::string GetTopSteel() const;
    void SetTopSteel(std::string_view Value) { FTopSteel = Value; }
    // In-situ: as TopSteel; collective: DownSteel.
    std::string GetBottomThroughSteel() const;
    // The erection bars inside the parentheses of ErectionSteel.
    std::string GetAuxiliarySteel() const;
    std::string GetLeftBearingSteel() const { return FLeftBearingSteel.str(); }
    void SetLeftBearingSteel(std::string_view Value) { FLeftBearingSteel = Value; }
    std::string GetErectionSteel() const { return FErectionSteel.str(); }
    void SetErectionSteel(std::string_view Value) { FErectionSteel = Value; }
    std::string GetRightBearingSteel() const { return FRightBearingSteel.str(); }
    void SetRightBearingSteel(std::string_view Value) { FRightBearingSteel = Value; }
    std::string GetDownSteel() const { return FDownSteel.str(); }
    void SetDownSteel(std::string_view Value) { FDownSteel = Value; }
    std::string GetSideSteel() const { return FSideSteel.str(); }
    // Empty side bars clear the tie bars of every label of the list.
    void SetSideSteel(std::string_view Value);
    // Empty without side bars; else the own text, or when that is empty the
    // collective label's (in-situ) or the setting's default (collective).
    std::string GetStretchSteel();
    void SetStretchSteel(std::string_view Value) { FStretchSteel = Value; }
    std::string GetHoopSteel() const { return FHoopSteel.str(); }
    void SetHoopSteel(std::string_view Value) { FHoopSteel = Value; }
    std::string GetSteelLimbs() const { return FSteelLimbs.str(); }
    // A new limb count resets the hoop figure to "1".
    void SetSteelLimbs(std::string_view Value);
    std::string GetBeamWidth() const { return FBeamWidth.str(); }
    // An empty width clears the hanging bars.
    void SetBeamWidth(std::string_view Value);
    std::string GetAdditionalHoopSteel() const { return FAdditionalHoopSteel.str(); }
    void SetAdditionalHoopSteel(std::string_view Value) { FAdditionalHoopSteel = Value; }
    std::string GetHangingSteel() const { return FHangingSteel.str(); }
    // Empty hanging bars clear their typed anchorage.
    void SetHangingSteel(std::string_view Value);
    // Empty without hanging bars; the typed text, else the setting's default.
    std::string GetHangingSteelAnchor();
    void SetHangingSteelAnchor(std::string_view Value) { FHangingSteelAnchor = Value; }
    // In-situ: the stored text; collective: the typed text, else the default.
    std::string GetHoopEncryptionLength();
    void SetHoopEncryptionLength(std::string_view Value) { FHoopEncryptionLength = Value; }
    std::string GetAlarLength() const { return FAlarLength.str(); }
    void SetAlarLength(std::string_view Value) { FAlarLength = Value; }
    std::string GetAlarHeight() const { return FAlarHeight.str(); }
    void SetAlarHeight(std::string_view Value) { FAlarHeight = Value; }
    std::string GetAlarSteel() const { return FAlarSteel.str(); }
    void SetAlarSteel(std::string_view Value) { FAlarSteel = Value; }
    std::string GetOtherHoopSteel() const { return FOtherHoopSteel.str(); }
    void SetOtherHoopSteel(std::string_view Value) { FOtherHoopSteel = Value; }
    std::string GetHoopShapeNo() const { return FHoopShapeNo.str(); }
    void SetHoopShapeNo(std::string_view Value) { FHoopShapeNo = Value; }
    bool GetIsStretchSteelChanged() const { return FStretchChanged; }
    void SetIsStretchSteelChanged(bool Value) { FStretchChanged = Value; }
    bool GetIsHangingSteelAnchorChanged() const { return FAnchorChanged; }
    void SetIsHangingSteelAnchorChanged(bool Value) { FAnchorChanged = Value; }
    bool GetIsHoopEncryptionLengthChanged() const { return FEncryptionChanged; }
    void SetIsHoopEncryptionLengthChanged(bool Value) { FEncryptionChanged = Value; }

    std::vector<std::string> GetAdditionalSteelShapePaths() const;
    void SetAdditionalSteelShapePaths(const std::vector<std::string>& Paths);
    std::vector<std::string> GetHangingSteelShapePaths() const;
    void SetHangingSteelShapePaths(const std::vector<std::string>& Paths);

    // The collective label: this one, or for an in-situ label the first label
    // of its list when that is a collective one; nullptr otherwise.
    TCaGirderLable* GetCollectiveLable();
    // The girder up the owners (the first that is a component); nullptr when none.
    TObject* GetOwnerComponent();
    // "A10@100/200(2)" with limbs 4 becomes "A10@100/200(4)"; without "(" empty.
    void ApplyLimbsToHoopSteel();
    // The limb count between the parentheses of HoopSteel.
    void TakeLimbsFromHoopSteel();
    // Removes the drawn additional hoops and hanging bars and empties their texts.
    void ClearAdditionalSteel();
    // Removes the drawn additional hoops and hanging bars and forgets their paths.
    void RemoveSteelShapes();
    void FlagSteelShapes(bool Value);
    // The drawn additional hoops and hanging bars its path lists name.
    std::vector<ICaLabelSteelShape*> GetSteelShapes() { return ResolveSteelShapes(); }
    // The girder applies every label of the list to its floor instances.
    void ApplyToBluePrintComponent();
    // As Assign; the additional hoops and hanging bars only when this label has
    // a beam width.
    void AssignLabelTexts(TObject* Source);
    // Every field but the shape path lists.
    void Assign(TObject* Source) override;
    // Every text of Source but the beam width, which stays; the additional
    // hoops and hanging bars only when this label has a beam width. Nothing
    // for nullptr.
    void CopyFrom(TCaGirderLable* Source);

    // <GirderLable IISL SN DN TS LBS ES HSSIP ASSIP RBS DS SS SHS HS SL BW AHS
    //  HGS HSA HEL AL AH AS OHS HSN ISSC IHSAC IHELC></GirderLable>
    std::string GetElementName() override { return "GirderLable"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // Every attribute is optional; fields are stored without side effects.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;

private:
    bool HasSideSteel();
    // The setting code of the girder's kind: "KJL", "FKJL", "JCZL", "JCCL" or empty.
    std::string SettingCode(ICaGirderLableComponent& Component);
    // The answer of the project's steel calculation settings; empty without one.
    std::string QuerySetting(int SubQuery, const std::vector<std::string>& Arguments);
    std::string DefaultHangingSteelAnchor();
    std::string DefaultHoopEncryptionLength();
    std::string DefaultStretchSteel();
    ICaGirderLableComponent* LableComponent();
    // Every object of both path lists that is a drawn steel shape.
    std::vector<ICaLabelSteelShape*> ResolveSteelShapes();
    void CopyTexts(const TCaGirderLable& Other, bool WithAdditional);

    bool FIsInSitu = false;
    kvld::PageString FSpanNo;
    kvld::PageString FDisplayName;
    kvld::PageString FTopSteel;
    kvld::PageString FLeftBearingSteel;
    kvld::PageString FErectionSteel;
    kvld::PageString FRightBearingSteel;
    kvld::PageString FDownSteel;
    kvld::PageString FSideSteel;
    kvld::PageString FStretchSteel;
    kvld::PageString FHoopSteel;
    kvld::PageString FSteelLimbs;
    kvld::PageString FBeamWidth;
    kvld::PageString FAdditionalHoopSteel;
    kvld::PageVector<kvld::PageString> FAdditionalSteelShapePaths;
    kvld::PageString FHangingSteel;
    kvld::PageVector<kvld::PageString> FHangingSteelShapePaths;
    kvld::PageString FHangingSteelAnchor;
    kvld::PageString FHoopEncryptionLength;
    kvld::PageString FAlarLength;
    kvld::PageString FAlarHeight;
    kvld::PageString FAlarSteel;
    kvld::PageString FOtherHoopSteel;
    kvld::PageString FHoopShapeNo;
    bool FStretchChanged = false;
    bool FAnchorChanged = false;
    bool FEncryptionChanged = false;
};

// The girder labels of a component's steel data, in order.
class TCaGirderLableList : public TCaDefaultBaseItemList {
    KVLD_CLASS(TCaGirderLableList, TCaDefaultBaseItemList)

public:
    TCaGirderLableList() = default;

    TCaGirderLable* GetLable(int Index) const;
    // The label whose span number is Text; nullptr when none.
    TCaGirderLable* FindBySpanNo(std::string_view Text) const;
    // The first label that is not in-situ; nullptr when none.
    TCaGirderLable* GetCollectiveLable() const;

    // Brings the labels in step with the spans of a top project component:
    // labels typed by the user survive while the span count stays.
    void UpdateFromComponent(TObject* Component);
    // The collective label, then one empty in-situ label per span.
    void RebuildLabels(TCaComponent& Component);
    // The collective label (made when missing) takes the beam's steel
    // parameters; untouched without a steel parameter list.
    void RefreshCollectiveLable(TCaComponent& Component);
    // Names the span labels by the beam's cantilevers, which keep no support
    // bars on their free side.
    void RefreshDisplayNames(TCaComponent& Component);
    // Drops the drawn hanging and additional bars and empties the hanging bars
    // and beam width of the span labels; nothing outside steel data.
    void ClearHangingSteel();
    // An in-situ label is copied onto the span's label; a collective one is
    // written into the beam's steel parameters.
    void ApplyLable(TObject* Lable);
    void Assign(TObject* Source) override;

    // <GirderLableList ID><GirderLable .../>...</GirderLableList>
    std::string GetElementName() override { return "GirderLableList"; }
    int SaveToStream(kvld::TStream* Stream) override;
    // An unreadable ID leaves the ID as it was.
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    // Each child GirderLable becomes a label of the list; the own start tag
    // reads ID.
    void CreateChild(std::string_view Name, const TCaSAXAttributes& Attributes, int& Code, TObject*& Child) override;

private:
    kvld::IGirderLableSteelData* SteelData() const;
    TCaGirderLable* AddLable(bool InSitu, std::string_view SpanNo);
};
