#pragma once
#include "game/ads/config/ConfigAttributeReader.h"
#include "game/ads/config/XML.h"

#include <string>
#include <vector>

namespace ZemAdSdk {

// Applies one "IDs" element of a configuration document to the store, in reading order, under the kind
// of document being parsed: identifiers, switches, orders, back-fill and promotion lists, then the kind's
// advance. The first failing attribute ends it.
class IdsReader {
public:
    IdsReader(const XmlElement& element, XML kind);

    // False, with error(), when an attribute failed; the kind has then not advanced.
    bool apply();
    const std::string& error() const { return attributes_.error(); }

private:
    bool isLocalOrGlobal() const { return kind_ == XML::Local || kind_ == XML::Global; }

    void readIdentifiers();
    void readIdentifierVariants();
    void readLeadingSwitches();
    void readLocalPopupFlag();
    void readLocalPopupGroup();
    void readPopupTexts();
    void readOrders();
    void readTrailingSwitches();
    void readOverrideFlag();
    bool readBackFillSwitch();
    void readCrossPromoPackages();
    void readBackFillBlock();
    void readPromotions();
    void readAddresses();
    void advanceKind();

    // Sizes the two lists by "NativePopupCount" and fills them from "NativeGameName" + i and "NativeURL" + i;
    // false when the count is not a usable number (the reader failed) or is over the cap (it did not).
    bool readPopupLists(int& count, std::vector<std::string>& names, std::vector<std::string>& links,
                        const char* namesLabel, const char* linksLabel);
    void offerFiltered(std::vector<std::string>& list, const std::string& attribute) const;

    ConfigAttributeReader attributes_;
    XML kind_;
};

}  // namespace ZemAdSdk
