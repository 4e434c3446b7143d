/*
 * Answers whether a package is installed by searching a cached list of names. The list comes from
 * setInstalledPackages or, when a query finds it unset, from the text file, which is then not read
 * again. A class-state reset drops the list, so the next query loads it afresh.
 */
#include "platform/android/PackageManager.h"

#include "engine/core/Application.h"
#include "engine/core/ClassState.h"

#include <algorithm>
#include <fstream>

namespace {

// The optional tells "not loaded yet" from "loaded but empty".
std::optional<std::vector<std::string>>& installed() {
    static std::optional<std::vector<std::string>> packages;
    return packages;
}

const ClassState::Registrar reset{[] { installed().reset(); }};

const std::vector<std::string>& installedPackages() {
    if (!installed())
        installed() = PackageManager::readPackageList(Application::persistentDataPath() + "/installed_packages.txt");
    return *installed();
}

// Dropping '\r' lets files with Windows line ends match; a blank line gives an empty string.
std::string trimmed(const std::string& line) {
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::optional<PackageManager::PackageInfo> PackageManager::getPackageInfo(const std::string& packageName, int) {
    const auto& packages = installedPackages();
    if (std::find(packages.begin(), packages.end(), packageName) == packages.end()) return std::nullopt;
    return PackageInfo{packageName};
}

void PackageManager::setInstalledPackages(std::vector<std::string> packageNames) {
    installed() = std::move(packageNames);
}

// A file that cannot be opened gives an empty list.
std::vector<std::string> PackageManager::readPackageList(const std::string& path) {
    std::vector<std::string> packages;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const std::string name = trimmed(line);
        if (!name.empty() && name.front() != '#') packages.push_back(name);
    }
    return packages;
}
