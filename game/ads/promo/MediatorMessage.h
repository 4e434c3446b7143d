#pragma once
#include <string>

// The mediator sits above the house ads; they reach it by message, on its object "AdManager".
class MediatorMessage {
public:
    static void send(const std::string& method);
};
