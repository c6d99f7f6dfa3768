#pragma once
// The base of every floor record: component floors, building storeys, inter
// floors and sheet-to-floor maps. A record has a floor number text (a single
// floor or a range of standard floors), the number of storeys it stands for, a
// height in mm, elevations in the unit of its list, a type, a remark, an area
// expression and a reinforcement flag.
#include "BusiModel/Foundation/unCaNotification.h"
#include "BusiModel/Foundation/unCaProjectIntf.h"
#include "BusiModel/Floors/unCaMaterialQueryIntf.h"
#include "Platform/Core/kvldPageMemory.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kvld {
class TStream;
}

// The floor type texts.
inline constexpr std::string_view kFloorTypeFirst = "首层";
inline constexpr std::string_view kFloorTypeFoundation = "基础层";
inline constexpr std::string_view kFloorTypeBasement = "地下室";
inline constexpr std::string_view kFloorTypeOrdinary = "普通层";
inline constexpr std::string_view kFloorTypeStandard = "标准层";
inline constexpr std::string_view kFloorTypeOther = "其他层";

class TCaBaseFloor : public TCaBaseItemNotify, public ICaMaterialQuery, public ICaProjectFloor {
    KVLD_CLASS(TCaBaseFloor, TCaBaseItemNotify)

public:
    TCaBaseFloor() = default;

    using TCaBaseItem::SetID;

    virtual std::string GetFloorNo() const { return FFloorNo.str(); }
    // Stores a changed text and recounts the storeys (RecalcNum).
    virtual void SetFloorNo(std::string_view Value);
    double GetHeight() const override { return FHeight; }
    virtual void SetHeight(double Value);
    virtual bool GetReinforce() const { return FReinforce; }
    virtual void SetReinforce(bool Value) { FReinforce = Value; }
    virtual std::int32_t GetNum() const { return FNum; }
    virtual void SetNum(std::int32_t Value);
    virtual double GetBotElevation() const { return FBotElevation; }
    virtual void SetBotElevation(double Value);
    virtual double GetTopElevation() const { return FTopElevation; }
    virtual void SetTopElevation(double Value);
    virtual std::string GetFloorType() const { return FFloorType.str(); }
    virtual void SetFloorType(std::string_view Value) { FFloorType = Value; }
    virtual std::string GetRemark() const { return FRemark.str(); }
    virtual void SetRemark(std::string_view Value) { FRemark = Value; }
    // The value of the area expression, evaluated when it has not been yet.
    virtual double GetArea();
    // The area expression becomes the number.
    virtual void SetArea(double Value);
    // The area times the number of storeys.
    virtual double GetTotalArea();
    // The area expression becomes the total divided among the storeys ("360/3").
    virtual void SetTotalArea(double Value);
    virtual std::string GetAreaExpr() const { return FAreaExpr.str(); }
    virtual void SetAreaExpr(std::string_view Value);
    // Position in the owner's list; -1 without an owner that is a list.
    int GetFloorIndex() const;

    // Child elements inside the floor's element; nothing here.
    virtual void WriteChildren(kvld::TStream* Stream);
    // Whether an ending element is the floor's own; none here.
    virtual bool IsOwnTag(std::string_view Name);
    // The floor number text that orders and finds floors: "0" for an empty one.
    virtual std::string GetSortFloorNo() const;
    // Whether another floor is mapped to this one.
    virtual bool ContainsFloor(TObject* Floor);
    // The height in the unit of the elevations of the floor's list.
    virtual double GetHeightM() const { return GetHeight(); }

    // Num from FloorNo: the storeys the range stands for.
    void RecalcNum();
    // FloorType from FloorNo and Num, unless the floor is the first storey.
    void DeriveFloorType();
    // The first signed number of the expansion of FloorNo; 0 for none.
    std::int32_t FirstNumber() const;

    // ICaMaterialQuery: asked of the first owner that answers, for this floor.
    void GetConcreteLevel(std::string_view Category, std::string_view FloorNo, std::string_view SubClass,
                          std::string& Level) override;
    void GetBrickLevel(std::string_view Category, std::string_view FloorNo, std::string_view SubClass,
                       std::string& Level) override;
    void GetMortarLevel(std::string_view Category, std::string_view FloorNo, std::string_view SubClass,
                        std::string& Level) override;

    void Assign(TObject* Source) override;
    bool Equals(TObject* Other) override;

    std::string GetElementName() override { return ElementNameOr("BF"); }
    std::string GetXmlAttributes() override;
    void ReadAttributes(const TCaSAXAttributes& Attributes) override;
    int SaveToStream(kvld::TStream* Stream) override;
    int EndElement(std::string_view Name, int& Action) override;

protected:
    kvld::PageString FFloorNo;
    double FHeight = 0;
    std::int32_t FNum = 0;
    kvld::PageString FFloorType;
    kvld::PageString FRemark;
    double FBotElevation = 0;
    double FTopElevation = 0;
    bool FReinforce = false;

private:
    // The area expression: its text and the value of its last evaluation.
    void CalculateArea();
    ICaMaterialQuery* AnsweringOwner();

    kvld::PageString FAreaExpr;
    double FAreaValue = 0;
    bool FAreaCalculated = false;
};
