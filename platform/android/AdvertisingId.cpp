/*
 * Returns the id stored in the data folder, or makes and stores a new one when the file is missing
 * or its first line is not 36 characters long.
 */
#include "platform/android/AdvertisingId.h"

#include "engine/core/Application.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace {

// Version 4, variant 1: 122 random bits.
std::string randomUuid() {
    std::random_device device;
    std::uniform_int_distribution<int> nibble(0, 15);
    const char* digits = "0123456789abcdef";
    std::string id = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : id) {
        if (c == 'x') c = digits[nibble(device)];
        // The variant digit must be 8, 9, a or b: a nibble of 6 gives 8 + 6 % 4 = 10, which is
        // 'a'.
        if (c == 'y') c = digits[8 + nibble(device) % 4];
    }
    return id;
}

std::string idFile() { return Application::persistentDataPath() + "/advertising_id"; }

}  // namespace

std::string AdvertisingId::get() {
    std::string id;
    if (std::ifstream in(idFile()); in && std::getline(in, id) && id.size() == 36) return id;
    id = randomUuid();
    // A failed write is not reported: the caller still gets an id, but the next call makes
    // another.
    std::error_code ignored;
    std::filesystem::create_directories(Application::persistentDataPath(), ignored);
    std::ofstream(idFile()) << id << '\n';
    return id;
}
