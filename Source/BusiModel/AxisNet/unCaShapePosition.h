#pragma once
// Where a plan shape lies among the axes, as text: a point shape by its first
// vertex ("A轴/1轴"), a line or area by the ranges of axes its vertices lie at
// ("A轴 / 1轴～3轴"), a column or pile cap by the axis crossing inside it. The
// classes are made by name through the position factory.
#include "BusiModel/AxisNet/unCaBasePosition.h"
#include "BusiModel/Shapes/kvldUpperNameRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaPointPosition : public TCaBasePosition {
public:
    static constexpr const char* kClassName = "TCaPointPosition";
    std::string GetAxisText() override;

protected:
    // The text of one located vertex; empty when no net locates it.
    virtual std::string VertexText(double X, double Y);
};

class TCaLinePosition : public TCaPointPosition {
public:
    static constexpr const char* kClassName = "TCaLinePosition";
    std::string GetAxisText() override;

private:
    std::string PointLikeText();
};

class TCaAreaPosition : public TCaLinePosition {
public:
    static constexpr const char* kClassName = "TCaAreaPosition";
};

// A position class as the factory keeps it.
struct TPositionClass {
    const char* Name = "";
    std::unique_ptr<TCaBasePosition> (*Create)() = nullptr;
};

class TCaPositionFactory {
public:
    virtual ~TCaPositionFactory() = default;

    virtual std::string NormalizeName(std::string_view Name) const { return FClasses.NormalizeName(Name); }
    virtual int GetCount() const { return FClasses.Count(); }
    virtual int IndexOfName(std::string_view Name) const { return FClasses.IndexOfName(Name); }
    virtual const TPositionClass* GetClass(int Index) const { return FClasses.Get(Index); }
    virtual const TPositionClass* FindClass(std::string_view Name) const { return FClasses.Find(Name); }
    // nullptr for a name not registered.
    virtual std::unique_ptr<TCaBasePosition> CreateByName(std::string_view Name) const;
    // -1 for a name registered already.
    virtual int RegisterClass(const TPositionClass* Class) { return FClasses.Register(Class); }
    virtual void UnregisterClass(const TPositionClass* Class) { FClasses.Unregister(Class); }

private:
    static std::string_view NameOf(const TPositionClass& Class) { return Class.Name; }
    kvld::TUpperNameRegistry<TPositionClass, &TCaPositionFactory::NameOf> FClasses;
};

// The factory of the current application context.
TCaPositionFactory& GetPositionFactory();

namespace kvld {
// The range of the first ("/" before) or second halves of vertex texts
// ("1轴～3轴"); empty with too few halves.
std::string BuildRange(const std::vector<std::string>& Texts, bool SecondHalves);
// Registers the three position classes and hands the plan shapes the service
// that builds their position texts; called at start-up and in test set-up.
void RegisterPositionClasses();
} // namespace kvld
