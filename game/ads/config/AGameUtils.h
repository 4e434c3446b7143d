#pragma once
#include <string>

// The app's identity for the ad framework: names, the document pass phrase, analytics and store links.
class AGameUtils {
public:
    static inline std::string PRODUCT_NAME;
    // The app's identifier (its Android package name), as the engine reports it.
    static inline std::string PACKAGE_NAME;
    // The pass phrase of every configuration document of this build; never logged.
    static const std::string Cipher_Passwords;
    // The publisher's name for the store search link ("DN").
    static inline std::string MORE_APPS_DN;
    // The analytics session key ("FlurryID").
    static inline std::string FLURRY_ID;

    static void initAnalytics();
    static void rateUsLink();
    static void moreAppsLink();
};
