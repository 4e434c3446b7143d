/*
 * Keeps the device facts in one static, built on first use.
 */
#include "engine/core/SystemInfo.h"

SystemInfo::Settings& SystemInfo::settings() {
    static Settings s;
    return s;
}
