#pragma once
// ExternalLinksManager: where links leading out of the app would be gathered. Nothing needs
// the list yet, so adding and removing keep nothing.
#include "framework/core/IExternalLinkView.h"

namespace ORBEX {

class ExternalLinksManager {
 public:
  static void AddLink(IExternalLinkView*) {}
  static void DeleteLink(IExternalLinkView*) {}
};

}  // namespace ORBEX
