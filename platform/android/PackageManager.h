#pragma once
#include <optional>
#include <string>
#include <vector>

// The device's package manager, answering from a list of installed packages: the one set in code, or else
// the file "installed_packages.txt" in the persistent-data folder (one package name a line, '#' comments).
class PackageManager {
public:
    struct PackageInfo {
        std::string packageName;
    };

    // None when no package of that name is installed (the "name not found" case).
    static std::optional<PackageInfo> getPackageInfo(const std::string& packageName, int flags);
    static void setInstalledPackages(std::vector<std::string> packageNames);
    static std::vector<std::string> readPackageList(const std::string& path);
};
