/*
 * Makes section shapes that have no owner yet and returns each as a unique pointer.
 * CreateSteelShape sets the graphic class, diameter and grade on a new shape, and the other
 * operations reach it directly or through MakeLong and MakeHoop. They then fill the extended data
 * that comes with the graphic class. Long bars take their references and reals by index, while
 * steel lines, point bars and hoops use the named setters of their own data type. No operation
 * checks that a referenced bar number exists, and the shape gets its place in a list later,
 * through TCaSteelShapeManager::AddShape.
 */
#include "BusiModel/SteelShapes/unCaSteelShapeBuilder.h"

#include "BusiModel/SteelShapes/unCaArcHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaCustomSteelDigitizerShape.h"
#include "BusiModel/SteelShapes/unCaLineHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaLongSteelVariants.h"
#include "BusiModel/SteelShapes/unCaRectangleHoopSteelShape.h"
#include "BusiModel/SteelShapes/unCaSteelLineShape.h"

#include <initializer_list>

namespace {

// A shape of graphic T with its references and reals written in stored order.
template <class T>
TCaSteelShapeBuilder::TShape MakeLong(std::string_view SteelLevel, double Diameter,
                                      std::initializer_list<std::int32_t> Refs, std::initializer_list<double> Reals)
{
    auto shape = TCaSteelShapeBuilder::CreateSteelShape(kvld::SteelGraphicClassOf<T>(), SteelLevel, Diameter);
    // T must be a graphic whose extended data is a TLongSteelRefsData as soon as there is a
    // reference or a real to store. With both lists empty the pointer is never used, which is how
    // CreatePointSteel calls this.
    auto* data = dynamic_cast<kvld::TLongSteelRefsData*>(shape->GetSteelData()->GetExtendShapeData());
    int i = 0;
    for (std::int32_t ref : Refs)
        data->SetRef(i++, ref);
    // References and reals are counted separately, so the index starts again at 0.
    // CreateOffsetSteel, for example, stores RI as reference 0, DisWay as real 0 and Radian as
    // real 1.
    i = 0;
    for (double real : Reals)
        data->SetReal(i++, real);
    return shape;
}

// A hoop shape of graphic T with its spacings; Data is its extended data.
template <class T, class TData>
TCaSteelShapeBuilder::TShape MakeHoop(std::string_view SteelLevel, double Diameter, double SMIN, double SMAX,
                                      TData*& Data)
{
    auto shape = TCaSteelShapeBuilder::CreateSteelShape(kvld::SteelGraphicClassOf<T>(), SteelLevel, Diameter);
    // Data points into the returned shape and lives no longer than it does. Moving the unique
    // pointer leaves the address unchanged, so the caller can go on filling the data after the
    // return.
    Data = dynamic_cast<TData*>(shape->GetSteelData()->GetExtendShapeData());
    Data->SetSpacingMin(SMIN);
    Data->SetSpacingMax(SMAX);
    return shape;
}

} // namespace

TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreateSteelShape(const kvld::TShapeGraphicClass* GraphicClass,
                                                                    std::string_view SteelLevel, double Diameter)
{
    auto shape = kvld::MakeObject<TCaCustomSteelDigitizerShape>();
    // The graphic class is set first because it decides the extended data, which the other
    // operations cast to their own type right after this call.
    shape->SetGraphicClass(GraphicClass);
    shape->SetDiameter(Diameter);
    shape->SetSteelLevel(SteelLevel);
    return shape;
}

// Takes no corner number: Generate adds these bars one after another in the order of the corner
// points.
TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreateFormalCornerSteel(std::string_view SteelLevel, double Diameter)
{
    return CreateSteelShape(kvld::SteelGraphicClassOf<TCaFormalCornerSteelShape>(), SteelLevel, Diameter);
}

// References 0 and 1 are the end bars of the first steel line and 2 and 3 those of the second,
// which is the order TryCrossBar passes them in.
TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreateExtendCornerSteel(std::int32_t SSI, std::int32_t SEI,
                                                                           std::int32_t ESI, std::int32_t EEI,
                                                                           double Diameter, std::string_view SteelLevel)
{
    return MakeLong<TCaExtendCornerSteelShape>(SteelLevel, Diameter, {SSI, SEI, ESI, EEI}, {});
}

// Scale becomes real 0, the same slot GenerateSideBars overwrites once it knows how many bars
// share the line.
TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreateSideSteel(std::int32_t SLSI, std::int32_t ELSI, double Scale,
                                                                   double Diameter, std::string_view SteelLevel)
{
    return MakeLong<TCaSideSteelShape>(SteelLevel, Diameter, {SLSI, ELSI}, {Scale});
}

TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreateAlignSteel(std::int32_t SLSI, std::int32_t ELSI,
                                                                    double Diameter, std::string_view SteelLevel)
{
    return MakeLong<TCaAlignSteelShape>(SteelLevel, Diameter, {SLSI, ELSI}, {});
}

// The four numbers keep their parameter order as references 0 to 3. They all have the same type,
// so a swapped pair would compile without a word.
TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreateShapeAlignSteel(std::int32_t SLSI, std::int32_t ELSI,
                                                                         std::int32_t LSI, std::int32_t LEI,
                                                                         double Diameter, std::string_view SteelLevel)
{
    return MakeLong<TCaSteelShapeAlign>(SteelLevel, Diameter, {SLSI, ELSI, LSI, LEI}, {});
}

TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreatePointSteel(std::string_view SteelLevel, double X, double Y,
                                                                    double Diameter)
{
    auto shape = MakeLong<TCaPointSteelShape>(SteelLevel, Diameter, {}, {});
    // The position is kept in X and Y of the long bar data and not among the numbered reals, so it
    // needs a cast of its own.
    auto* data = dynamic_cast<TCaLongSteelExtendShapeData*>(shape->GetSteelData()->GetExtendShapeData());
    data->SetX(X);
    data->SetY(Y);
    return shape;
}

// Stores its values exactly as CreateSideSteel does; only the graphic class tells the two kinds
// apart.
TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreateScaleSteel(std::int32_t SLSI, std::int32_t ELSI, double Scale,
                                                                    double Diameter, std::string_view SteelLevel)
{
    return MakeLong<TCaScaleSteelShape>(SteelLevel, Diameter, {SLSI, ELSI}, {Scale});
}

// DisWay, Radian and Diameter are three doubles in a row, so their order at the call matters: the
// first two become reals 0 and 1, the last the bar's diameter.
TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreateOffsetSteel(std::int32_t RI, std::string_view SteelLevel,
                                                                     double DisWay, double Radian, double Diameter)
{
    return MakeLong<TCaOffsetSteelShape>(SteelLevel, Diameter, {RI}, {DisWay, Radian});
}

TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreateSteelLine(std::int32_t SLSI, std::int32_t ELSI,
                                                                   double Diameter, std::string_view SteelLevel)
{
    auto shape = CreateSteelShape(kvld::SteelGraphicClassOf<TCaSteelLineShape>(), SteelLevel, Diameter);
    // A steel line keeps its two end bars in a data type of its own, without numbered references,
    // so MakeLong can't fill it.
    auto* data = dynamic_cast<TCaSteelLineExtendShapeData*>(shape->GetSteelData()->GetExtendShapeData());
    data->SetSLSI(SLSI);
    data->SetELSI(ELSI);
    return shape;
}

TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreateRectangleHoop(std::int32_t SLSI, std::int32_t ELSI,
                                                                       double Diameter, std::string_view SteelLevel,
                                                                       double SMIN, double SMAX)
{
    TCaRectangleHoopSteelExtendShapeData* data = nullptr;
    auto shape = MakeHoop<TCaRectangleHoopSteelShape>(SteelLevel, Diameter, SMIN, SMAX, data);
    // Two bar numbers describe the rectangle. The generating code passes the first and third of a
    // limb's numbers, so "1,2,3,4" arrives as start 1 and end 3.
    data->SetStartBar(SLSI);
    data->SetEndBar(ELSI);
    return shape;
}

TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreateLineHoop(const std::vector<std::string>& BarNumbers,
                                                                  std::string_view SteelLevel, double Diameter,
                                                                  double SMIN, double SMAX)
{
    TCaLineHoopSteelExtendShapeData* data = nullptr;
    auto shape = MakeHoop<TCaLineHoopSteelShape>(SteelLevel, Diameter, SMIN, SMAX, data);
    // The numbers stay text and may be of any count; nothing is converted or checked here.
    data->SetBarNumbers(BarNumbers);
    return shape;
}

TCaSteelShapeBuilder::TShape TCaSteelShapeBuilder::CreateArcHoop(std::int32_t SLSI, std::int32_t ELSI,
                                                                 std::int32_t ALSI, double Diameter,
                                                                 std::string_view SteelLevel, double SMIN,
                                                                 double SMAX)
{
    // Stays null until MakeHoop sets it through the reference parameter, so the setters have to
    // come after that call.
    TCaArcHoopSteelExtendShapeData* data = nullptr;
    auto shape = MakeHoop<TCaArcHoopSteelShape>(SteelLevel, Diameter, SMIN, SMAX, data);
    data->SetStartBar(SLSI);
    data->SetEndBar(ELSI);
    data->SetArcBar(ALSI);
    return shape;
}
