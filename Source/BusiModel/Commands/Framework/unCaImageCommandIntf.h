#pragma once
// What a command of the plan view takes from its starter besides the view: the
// view's image mediator and image proxy. The placement commands have it from
// their base; other commands that work on the sheet answer it themselves.
class TCaImageMediator;
class TCaImageProxy;

class ICaImageCommand {
public:
    virtual ~ICaImageCommand() = default;
    virtual void SetMediator(TCaImageMediator* Mediator) = 0;
    virtual void SetProxy(TCaImageProxy* Proxy) = 0;
};
