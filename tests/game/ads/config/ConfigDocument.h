/*
 * Builds the text of an ad configuration document, so that tests can feed the parser one that
 * differs from a complete document in a known way. A test starts from a complete document, chains
 * changes onto it and renders the result as XML. Attributes keep the order in which they were
 * first added, so equal steps give equal text and a test can compare whole documents.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

// A configuration document for tests: one "IDs" element that starts with every attribute a document of any
// kind must carry, so a test changes or removes only the attribute it is about.
class ConfigDocument {
public:
    // The prefix shows which document a value came from: with "online-", AdmobBanner holds
    // "online-AdmobBanner". The true/false attributes further down go without it, as a prefix
    // would spoil them.
    static ConfigDocument complete(const std::string& prefix = "") {
        ConfigDocument d;
        for (const char* name : {"AdmobBanner",
                                 "AdmobInter",
                                 "HeyZapPublisherKey",
                                 "FlurryID",
                                 "GoogleAnalyticsID",
                                 "UnityAdID",
                                 "StartApp",
                                 "FBAnalyticID",
                                 "FBNativeID",
                                 "FBInterestialID",
                                 "FBBannerID",
                                 "ADmobnative",
                                 "FBNativeLoadingID",
                                 "FBNativeExitID",
                                 "FBNativeFailID",
                                 "FBNativePauseID",
                                 "FBNativeSuccessID",
                                 "DN",
                                 "UR",
                                 "AUR"})
            d.set(name, prefix + name);
        d.set("LeadboltAppTrackerID", prefix + "abcdef");
        d.set("ADMobFill", "true");
        d.set("BackFillEnabled", "false");
        for (char c = 'A'; c <= 'J'; ++c)
            d.set(std::string("Package") + c, "https://promo.example/" + prefix + "icons/app." + c + ".png");
        return d;
    }

    // An existing attribute is changed in place and never added twice, since XML does not allow a
    // repeated attribute in one element.
    ConfigDocument& set(const std::string& name, const std::string& value) {
        for (auto& a : attributes_)
            if (a.first == name) {
                a.second = value;
                return *this;
            }
        attributes_.emplace_back(name, value);
        return *this;
    }

    // Removing a name that is not there changes nothing.
    ConfigDocument& remove(const std::string& name) {
        std::erase_if(attributes_, [&](const auto& a) { return a.first == name; });
        return *this;
    }

    // The "IDs" element alone, for documents with several of them.
    std::string element() const {
        std::string xml = "<IDs";
        for (const auto& [name, value] : attributes_) xml += " " + name + "=\"" + escaped(value) + "\"";
        return xml + "/>";
    }

    std::string xml() const { return "<AdConfig>" + element() + "</AdConfig>"; }

private:
    // Tabs and line breaks become character references because an XML parser turns literal ones
    // inside an attribute into spaces. Each input character is handled once, so the "&" of an
    // inserted entity is not escaped again.
    static std::string escaped(const std::string& value) {
        std::string out;
        for (char c : value) {
            if (c == '&')
                out += "&amp;";
            else if (c == '<')
                out += "&lt;";
            else if (c == '"')
                out += "&quot;";
            else if (c == '\t')
                out += "&#9;";
            else if (c == '\n')
                out += "&#10;";
            else
                out += c;
        }
        return out;
    }

    std::vector<std::pair<std::string, std::string>> attributes_;
};
