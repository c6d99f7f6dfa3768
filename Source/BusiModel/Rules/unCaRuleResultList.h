#pragma once
// A component's rule result lines, one list for its bill quantities and one for
// its quota quantities: storage and its XML element, the memory that keeps the
// user's selection across regenerations, the deletions, and the sum that the
// quantity parameters read.
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Rules/unCaRuleItem.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaResvLenRule;

class TCaBaseRuleResultList : public TCaBaseItemNotify {
    KVLD_CLASS(TCaBaseRuleResultList, TCaBaseItemNotify)

public:
    TCaBaseRuleResultList() = default;
    ~TCaBaseRuleResultList() override;

    // A new line of the list's own item class.
    virtual std::unique_ptr<TCaRuleItem> CreateItem() const;
    // Deletes the generated lines before a regeneration.
    virtual void DeleteGenerated() { DeleteNonCustom(); }

    // Rule items only (-1 and not taken otherwise); the list owns them.
    int Add(TObject* Item);
    // Makes the list the item's owner, then Add.
    void AddItem(TObject* Item);
    // An index outside 0..Count appends.
    void Insert(int Index, TObject* Item);
    void Delete(int Index);
    int Remove(TObject* Item);
    // Removes without freeing; the caller owns the item.
    std::unique_ptr<TCaRuleItem> Extract(TObject* Item);
    void Move(int From, int To);
    void Clear();
    int Count() const { return static_cast<int>(FItems.size()); }
    int IndexOf(const TObject* Item) const;
    // nullptr outside 0..Count-1.
    TCaRuleItem* GetItem(int Index) const;

    // From another rule result list: copies of all its lines in place of the own.
    void Assign(TObject* Source) override;
    // Appends copies of the other list's custom lines.
    void CopyCustomItems(TObject* Source);

    // Remembers every line's selection.
    void SaveSelection();
    // IsSelected of the first remembered line of that ID path and result type
    // (both with case); true when there is none.
    bool GetRememberedSelection(std::string_view IDPath, std::string_view ResultType) const;
    void DeleteNonCustom();
    void DeleteNonCustomNonOther();
    // The generated lines that the component of that ID path produced (any case).
    void DeleteByDCIDPath(std::string_view Text);
    // SaveSelection, then DeleteNonCustom.
    void ResetResults();

    // The selected lines of the result type (any case) added up; a value that is
    // no number ("错误") adds nothing.
    double SumByResultType(std::string_view ResultType) const;

    // One generated line: a fresh item filled by Builder. A builder failure
    // frees it and answers 1; a line of value "0" is freed; otherwise it takes
    // the remembered selection and is appended.
    int AddGeneratedLine(std::string_view ResultType, const std::function<int(TCaRuleItem&)>& Builder);

    // The ring beam's lines of the host, one for each of its related
    // components that is the host, when the rule deducts it and the ring beam
    // starts below the host's top; 1 when a builder fails.
    int AddRingBeamLines(TObject* Host, TObject* Neighbour, std::string_view ResultType);
    // The formwork lines of the holes cut out of the owner slab larger than
    // 0.3 m² that the rule deducts (asked with the hole's area in m²): each
    // hole's side faces, its perimeter times the slab's thickness. The slab's
    // area is measured net of its holes, so no line takes a hole's area or
    // volume off. True when a builder fails.
    bool AddSlabHoleLines(std::string_view ResultType);
    // The line of a point component (door, window, opening) placed on the
    // host's shape, when the rule deducts it; 1 when the builder fails.
    int AddOpeningLine(TObject* Host, TObject* Neighbour, TObject* HostShape, TObject* NeighbourShape,
                       std::string_view ResultType);
    // The coping's line on a "砼墙" drawn parallel to it.
    int AddCopingLines(TObject* Host, TObject* Neighbour, std::string_view ResultType);
    // The dig line of a "砼柱" that stands in a "基础梁" and reaches below its top.
    int AddFoundationBeamDigLines(TObject* Host, TObject* Neighbour, std::string_view ResultType);
    // The lines of the components of a brick or infill wall's section shapes
    // on its floor that the rule deducts (asked with "清单实体" or "定额实体"
    // for the wall's and foundation's own result types); 1 when a builder fails.
    int AddBrickWallLines(TObject* Wall, std::string_view ResultType);
    // Whether a line of the result type stands for the component of that ID
    // path already: a wall calculated again outside the list's pass (which
    // resets the lines first) keeps one line per component.
    bool HasLineOf(std::string_view IDPath, std::string_view ResultType) const;
    // No shape around the pillar's insertion point among those crossing the
    // beam is a pad foundation, a pile cap or a foundation beam that the beam's
    // deduction cuts.
    static bool PillarStandsInBeam(TObject* BeamShape, TObject* PillarShape);

    bool GetCalculated() const { return FCalculated; }
    void SetCalculated(bool Value) { FCalculated = Value; }
    // 0 at once while calculated or calculating; else Rebuild once.
    int Calculate();
    // The list's own regeneration: the lines of the openings and ring beams
    // of the shapes on the own shape's list and of the holes, for every
    // quantity; generated lines are made anew, the user's selection kept. 1
    // when an elevation cannot be calculated and the top is not above the bottom.
    virtual int Rebuild();
    // Hands the list to the project's change notice, found up the owner chain.
    void NotifyChanged();

    // "<" + element name + ">", the lines, the closing tag ("QDRuleResult"
    // without an element name).
    int SaveToStream(kvld::TStream* Stream) override;
    int StartElement(std::string_view Name, const TCaSAXAttributes& Attributes, TObject*& Child) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    // The rule filter of the list's class (bill or quota).
    virtual bool FilterDeducts(TObject* /*Host*/, std::string_view /*ResultType*/, double /*Area*/,
                             std::string_view /*DeductItem*/) const
    {
        return false;
    }
    virtual bool FilterNeighbourDeducts(TObject* /*Host*/, TObject* /*Neighbour*/,
                                      std::string_view /*ResultType*/) const
    {
        return false;
    }
    // The names the list's element ends on.
    virtual bool IsOwnEnd(std::string_view Name) const;
    // The calculation-change notice makes the list stale.
    bool DispatchMessage(TMessage& Message) override;

private:
    std::vector<std::unique_ptr<TCaRuleItem>> FItems;
    std::vector<std::unique_ptr<TCaRuleItem>> FSelectionMemory;
    bool FCalculated = true;
    bool FInCalc = false;
};

class TCaQDRuleResultList : public TCaBaseRuleResultList {
    KVLD_CLASS(TCaQDRuleResultList, TCaBaseRuleResultList)

public:
    std::unique_ptr<TCaRuleItem> CreateItem() const override;

    // The bill calculation rule of the result type: from the component's own
    // bill rules when it has any, else from its project's; nullptr without.
    static TCaResvLenRule* GetRule(TObject* Component, std::string_view ResultType);
    // Whether the rule deducts the item ("洞", a sub-class) of that area (m²)
    // from the host's quantity: asked with "构件大类", "扣减项目" and, by the
    // bill year and the area, "面积".
    static bool IsRuleDeduct(TObject* Host, std::string_view ResultType, double Area, std::string_view DeductItem);
    // IsRuleDeduct for the neighbour's sub-class and opening area ("洞口面积").
    static bool IsNeighbourRuleDeduct(TObject* Host, TObject* Neighbour, std::string_view ResultType);

protected:
    bool FilterDeducts(TObject* Host, std::string_view ResultType, double Area,
                     std::string_view DeductItem) const override
    {
        return IsRuleDeduct(Host, ResultType, Area, DeductItem);
    }
    bool FilterNeighbourDeducts(TObject* Host, TObject* Neighbour, std::string_view ResultType) const override
    {
        return IsNeighbourRuleDeduct(Host, Neighbour, ResultType);
    }
    bool IsOwnEnd(std::string_view Name) const override;
};

// Keeps the lines marked IsOther through regeneration.
class TCaDERuleResultList : public TCaBaseRuleResultList {
    KVLD_CLASS(TCaDERuleResultList, TCaBaseRuleResultList)

public:
    std::unique_ptr<TCaRuleItem> CreateItem() const override;
    void DeleteGenerated() override { DeleteNonCustomNonOther(); }

    // As the bill list's, with the quota rules ("砼墙定额模板" asked as
    // "定额模板") and the quota conditions of "面积".
    static TCaResvLenRule* GetRule(TObject* Component, std::string_view ResultType);
    static bool IsRuleDeduct(TObject* Host, std::string_view ResultType, double Area, std::string_view DeductItem);
    static bool IsNeighbourRuleDeduct(TObject* Host, TObject* Neighbour, std::string_view ResultType);

protected:
    bool FilterDeducts(TObject* Host, std::string_view ResultType, double Area,
                     std::string_view DeductItem) const override
    {
        return IsRuleDeduct(Host, ResultType, Area, DeductItem);
    }
    bool FilterNeighbourDeducts(TObject* Host, TObject* Neighbour, std::string_view ResultType) const override
    {
        return IsNeighbourRuleDeduct(Host, Neighbour, ResultType);
    }
    bool IsOwnEnd(std::string_view Name) const override;
};
