#pragma once
// Places a control that floats over the drawing (the girder label input
// window) at view coordinates.
class TCaImageProxy;

// The control as the placer moves it.
class ICaPlacedControl {
public:
    virtual void SetPosition(int Left, int Top) = 0;

protected:
    ~ICaPlacedControl() = default;
};

class TCaControlOnImage {
public:
    void SetControl(ICaPlacedControl* Control) { FControl = Control; }
    ICaPlacedControl* GetControl() const { return FControl; }
    // The view's image proxy, handed over at each start of the command.
    void SetProxy(TCaImageProxy* Proxy) { FProxy = Proxy; }
    TCaImageProxy* GetProxy() const { return FProxy; }
    // Left and top become the integers nearest to X and Y.
    void PlaceAt(double X, double Y);

private:
    ICaPlacedControl* FControl = nullptr;
    TCaImageProxy* FProxy = nullptr;
};
