#pragma once
#include <functional>
#include <string>
#include <vector>

// The device's URL opener. Every URL is recorded. On a desktop, http and https links (and store deep links,
// as the store's web page) go to the system opener; nothing else is ever handed on.
class UrlOpener {
public:
    // Starts the program argv[0] with these arguments (never through a shell); false when it could not.
    using Launcher = std::function<bool(const std::vector<std::string>& argv)>;

    static void openURL(const std::string& url);
    static const std::vector<std::string>& openedUrls();
    // The link a desktop browser can open: a "market://" link as the store's web page, http and https as
    // they are; empty for every other scheme.
    static std::string browserLink(const std::string& url);
    // The store's web page of an app: the store's web address, "/store/apps/details", the id as query "id".
    static std::string storeDetailsPage(const std::string& appId);
    // The store's web address, a setting.
    static inline std::string storeWebAddress = "https://play.google.com";

    // Without a launcher (the default) links are only recorded; the game's window mode sets one.
    static void setLauncher(Launcher launcher);
    // xdg-open through posix_spawnp.
    static Launcher systemLauncher();
    // Makes Application::openURL come here.
    static void install();
};
