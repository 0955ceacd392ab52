#pragma once
// IExternalLinkView: something on screen that leads out of the app (a store or web link).
// IExternalLink is the same contract under the name the link registry takes.
namespace ORBEX {

class IExternalLinkView {
 public:
  virtual ~IExternalLinkView() = default;
  virtual bool IsStatic() const = 0;
  virtual void Show(bool param) = 0;
};

class IExternalLink : public IExternalLinkView {};

}  // namespace ORBEX
