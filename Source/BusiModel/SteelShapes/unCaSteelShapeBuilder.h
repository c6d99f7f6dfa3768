#pragma once
// The one place where new section bars, steel lines and hoops are made: each
// operation makes a section shape with a graphic of its kind, the bar's diameter
// and grade letter and the kind's references, and hands it back without an
// owner for the caller to put into a manager.
#include "BusiModel/Shapes/unCaShapeGraphic.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TCaCustomSteelDigitizerShape;

class TCaSteelShapeBuilder {
public:
    TCaSteelShapeBuilder() = delete;

    using TShape = std::unique_ptr<TCaCustomSteelDigitizerShape>;

    // The graphic's own fresh extended data, then Diameter and SteelLevel.
    static TShape CreateSteelShape(const kvld::TShapeGraphicClass* GraphicClass, std::string_view SteelLevel,
                                   double Diameter);
    static TShape CreateFormalCornerSteel(std::string_view SteelLevel, double Diameter);
    static TShape CreateExtendCornerSteel(std::int32_t SSI, std::int32_t SEI, std::int32_t ESI, std::int32_t EEI,
                                          double Diameter, std::string_view SteelLevel);
    static TShape CreateSideSteel(std::int32_t SLSI, std::int32_t ELSI, double Scale, double Diameter,
                                  std::string_view SteelLevel);
    static TShape CreateAlignSteel(std::int32_t SLSI, std::int32_t ELSI, double Diameter, std::string_view SteelLevel);
    static TShape CreateShapeAlignSteel(std::int32_t SLSI, std::int32_t ELSI, std::int32_t LSI, std::int32_t LEI,
                                        double Diameter, std::string_view SteelLevel);
    static TShape CreatePointSteel(std::string_view SteelLevel, double X, double Y, double Diameter);
    static TShape CreateScaleSteel(std::int32_t SLSI, std::int32_t ELSI, double Scale, double Diameter,
                                   std::string_view SteelLevel);
    static TShape CreateOffsetSteel(std::int32_t RI, std::string_view SteelLevel, double DisWay, double Radian,
                                    double Diameter);
    static TShape CreateRectangleHoop(std::int32_t SLSI, std::int32_t ELSI, double Diameter,
                                      std::string_view SteelLevel, double SMIN, double SMAX);
    static TShape CreateLineHoop(const std::vector<std::string>& BarNumbers, std::string_view SteelLevel,
                                 double Diameter, double SMIN, double SMAX);
    static TShape CreateArcHoop(std::int32_t SLSI, std::int32_t ELSI, std::int32_t ALSI, double Diameter,
                                std::string_view SteelLevel, double SMIN, double SMAX);
    static TShape CreateSteelLine(std::int32_t SLSI, std::int32_t ELSI, double Diameter, std::string_view SteelLevel);
};
