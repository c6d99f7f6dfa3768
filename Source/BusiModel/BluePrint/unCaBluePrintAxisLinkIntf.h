#pragma once
// What a sheet asks of its axis-net link, which lies above the sheets: the
// image position of the model origin and whether it shows any axis net.

class ICaBluePrintAxisLink {
public:
    virtual void GetRefPoint(double& X, double& Y) = 0;
    virtual bool HasLinkedAxisNet() = 0;

protected:
    ~ICaBluePrintAxisLink() = default;
};
