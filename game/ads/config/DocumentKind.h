#pragma once
#include "game/ads/config/XML.h"

// The kind of the next configuration document to apply. The readers advance it as documents are applied;
// the start-up controller shows it as its `xmltype`.
class DocumentKind {
public:
    static inline XML next = XML::Local;
};
