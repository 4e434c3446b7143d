#pragma once
#include <string>

// The device's advertising identifier: a random UUID made once per install and kept in the persistent-data
// folder ("advertising_id").
class AdvertisingId {
public:
    static std::string get();
};
