#pragma once
// How a recognition engine measures in model units: the coordinate translation
// that its command offers between drawing points, image points of the sheet's
// picture and model points (millimetres on the plan).
class ICaCoordTranslation {
public:
    virtual void CadToImage(double X, double Y, double& ImageX, double& ImageY) = 0;
    // An image length along X (Y) in model units.
    virtual double ScaleX(double Value) = 0;
    virtual double ScaleY(double Value) = 0;
    virtual void CadToModel(double X, double Y, double& ModelX, double& ModelY) = 0;
    virtual void ModelToCad(double ModelX, double ModelY, double& X, double& Y) = 0;

protected:
    ~ICaCoordTranslation() = default;
};
